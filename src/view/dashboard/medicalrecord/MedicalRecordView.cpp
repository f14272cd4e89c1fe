/*
 * Sets up the medical records list on top of ReviewListScreen and supplies the record helpers that
 * the detail screen shares. Loaded groups pass through shapeGroups, which clears the ticks, adds
 * the display date and stores the first record for the row. Marking goes through markAs, which
 * narrows the ticked groups to the records in the starting status before statusItems builds what
 * is sent.
 */
#include "view/dashboard/medicalrecord/MedicalRecordView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ShownDate.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "platform/amf/Record.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "view/dashboard/medicalrecord/MedicalRecordRenderer.h"
#include "vo/treatment/RecentTreatmentStatusParamDto.h"

#include <QDateTime>

namespace {
const QString Records = QStringLiteral("RecentMedical");

// Builds the mark for one direction; marking and unmarking differ only in the statuses and the
// message. The strings are captured by copy because the stored functions outlive this call.
ReviewMarker::Mark markAs(const QString& from, const QString& to, const QString& nothing) {
    ReviewMarker::Mark mark;
    // A free function has no tr() of its own; the class's tr() keeps the text in the screen's
    // translation context.
    mark.what = MedicalRecordView::tr("Marking the medical records %1").arg(to.toLower());
    mark.operation = bindOperation(ServiceLocator::getInstance()->treatmenServices,
                                   &TreatmentService::UpdateMultipleRecentMedicalStatus);
    mark.nothingTicked = nothing;
    // A group counts as soon as one of its ticked records has the starting status. With one
    // pending and two reviewed records in a ticked group, marking reviewed takes the group, and
    // the filter in `calls` then sends just the pending one.
    mark.takes = [from](const QVariant& group) {
        return !ReviewListScreen::tickedItems({group}, Records, from).isEmpty();
    };
    mark.calls = [from, to](const QVariantList& groups) {
        return QList<QVariantList>{{QVariant(MedicalRecordView::statusItems(
            ReviewListScreen::tickedItems(groups, Records, from), to))}};
    };
    return mark;
}
} // namespace

MedicalRecordView::MedicalRecordView(QWidget* parent)
    : ReviewListScreen(
          QStringLiteral("Medical Records"), tr("No recently updated medical records."),
          [] { return new MedicalRecordRenderer; }, parent) {
    // The extra argument is one empty list. The inner QVariant keeps it as an argument of its own.
    setQuery(bindOperation(ServiceLocator::getInstance()->treatmenServices,
                           &TreatmentService::GetRecentMedicalByDate),
             windowArguments(QVariantList{QVariant(QVariantList())}));
    paging()->setRowShaper(&MedicalRecordView::shapeGroups);
    paging()->setFailureText(tr("Loading the medical records"));

    setStatusMarks(markAs, QStringLiteral("Pending"), QStringLiteral("Reviewed"),
                   QStringLiteral("Please check your item to mark as reviewed"),
                   QStringLiteral("Please check your item to unmark as reviewed"));

    toolkit::Events::listen(list(), QStringLiteral("onDetailView"), [this](toolkit::Event& event) {
        event.stopPropagation();
        // The row already shows a lone record in full, so only groups of two or more open the
        // detail screen.
        if (Record::from(event.data).value(Records).toList().size() > 1)
            openScreen(QStringLiteral("MedicalRecordDetailView"), event.data);
    });
}

QString MedicalRecordView::dateText(const QVariant& serviceDate) {
    QDateTime moment = serviceDate.toDateTime();
    // Strings are read again with a fixed pattern, replacing the general conversion. Text that
    // does not fit, such as one with a "T" between day and time, is returned unchanged below.
    if (serviceDate.typeId() == QMetaType::QString)
        moment =
            QDateTime::fromString(serviceDate.toString(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!moment.isValid())
        return serviceDate.toString();
    // Only real date-time values are moved to local time: 14:30 UTC shows as 21:30 at UTC+7. A
    // string's 14:30 stays 14:30.
    if (serviceDate.typeId() == QMetaType::QDateTime)
        moment = moment.toLocalTime();
    return ShownDate::dayAndTime(moment);
}

// As `entry` itself is kept, the keys set through Record must reach the data it refers to.
QVariantList MedicalRecordView::shapeGroups(const QVariantList& groups) {
    QVariantList kept;
    for (const QVariant& entry : groups) {
        Record group = Record::from(entry);
        const QVariantList records = group.value(Records).toList();
        for (const QVariant& value : records) {
            Record record = Record::from(value);
            record.set(QStringLiteral("selected"), false);
            record.set(QStringLiteral("dateForm"),
                       dateText(record.value(QStringLiteral("ServiceDate"))));
        }
        // Must precede first(), which needs a non-empty list.
        if (records.isEmpty())
            continue;
        group.set(QStringLiteral("detail"), records.first());
        kept << entry;
    }
    return kept;
}

// Takes every record it is given, whatever its tick or status; callers filter first.
QVariantList MedicalRecordView::statusItems(const QVariantList& records, const QString& status) {
    using Item = RecentTreatmentStatusParamDto;
    return ReviewMarker::statusItems<Item>(records, status,
                                           {{&Item::HospitalId, "HospitalId"},
                                            {&Item::AccountId, "AccountId"},
                                            {&Item::AnimalId, "AnimalId"},
                                            {&Item::ClientId, "ClientId"}},
                                           &Item::Username);
}
