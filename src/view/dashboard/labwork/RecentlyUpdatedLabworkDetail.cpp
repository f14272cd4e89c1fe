/*
 * Sets up the screen for the tests of one group on top of ReviewGroupScreen, with a mark for each
 * direction and two row handlers. Both marks call the same service operation and differ in the
 * status they accept and the status they send. statusItems builds the records for both. The rows
 * already in the screen also serve as the list of sibling tests when a result is opened.
 */
#include "view/dashboard/labwork/RecentlyUpdatedLabworkDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/GroupDetail.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "view/dashboard/labwork/LabResultOpener.h"
#include "view/dashboard/labwork/RecentlyUpdatedLabworkRenderer.h"
#include "vo/treatment/UpdateLabRecentStatus.h"

RecentlyUpdatedLabworkDetail::RecentlyUpdatedLabworkDetail(QWidget* parent)
    : ReviewGroupScreen(
          QStringLiteral("Labwork"), [] { return new RecentlyUpdatedLabworkRenderer; },
          QStringLiteral("RecentLabTest"), parent)
    , m_results(new LabResultOpener(this)) {
    ReviewMarker::Mark reviewed;
    reviewed.what = tr("Marking the tests reviewed");
    reviewed.operation = bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                       &VevadizService::UpdateMultipleRecentLabStatus);
    // Only tests still pending are taken: with one pending and one reviewed test ticked, this mark
    // sends the pending one.
    reviewed.takes = inStatus(QStringLiteral("Pending"));
    reviewed.nothingTicked = QStringLiteral("Please check your item to mark as reviewed");
    // One call with one argument, the list of status records. The function needs no captures
    // because statusItems is static.
    reviewed.calls = [](const QVariantList& tests) {
        return QList<QVariantList>{{QVariant(statusItems(tests, QStringLiteral("Reviewed")))}};
    };
    // The copy carries the operation over. Every other field set above depends on the direction
    // and is replaced below; one left out would silently keep its "reviewed" value.
    ReviewMarker::Mark pending = reviewed;
    pending.what = tr("Marking the tests pending");
    pending.takes = inStatus(QStringLiteral("Reviewed"));
    pending.nothingTicked = QStringLiteral("Please check your item to unmark as reviewed");
    pending.calls = [](const QVariantList& tests) {
        return QList<QVariantList>{{QVariant(statusItems(tests, QStringLiteral("Pending")))}};
    };
    setMarks(reviewed, pending);

    toolkit::Events::listen(list(), QStringLiteral("gotoDetailLabwork"),
                            [this](toolkit::Event& event) {
                                event.stopPropagation();
                                // The event supplies only the tapped test here; its siblings are
                                // read from the screen's rows at the moment of the tap.
                                m_results->open(Record::from(event.data).value("selectedItem"),
                                                group()->rows()->toList());
                            });
    toolkit::Events::listen(
        list(), QStringLiteral("gotoAssociatedLabwork"), [this](toolkit::Event& event) {
            event.stopPropagation();
            // A row here is a single test, so the event's data is passed on whole, while the group
            // list has to pick out `detail` first.
            openScreen(QStringLiteral("SearchAssociatedLabworkDetail"), event.data);
        });
}

QVariantList RecentlyUpdatedLabworkDetail::statusItems(const QVariantList& tests,
                                                       const QString& status) {
    using Item = UpdateLabRecentStatus;
    // The record type differs from the group list's RecentLabStatusParamDto, and its user field is
    // spelled UserName, though both lists go to the same service operation.
    return ReviewMarker::statusItems<Item>(
        tests, status,
        {{&Item::HospitalId, "HospitalId"}, {&Item::TestId, "Id"}, {&Item::PetId, "PetId"}},
        &Item::UserName);
}
