#pragma once

#include "view/components/GenericItemRenderer.h"

// The row host of the whiteboard list.
class WhiteboardRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit WhiteboardRenderer(QWidget* parent = nullptr);
};
