#pragma once

#include "helper/component/GenericItemRenderer.h"

// One personal event: "start - end - summary", then "Personal" or "Public", and the arrow
// that says the row opens the event.
class PersonalEventItemRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit PersonalEventItemRenderer(QWidget* parent = nullptr);

    static QString firstLine(const QVariant& event);
    static QString secondLine(const QVariant& event);
};
