#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the labwork review lists: one RecentlyLabworkComponentRenderer per row.
class RecentlyUpdatedLabworkRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit RecentlyUpdatedLabworkRenderer(QWidget* parent = nullptr);
};
