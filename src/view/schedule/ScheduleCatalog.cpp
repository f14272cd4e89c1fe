/*
 * Ties the class ScheduleView to its string name in the view registry.
 */
#include "view/schedule/ScheduleCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/schedule/ScheduleView.h"

void ScheduleCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<ScheduleView>(QStringLiteral("ScheduleView"));
}
