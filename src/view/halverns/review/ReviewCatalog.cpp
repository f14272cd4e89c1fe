#include "view/halverns/review/ReviewCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/halverns/review/AccumulateDetailView.h"
#include "view/halverns/review/AccumulatedReviewRatingView.h"
#include "view/halverns/review/ClaimYourBusinessView.h"
#include "view/halverns/review/HospitalReviewView.h"
#include "view/halverns/review/HospitalSyncStatus.h"
#include "view/halverns/review/ReviewDashboardMenuView.h"
#include "view/halverns/review/ReviewDetails.h"
#include "view/halverns/review/ReviewView.h"
#include "view/halverns/review/TalkHospitalReview.h"
#include "view/halverns/review/TimelineView.h"

void ReviewCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<HospitalReviewView>(QStringLiteral("HospitalReviewView"));
    ViewRegistry::add<ReviewDashboardMenuView>(QStringLiteral("ReviewDashboardMenuView"));
    ViewRegistry::add<ReviewDetails>(QStringLiteral("ReviewDetails"));
    ViewRegistry::add<HospitalSyncStatus>(QStringLiteral("HospitalSyncStatus"));
    ViewRegistry::add<ClaimYourBusinessView>(QStringLiteral("ClaimYourBusinessView"));
    ViewRegistry::add<TalkHospitalReview>(QStringLiteral("TalkHospitalReview"));
    ViewRegistry::add<AccumulatedReviewRatingView>(QStringLiteral("AccumulatedReviewRatingView"));
    ViewRegistry::add<AccumulateDetailView>(QStringLiteral("AccumulateDetailView"));
    ViewRegistry::add<ReviewView>(QStringLiteral("ReviewView"));
    ViewRegistry::add<TimelineView>(QStringLiteral("TimelineView"));
}
