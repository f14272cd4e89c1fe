/*
 * Registers the reputation screens under the names by which menus and openScreen calls refer to
 * them. A name changed here must also change there, for instance in the entries of
 * HospitalReviewView or the openScreen call of HospitalSyncStatus.
 */
#include "view/halverns/review/ReviewCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/halverns/review/ClaimYourBusinessView.h"
#include "view/halverns/review/HospitalReviewView.h"
#include "view/halverns/review/HospitalSyncStatus.h"
#include "view/halverns/review/ReviewDashboardMenuView.h"
#include "view/halverns/review/ReviewDetails.h"

void ReviewCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<HospitalReviewView>(QStringLiteral("HospitalReviewView"));
    ViewRegistry::add<ReviewDashboardMenuView>(QStringLiteral("ReviewDashboardMenuView"));
    ViewRegistry::add<ReviewDetails>(QStringLiteral("ReviewDetails"));
    ViewRegistry::add<HospitalSyncStatus>(QStringLiteral("HospitalSyncStatus"));
    ViewRegistry::add<ClaimYourBusinessView>(QStringLiteral("ClaimYourBusinessView"));
}
