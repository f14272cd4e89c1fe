/*
 * Sets up the two status marks for the medical records of one group, on top of ReviewGroupScreen.
 * Both call the same service operation, but their records are built differently: marking reviewed
 * borrows MedicalRecordView::statusItems, while marking pending uses pendingItems here. A change
 * to the fields that are sent therefore has to be made in both places.
 */
#include "view/dashboard/medicalrecord/MedicalRecordDetailView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "view/dashboard/medicalrecord/MedicalRecordRenderer.h"
#include "view/dashboard/medicalrecord/MedicalRecordView.h"
#include "vo/treatment/UpdateMedicalStatus.h"

MedicalRecordDetailView::MedicalRecordDetailView(QWidget* parent)
    : ReviewGroupScreen(
          QStringLiteral("Medical Records"), [] { return new MedicalRecordRenderer; },
          QStringLiteral("RecentMedical"), parent) {
    ReviewMarker::Mark reviewed;
    reviewed.what = tr("Marking the medical records reviewed");
    reviewed.operation = bindOperation(ServiceLocator::getInstance()->treatmenServices,
                                       &TreatmentService::UpdateMultipleRecentMedicalStatus);
    reviewed.takes = inStatus(QStringLiteral("Pending"));
    reviewed.nothingTicked = QStringLiteral("Please check your item to mark as reviewed");
    reviewed.calls = [](const QVariantList& records) {
        return QList<QVariantList>{
            {QVariant(MedicalRecordView::statusItems(records, QStringLiteral("Reviewed")))}};
    };
    // Copied so that the operation is shared; the title, the status filter, the message and the
    // records are all replaced below.
    ReviewMarker::Mark pending = reviewed;
    pending.what = tr("Marking the medical records pending");
    pending.takes = inStatus(QStringLiteral("Reviewed"));
    pending.nothingTicked = QStringLiteral("Please check your item to unmark as reviewed");
    pending.calls = [](const QVariantList& records) {
        return QList<QVariantList>{{QVariant(pendingItems(records))}};
    };
    setMarks(reviewed, pending);
}

// Needs the user data to be present in ModelLocator, as it is read without a check, even for an
// empty list. The name is read once, so all items of a call carry the same user.
QVariantList MedicalRecordDetailView::pendingItems(const QVariantList& records) {
    const QString user = ModelLocator::getInstance()->USER_DATA()->Username();
    QVariantList items;
    for (const QVariant& value : records) {
        const Record record = Record::from(value);
        UpdateMedicalStatus item;
        // toInt gives 0 for a value that cannot be converted, so such a record is still sent, with
        // a 0 in that field.
        item.HospitalId = record.value(QStringLiteral("HospitalId")).toInt();
        item.AccountId = record.value(QStringLiteral("AccountId")).toInt();
        item.AnimalId = record.value(QStringLiteral("AnimalId")).toInt();
        item.ClientId = record.value(QStringLiteral("ClientId")).toInt();
        item.UserName = user;
        item.Status = QStringLiteral("Pending");
        // fromValue keeps the item's own type inside the variant list.
        items << QVariant::fromValue(item);
    }
    return items;
}
