#include "view/halverns/dailyoverview/apptpetoverdue/ApptNonSchedulePetOverdueView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "view/halverns/dailyoverview/apptpetoverdue/ApptNonSchedulePetItemRendererHost.h"

AppointmentReviewList::Setup ApptNonSchedulePetOverdueView::setup() {
    Setup setup;
    setup.title = QStringLiteral("Appt With No-Schedule Pet Overdue");
    setup.operation = bindOperation(ServiceLocator::getInstance()->dailyOverviewServices,
                                    &DailyOverviewService::GetDailyAppointmentOnOtherPetOverdue);
    setup.cacheId = QStringLiteral("dailyOverviewServices.GetDailyAppointmentOnOtherPetOverdue");
    setup.tabText = DailyOverviewService::OVERDUE_TAB;
    setup.doctorDictionary = QStringLiteral("selectedDoctorAppointmentWithoutEmail");
    setup.filterScreen = QStringLiteral("FilterDoctorWithoutEmail");
    setup.startDays = -5;
    setup.endDays = 0;
    setup.noPetName = false;
    setup.rows = [] { return new ApptNonSchedulePetItemRendererHost; };
    return setup;
}

ApptNonSchedulePetOverdueView::ApptNonSchedulePetOverdueView(QWidget* parent)
    : AppointmentReviewList(setup(), parent) {
    // Busy from the start until the doctors are in.
    setCurrentState(QStringLiteral("loading"));
    toolkit::Events::listen(list(), QStringLiteral("arrowClick"), [this](toolkit::Event& event) {
        event.stopPropagation();
        openScreen(QStringLiteral("OverduePetList"),
                   Record::from(event.data).value(QStringLiteral("Overdues")));
    });
}

QVariantList ApptNonSchedulePetOverdueView::overduesOf(const QVariant& overduePets) {
    QVariantList overdues;
    for (const QVariant& pet : overduePets.toList()) {
        const Record owner = Record::from(pet);
        for (const QVariant& service : owner.value(QStringLiteral("ReminderServices")).toList()) {
            const Record due = Record::from(service);
            Record entry;
            entry.set(QStringLiteral("Name"), owner.value(QStringLiteral("Name")));
            entry.set(QStringLiteral("PatientId"), owner.value(QStringLiteral("PatientId")));
            entry.set(QStringLiteral("PatientPMId"), owner.value(QStringLiteral("PatientId")));
            entry.set(QStringLiteral("Description"), due.value(QStringLiteral("Description")));
            entry.set(QStringLiteral("DueDate"), due.value(QStringLiteral("DueDate")));
            overdues << QVariant::fromValue(entry);
        }
    }
    return overdues;
}

void ApptNonSchedulePetOverdueView::shapeMore(Record row) {
    row.set(QStringLiteral("Overdues"), overduesOf(row.value(QStringLiteral("OverduePets"))));
}
