/*
 * Configures the shared clean-up list for patients that are still active although they have a
 * deceased date: its title, row lines, page query and the call that updates the review status. All
 * behaviour lies in the base class.
 */
#include "view/halverns/dailyoverview/activepatient/ActivePatientView.h"

ActivePatientView::ActivePatientView(QWidget* parent)
    : CleanUpReviewList(
          {QStringLiteral("Active Patient w/ Deceased Date"),
           false,
           {SiteRowStyle::field(QStringLiteral("OwnerName"), SiteRowStyle::LineKind::OwnerLink),
            SiteRowStyle::field(QStringLiteral("PatientName"), SiteRowStyle::LineKind::OwnerLink),
            SiteRowStyle::captioned(QObject::tr("Species"), QStringLiteral("Species")),
            SiteRowStyle::captioned(QObject::tr("Deceased"), QStringLiteral("DeceasedDate")),
            SiteRowStyle::captioned(QObject::tr("Last visit"), QStringLiteral("LastVisit"))},
           dailyOverview(&DailyOverviewService::GetActivePatientWithDeacesedDate),
           [](const QVariant& paging, bool showAll) {
               // Just the second flag follows the show-all switch; the first is always false. The
               // order is that of the service operation.
               return QVariantList{paging, false, showAll, hospital()};
           },
           dailyOverview(&DailyOverviewService::UpdateActivePatientWithDeacesedDateReviewStatus),
           true},
          parent) {}
