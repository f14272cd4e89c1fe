/*
 * Puts the overdue-pets appointment row into a generic list row: the constructor makes the
 * renderer, without a parent, and passes it to setComponent.
 */
#pragma once

#include "view/components/GenericItemRenderer.h"
#include "view/halverns/dailyoverview/apptpetoverdue/ApptNonSchedulePetOverdueItemRenderer.h"

// The list row host of ApptNonSchedulePetOverdueItemRenderer.
class ApptNonSchedulePetItemRendererHost : public GenericItemRenderer {
public:
    explicit ApptNonSchedulePetItemRendererHost(QWidget* parent = nullptr)
        : GenericItemRenderer(parent) {
        setComponent(new ApptNonSchedulePetOverdueItemRenderer);
    }
};
