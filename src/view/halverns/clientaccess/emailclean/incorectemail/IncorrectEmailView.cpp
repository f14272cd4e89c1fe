/*
 * Configures CleanUpReviewList for addresses with an invalid format, pairing a load call with a
 * review-status call.
 */
#include "view/halverns/clientaccess/emailclean/incorectemail/IncorrectEmailView.h"

IncorrectEmailView::IncorrectEmailView(QWidget* parent)
    : CleanUpReviewList(
          {QStringLiteral("Incorrect Email Format"),
           true,
           {SiteRowStyle::field(QStringLiteral("ClientName"), SiteRowStyle::LineKind::OwnerLink),
            SiteRowStyle::field(QStringLiteral("Email"))},
           dailyOverview(&DailyOverviewService::GetClientWithInvalidEmailFormat),
           [](const QVariant& paging, bool showAll) {
               // The hospital comes first and the paging last. Both switch arguments take the same
               // value, so they change together.
               return QVariantList{hospital(), showAll, showAll, paging};
           },
           dailyOverview(&DailyOverviewService::UpdateInvalidEmailFormatReviewStatus),
           true},
          parent) {}
