/*
 * Configures AppointmentReviewList and adds no behaviour of its own. setup describes the frame and
 * its rows, and the constructor passes that on with the query, its cache name and the review tab.
 */
#include "view/halverns/dailyoverview/apptwithoutemail/ApptWithoutEmailView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"

// Static because the constructor calls it for a base class argument, when no part of this object
// has been constructed yet.
AppointmentListFrame::Setup ApptWithoutEmailView::setup() {
    Setup setup{CodeWords::appointmentTool(QStringLiteral("appointmentemails")),
                {},
                0,
                3,
                QStringLiteral("selectedDoctorAppointmentWithoutEmail"),
                QStringLiteral("FilterDoctorWithoutEmail")};
    setup.rows.showsPhone = true;
    setup.rows.phoneCalls = true;
    setup.noPetName = false;
    return setup;
}

ApptWithoutEmailView::ApptWithoutEmailView(QWidget* parent)
    : AppointmentReviewList(setup(),
                            bindOperation(ServiceLocator::getInstance()->dailyOverviewServices,
                                          &DailyOverviewService::GetDailyAppointmentWithoutEmail),
                            QStringLiteral("dailyOverviewServices.GetDailyAppointmentWithoutEmail"),
                            DailyOverviewService::NOMAIL_TAB, parent) {}
