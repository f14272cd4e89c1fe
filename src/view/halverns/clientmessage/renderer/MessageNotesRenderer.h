#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the inquiry notes list.
class MessageNotesRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit MessageNotesRenderer(QWidget* parent = nullptr);
};
