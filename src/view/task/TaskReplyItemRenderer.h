#pragma once

#include "helper/component/GenericItemRenderer.h"

class QLabel;

// One reply of a task: "date time - writer" above the reply's text.
class TaskReplyItemRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit TaskReplyItemRenderer(QWidget* parent = nullptr);

    // "{short date} {short time} - {Username}".
    static QString headingOf(const QVariant& reply);
};
