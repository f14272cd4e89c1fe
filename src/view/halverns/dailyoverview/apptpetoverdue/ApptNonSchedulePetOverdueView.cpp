/*
 * Lists appointments whose owners have other overdue pets and opens those pets from a row. The
 * query and review tab go to the base class by constructor, while shapeMore flattens each row's
 * OverduePets into an Overdues list. That must happen before rowAction, which passes the finished
 * list on and computes nothing itself.
 */
#include "view/halverns/dailyoverview/apptpetoverdue/ApptNonSchedulePetOverdueView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"
#include "platform/amf/Record.h"

// Static, so that the constructor can call it for the base class argument before the object
// exists.
AppointmentListFrame::Setup ApptNonSchedulePetOverdueView::setup() {
    Setup setup{CodeWords::appointmentTool(QStringLiteral("appointmentschedule")),
                {QStringLiteral("arrowClick"), tr("Overdue Pets")},
                -5,
                0,
                // The without-e-mail list's saved doctors and filter.
                QStringLiteral("selectedDoctorAppointmentWithoutEmail"),
                QStringLiteral("FilterDoctorWithoutEmail")};
    setup.noPetName = false;
    return setup;
}

ApptNonSchedulePetOverdueView::ApptNonSchedulePetOverdueView(QWidget* parent)
    : AppointmentReviewList(
          setup(),
          bindOperation(ServiceLocator::getInstance()->dailyOverviewServices,
                        &DailyOverviewService::GetDailyAppointmentOnOtherPetOverdue),
          QStringLiteral("dailyOverviewServices.GetDailyAppointmentOnOtherPetOverdue"),
          DailyOverviewService::OVERDUE_TAB, parent) {}

// Two pets with two and one reminder services give three entries, in the order served. A pet
// without services adds none, and a value that isn't a list gives an empty result.
QVariantList ApptNonSchedulePetOverdueView::overduesOf(const QVariant& overduePets) {
    QVariantList overdues;
    for (const QVariant& pet : overduePets.toList()) {
        // Despite its name, owner holds the pet's record; its name and id are repeated in each of
        // its entries, so an entry can be read alone.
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

void ApptNonSchedulePetOverdueView::shapeMore(const QVariant& row) {
    // The list is stored under a new field, leaving OverduePets as served. It reaches rowAction
    // only because the record is written in place, through a second handle to it.
    Record(Record::from(row))
        .set(QStringLiteral("Overdues"),
             overduesOf(Record::from(row).value(QStringLiteral("OverduePets"))));
}

void ApptNonSchedulePetOverdueView::rowAction(const QVariant& row) {
    openScreen(QStringLiteral("OverduePetList"),
               Record::from(row).value(QStringLiteral("Overdues")));
}
