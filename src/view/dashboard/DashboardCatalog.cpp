#include "view/dashboard/DashboardCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/dashboard/DashboardView.h"

void DashboardCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<DashboardView>(QStringLiteral("DashboardView"));
}
