/*
 * Wraps a SearchResultAssociatedPetItemRenderer as a list row; SearchAssociatedLabworkDetail
 * creates these rows through the factory it gives its patient list.
 */
#pragma once

#include "helper/component/GenericItemRenderer.h"
#include "view/halverns/dailyoverview/labwork/SearchResultAssociatedPetItemRenderer.h"

// The list row host of SearchResultAssociatedPetItemRenderer.
class AssociatedLabRenderer : public GenericItemRenderer {
public:
    explicit AssociatedLabRenderer(QWidget* parent = nullptr)
        : GenericItemRenderer(parent) {
        setComponent(new SearchResultAssociatedPetItemRenderer);
    }
};
