#include "view/halverns/report/ReportCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/halverns/report/HalvernReportView.h"
#include "view/halverns/report/halvernslogin/HalvernLoginDayView.h"
#include "view/halverns/report/halvernslogin/HalvernLoginView.h"

void ReportCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<HalvernReportView>(QStringLiteral("HalvernReportView"));
    ViewRegistry::add<HalvernLoginView>(QStringLiteral("HalvernLoginView"));
    ViewRegistry::add<HalvernLoginDayView>(QStringLiteral("HalvernLoginDayView"));
}
