#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the recent radiology lists.
class RecentlyRadiologiRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit RecentlyRadiologiRenderer(QWidget* parent = nullptr);
};
