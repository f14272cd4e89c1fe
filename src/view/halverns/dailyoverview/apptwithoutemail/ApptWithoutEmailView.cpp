#include "view/halverns/dailyoverview/apptwithoutemail/ApptWithoutEmailView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "view/halverns/dailyoverview/apptwithoutemail/ApptWithoutEmailRenderer.h"

AppointmentReviewList::Setup ApptWithoutEmailView::setup() {
    Setup setup;
    setup.title = QStringLiteral("Appt Without Email");
    setup.operation = bindOperation(ServiceLocator::getInstance()->dailyOverviewServices,
                                    &DailyOverviewService::GetDailyAppointmentWithoutEmail);
    setup.cacheId = QStringLiteral("dailyOverviewServices.GetDailyAppointmentWithoutEmail");
    setup.tabText = DailyOverviewService::NOMAIL_TAB;
    setup.doctorDictionary = QStringLiteral("selectedDoctorAppointmentWithoutEmail");
    setup.filterScreen = QStringLiteral("FilterDoctorWithoutEmail");
    setup.startDays = 0;
    setup.endDays = 3;
    setup.noPetName = false;
    setup.rows = [] { return new ApptWithoutEmailRenderer; };
    return setup;
}

ApptWithoutEmailView::ApptWithoutEmailView(QWidget* parent)
    : AppointmentReviewList(setup(), parent) {}
