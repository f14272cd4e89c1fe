/*
 * Configures the shared clean-up list entirely through constructor arguments and adds no behaviour
 * of its own. DailyOverviewService supplies both the query that fills the list and the call that
 * updates a review status.
 */
#include "view/halverns/dailyoverview/addressline/AddressLineView.h"

AddressLineView::AddressLineView(QWidget* parent)
    : CleanUpReviewList(
          {QStringLiteral("Address Line 2"),
           true,
           {SiteRowStyle::field(QStringLiteral("ClientName"), SiteRowStyle::LineKind::OwnerLink),
            SiteRowStyle::field(QStringLiteral("Address1")),
            SiteRowStyle::field(QStringLiteral("Address2")),
            SiteRowStyle::field(QStringLiteral("City")),
            SiteRowStyle::field(QStringLiteral("Zip"))},
           dailyOverview(&DailyOverviewService::GetClientWithAddressLine2),
           [](const QVariant& paging, bool showAll) {
               // The show-all flag goes out twice, so the second and third arguments are equal:
               // with show-all on, the call gets paging, true, true and the hospital.
               return QVariantList{paging, showAll, showAll, hospital()};
           },
           dailyOverview(&DailyOverviewService::UpdateAddressLine2ReviewStatus),
           true},
          parent) {}
