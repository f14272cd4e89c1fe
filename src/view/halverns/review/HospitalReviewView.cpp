/*
 * Hands the base menu its entries, each with a number, a title, a permission and the name of the
 * screen to open. These names must match the ones ReviewCatalog registers. Details and sync status
 * share one permission, so it governs both.
 */
#include "view/halverns/review/HospitalReviewView.h"

#include "helper/wrapper/UserPermissionWrapper.h"

HospitalReviewView::HospitalReviewView(QWidget* parent)
    : ReviewMenu({{0, tr("Review Dashboard"), UserPermissionWrapper::ZRPA_REVIEW_DASHBOARD,
                   QStringLiteral("ReviewDashboardMenuView")},
                  {1, tr("Review Details"), UserPermissionWrapper::ZRPA_REVIEW_DETAILS,
                   QStringLiteral("ReviewDetails")},
                  {2, tr("Review Sync Status"), UserPermissionWrapper::ZRPA_REVIEW_DETAILS,
                   QStringLiteral("HospitalSyncStatus")},
                  {3, tr("Claim Your Business"), UserPermissionWrapper::ZRPA_CLAIM_REVIEW_BUSINESS,
                   QStringLiteral("ClaimYourBusinessView")}},
                 parent) {
    setTitle(tr("Reputation Management"));
}
