#pragma once

#include "view/components/GenericItemRenderer.h"

// The link tracker's row host: one LinkTrackerRendererComponent across the row, at least 40
// high.
class LinkTrackerRendererClass : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit LinkTrackerRendererClass(QWidget* parent = nullptr);
};
