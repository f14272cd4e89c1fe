/*
 * Sets up the shared appointment list for confirmed appointments. The constructor gives the frame
 * its row style, the names of the doctor filter and two service calls, one that reads a page and
 * one that marks rows as reviewed. The lambdas beside the calls only put the arguments into the
 * order of the service method.
 */
#include "view/halverns/dailyoverview/confirmedappointment/ConfirmedAppointmentView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"
#include "model/ModelLocator.h"

ConfirmedAppointmentView::ConfirmedAppointmentView(QWidget* parent)
    : AppointmentListFrame({CodeWords::appointmentTool(QStringLiteral("appointmentconfirmbyemail")),
                            [] {
                                // Built by a lambda called on the spot, because the base class
                                // needs the finished style before this constructor's body runs.
                                AppointmentRowStyle rows;
                                rows.showsConfirmedDate = true;
                                return rows;
                            }(),
                            -1, 1, QStringLiteral("selectedDoctorConfirmedAppt"),
                            QStringLiteral("FilterDoctorConfirmedAppt"),
                            AppointmentRowConverter::TimeText::StartDate},
                           parent) {
    DailyOverviewService* service = ServiceLocator::getInstance()->dailyOverviewServices;
    setPageQuery(bindOperation(service, &DailyOverviewService::GetDailyConfirmedAppointment),
                 [this](const QVariantList& doctorIds, const QVariant& paging, bool changeReviewed,
                        const DateWindow& window) {
                     // The arguments go by position; changeReviewed fills two neighbouring ones,
                     // so both have the same value in a request.
                     return QVariantList{model()->HOSPITAL_KEY(),
                                         window.startText(),
                                         window.endText(),
                                         QVariant(doctorIds),
                                         changeReviewed,
                                         changeReviewed,
                                         paging};
                 });
    // One call gives all the ids the same reviewed flag.
    setMarkCall(
        bindOperation(service, &DailyOverviewService::UpdateConfirmedAppointmentReviewStatus),
        [this](const QVariantList& ids, bool reviewed) {
            return QVariantList{model()->HOSPITAL_KEY(), QVariant(ids), reviewed};
        });
}

void ConfirmedAppointmentView::showWithoutAnswer() {
    if (!hasDoctorList())
        fullLoad();
}
