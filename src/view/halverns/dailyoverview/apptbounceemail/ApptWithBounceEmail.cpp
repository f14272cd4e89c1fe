#include "view/halverns/dailyoverview/apptbounceemail/ApptWithBounceEmail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "view/halverns/dailyoverview/apptbounceemail/ApptWithBouncedEmail.h"

AppointmentReviewList::Setup ApptWithBounceEmail::setup() {
    Setup setup;
    setup.title = QStringLiteral("Appointment with Bounced Email");
    setup.operation = bindOperation(ServiceLocator::getInstance()->dailyOverviewServices,
                                    &DailyOverviewService::GetDailyAppointmentWithEmailBounced);
    setup.cacheId = QStringLiteral("dailyOverviewServices.GetDailyAppointmentWithEmailBounced");
    setup.tabText = DailyOverviewService::BOUNCE_TAB;
    setup.doctorDictionary = QStringLiteral("selectedDoctorAppointmentBouncedEmail");
    setup.filterScreen = QStringLiteral("FilterDoctorWithBouncedEmail");
    setup.startDays = 0;
    setup.endDays = 3;
    setup.noPetName = true;
    setup.rows = [] { return new ApptWithBouncedEmail; };
    return setup;
}

ApptWithBounceEmail::ApptWithBounceEmail(QWidget* parent)
    : AppointmentReviewList(setup(), parent) {}
