/*
 * Puts a NewClientItemRenderer into the generic list row at construction, so a list's factory can
 * return a row that needs no further setup.
 */
#pragma once

#include "helper/component/GenericItemRenderer.h"
#include "view/halverns/dailyoverview/newclient/NewClientItemRenderer.h"

// The list row host of NewClientItemRenderer.
class NewClientRendererHost : public GenericItemRenderer {
public:
    explicit NewClientRendererHost(QWidget* parent = nullptr)
        : GenericItemRenderer(parent) {
        setComponent(new NewClientItemRenderer);
    }
};
