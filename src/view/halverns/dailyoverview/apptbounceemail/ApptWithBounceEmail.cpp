#include "view/halverns/dailyoverview/apptbounceemail/ApptWithBounceEmail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"

ApptWithBounceEmail::ApptWithBounceEmail(QWidget* parent)
    : AppointmentReviewList(
          {QStringLiteral("Appointment with Bounced Email"),
           {},
           0,
           3,
           QStringLiteral("selectedDoctorAppointmentBouncedEmail"),
           QStringLiteral("FilterDoctorWithBouncedEmail")},
          bindOperation(ServiceLocator::getInstance()->dailyOverviewServices,
                        &DailyOverviewService::GetDailyAppointmentWithEmailBounced),
          QStringLiteral("dailyOverviewServices.GetDailyAppointmentWithEmailBounced"),
          DailyOverviewService::BOUNCE_TAB, parent) {}
