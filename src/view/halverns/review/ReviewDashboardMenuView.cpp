/*
 * Hands the base menu the four chart entries, each with a title and the name of its screen. The
 * permission is left empty in all of them, so no entry asks for one of its own.
 */
#include "view/halverns/review/ReviewDashboardMenuView.h"

ReviewDashboardMenuView::ReviewDashboardMenuView(QWidget* parent)
    : ReviewMenu(
          {{0,
            tr("Where do people talk about your hospital?"),
            {},
            QStringLiteral("TalkHospitalReview")},
           {1,
            tr("Hospital accumulated review ratings"),
            {},
            QStringLiteral("AccumulatedReviewRatingView")},
           {2, tr("Hospital popularity"), {}, QStringLiteral("ReviewView")},
           {3, tr("Timeline of your hospital's reviews"), {}, QStringLiteral("TimelineView")}},
          parent) {
    setTitle(tr("Review Dashboard"));
}
