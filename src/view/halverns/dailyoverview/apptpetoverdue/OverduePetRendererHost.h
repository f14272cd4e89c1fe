/*
 * Wraps a new OverduePetItemRenderer in each host, so that the list can drive it through
 * GenericItemRenderer.
 */
#pragma once

#include "helper/component/GenericItemRenderer.h"
#include "view/halverns/dailyoverview/apptpetoverdue/OverduePetItemRenderer.h"

// The list row host of OverduePetItemRenderer.
class OverduePetRendererHost : public GenericItemRenderer {
public:
    explicit OverduePetRendererHost(QWidget* parent = nullptr)
        : GenericItemRenderer(parent) {
        setComponent(new OverduePetItemRenderer);
    }
};
