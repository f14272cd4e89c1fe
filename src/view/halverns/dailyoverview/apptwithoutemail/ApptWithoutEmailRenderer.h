/*
 * Wraps a new ApptWithoutEmailItemRenderer in each host, so that the list can drive it through
 * GenericItemRenderer.
 */
#pragma once

#include "view/components/GenericItemRenderer.h"
#include "view/halverns/dailyoverview/apptwithoutemail/ApptWithoutEmailItemRenderer.h"

// The list row host of ApptWithoutEmailItemRenderer.
class ApptWithoutEmailRenderer : public GenericItemRenderer {
public:
    explicit ApptWithoutEmailRenderer(QWidget* parent = nullptr)
        : GenericItemRenderer(parent) {
        setComponent(new ApptWithoutEmailItemRenderer);
    }
};
