/*
 * Wraps a new ApptWithoutPhotoItemRenderer in each host, so that the list can drive it through
 * GenericItemRenderer.
 */
#pragma once

#include "helper/component/GenericItemRenderer.h"
#include "view/halverns/dailyoverview/apptwithoutphoto/ApptWithoutPhotoItemRenderer.h"

// The list row host of ApptWithoutPhotoItemRenderer.
class ApptWithoutPhotoRendererHost : public GenericItemRenderer {
public:
    explicit ApptWithoutPhotoRendererHost(QWidget* parent = nullptr)
        : GenericItemRenderer(parent) {
        setComponent(new ApptWithoutPhotoItemRenderer);
    }
};
