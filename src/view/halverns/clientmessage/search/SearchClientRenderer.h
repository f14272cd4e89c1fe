#pragma once

#include "view/components/GenericItemRenderer.h"

// The row host of the client search: a SearchClientRendererComponent at full width.
class SearchClientRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit SearchClientRenderer(QWidget* parent = nullptr);
};
