/*
 * Configures the shared CleanUpReviewList as a report of bounced e-mails, pairing the service call
 * that loads a page with the one that stores the review status.
 */
#include "view/halverns/clientaccess/emailclean/bounce/EmaiBounceReport.h"

EmaiBounceReport::EmaiBounceReport(QWidget* parent)
    : CleanUpReviewList(
          {QStringLiteral("Email Bounce Report"),
           true,
           {SiteRowStyle::field(QStringLiteral("OwnerName"), SiteRowStyle::LineKind::OwnerLink),
            SiteRowStyle::field(QStringLiteral("Email")),
            SiteRowStyle::field(QStringLiteral("PatientName")),
            SiteRowStyle::field(QStringLiteral("StartDate"))},
           dailyOverview(&DailyOverviewService::GetDailyBouncedEmail),
           [](const QVariant& paging, bool showAll) {
               // The show-all switch fills two arguments, and the hospital comes last;
               // IncorrectEmailView has it first.
               return QVariantList{
                   paging, showAll, showAll, QStringLiteral(""), QStringLiteral(""), hospital()};
           },
           dailyOverview(&DailyOverviewService::UpdateBounceReviewStatus),
           false},
          parent) {}
