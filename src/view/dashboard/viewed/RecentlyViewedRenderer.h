#pragma once

#include "view/components/GenericItemRenderer.h"

// The row host of the recently viewed list.
class RecentlyViewedRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit RecentlyViewedRenderer(QWidget* parent = nullptr);
};
