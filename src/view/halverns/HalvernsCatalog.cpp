#include "view/halverns/HalvernsCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/halverns/HalvernsView.h"
#include "view/halverns/dailyoverview/DailyOverviewCatalog.h"

void HalvernsCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<HalvernsView>(QStringLiteral("HalvernsView"));
    DailyOverviewCatalog::registerScreens();
}
