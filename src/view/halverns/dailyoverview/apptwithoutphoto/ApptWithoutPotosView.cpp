/*
 * Lists the appointments returned by GetDailyAppointmentOnPatientNoPhoto and leads from a row to
 * ChangePhoto. The base class gets the title, the query and the row factory; what is added here is
 * the listener for the rows' upload event.
 */
#include "view/halverns/dailyoverview/apptwithoutphoto/ApptWithoutPotosView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "view/halverns/dailyoverview/apptwithoutphoto/ApptWithoutPhotoRendererHost.h"

ApptWithoutPotosView::ApptWithoutPotosView(QWidget* parent)
    : DatedAppointmentList(
          CodeWords::appointmentTool(QStringLiteral("appointmentphotos")),
          bindOperation(ServiceLocator::getInstance()->dailyOverviewServices,
                        &DailyOverviewService::GetDailyAppointmentOnPatientNoPhoto),
          [] { return new ApptWithoutPhotoRendererHost; }, parent) {
    // The event bubbles up from the row, so one listener on the list serves all rows.
    toolkit::Events::listen(list(), QStringLiteral("uploadImageClick"),
                            [this](toolkit::Event& event) {
                                event.stopPropagation();
                                openScreen(QStringLiteral("ChangePhoto"), event.data);
                            });
}
