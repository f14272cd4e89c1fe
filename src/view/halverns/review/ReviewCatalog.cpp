#include "view/halverns/review/ReviewCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/halverns/review/HospitalReviewView.h"
#include "view/halverns/review/ReviewDashboardMenuView.h"

void ReviewCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<HospitalReviewView>(QStringLiteral("HospitalReviewView"));
    ViewRegistry::add<ReviewDashboardMenuView>(QStringLiteral("ReviewDashboardMenuView"));
}
