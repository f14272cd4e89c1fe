/*
 * Fills the generic row host with one new LinkTrackerRendererComponent, passing 40 with it.
 */
#include "view/halverns/report/linktracker/LinkTrackerRendererClass.h"

#include "view/halverns/report/linktracker/LinkTrackerRendererComponent.h"

LinkTrackerRendererClass::LinkTrackerRendererClass(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new LinkTrackerRendererComponent, 40);
}
