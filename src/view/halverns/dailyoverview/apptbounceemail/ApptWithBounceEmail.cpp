/*
 * Sets up the shared appointment review list by constructor arguments alone, with the query, tab
 * and row tool for bounced e-mail. The saved-doctors key must stay the same as in
 * FilterDoctorWithBouncedEmail, or the filter would edit a choice this list doesn't read.
 */
#include "view/halverns/dailyoverview/apptbounceemail/ApptWithBounceEmail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"

ApptWithBounceEmail::ApptWithBounceEmail(QWidget* parent)
    : AppointmentReviewList(
          {CodeWords::appointmentTool(QStringLiteral("appointmentsbounce")),
           {},
           0,
           3,
           QStringLiteral("selectedDoctorAppointmentBouncedEmail"),
           QStringLiteral("FilterDoctorWithBouncedEmail")},
          bindOperation(ServiceLocator::getInstance()->dailyOverviewServices,
                        &DailyOverviewService::GetDailyAppointmentWithEmailBounced),
          QStringLiteral("dailyOverviewServices.GetDailyAppointmentWithEmailBounced"),
          DailyOverviewService::BOUNCE_TAB, parent) {}
