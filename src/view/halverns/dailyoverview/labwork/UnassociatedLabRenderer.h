/*
 * Puts an UnassociatedLabIetmRenderer into the generic list row at construction, so a list's
 * factory can return a row that needs no further setup.
 */
#pragma once

#include "helper/component/GenericItemRenderer.h"
#include "view/halverns/dailyoverview/labwork/UnassociatedLabIetmRenderer.h"

// The list row host of UnassociatedLabIetmRenderer.
class UnassociatedLabRenderer : public GenericItemRenderer {
public:
    explicit UnassociatedLabRenderer(QWidget* parent = nullptr)
        : GenericItemRenderer(parent) {
        setComponent(new UnassociatedLabIetmRenderer);
    }
};
