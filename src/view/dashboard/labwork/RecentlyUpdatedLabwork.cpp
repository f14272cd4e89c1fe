/*
 * Sets up the labwork list on top of ReviewListScreen: the query with its date window arguments,
 * the reshaping of the loaded groups, the two status marks and the handlers for the events the
 * rows bubble up. Loaded groups pass through shapeGroups, which adds the keys that the rows and
 * handlers read later. Marking goes the other way: statusItems turns the ticked groups into status
 * records for the service. Each handler stops its event at this screen.
 */
#include "view/dashboard/labwork/RecentlyUpdatedLabwork.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "platform/amf/Record.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "view/dashboard/labwork/LabResultOpener.h"
#include "view/dashboard/labwork/RecentlyUpdatedLabworkRenderer.h"
#include "vo/treatment/RecentLabStatusParamDto.h"

namespace {
const QString Tests = QStringLiteral("RecentLabTest");
} // namespace

RecentlyUpdatedLabwork::RecentlyUpdatedLabwork(QWidget* parent)
    : ReviewListScreen(
          QStringLiteral("Labwork"), tr("No recently updated labwork."),
          [] { return new RecentlyUpdatedLabworkRenderer; }, parent)
    , m_results(new LabResultOpener(this)) {
    setQuery(bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                           &VevadizService::GetRecentTestByDate),
             windowArguments());
    paging()->setPageReader(&ReviewListScreen::recentDataPage);
    // The associate handler below reads `detail`, which shapeGroups writes, so the shaper has to
    // stay in place for it.
    paging()->setRowShaper(&RecentlyUpdatedLabwork::shapeGroups);
    paging()->setFailureText(tr("Loading the labwork"));

    // Every ticked test takes the new status, whatever its status now.
    setStatusMarks(
        [](const QString&, const QString& to, const QString& nothingTicked) {
            ReviewMarker::Mark mark;
            // With "Reviewed" as the target this reads "Marking the labwork reviewed".
            mark.what = tr("Marking the labwork %1").arg(to.toLower());
            mark.operation = bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                           &VevadizService::UpdateMultipleRecentLabStatus);
            mark.nothingTicked = nothingTicked;
            // `to` is captured by copy because this function runs after the enclosing one has
            // returned. The outer list holds one call, and the QVariant makes the whole item list
            // its single argument.
            mark.calls = [to](const QVariantList& groups) {
                return QList<QVariantList>{{QVariant(statusItems(groups, to))}};
            };
            return mark;
        },
        QStringLiteral("Pending"), QStringLiteral("Reviewed"),
        QStringLiteral("Please check your item to mark as reviewed"),
        QStringLiteral("Please check your item to unmark as reviewed"));

    toolkit::Events::listen(list(), QStringLiteral("onDetailView"), [this](toolkit::Event& event) {
        event.stopPropagation();
        // A group with one test opens nothing, since its row already shows that test; two or more
        // open the detail screen. The event is stopped in both cases.
        if (Record::from(event.data).value(Tests).toList().size() > 1)
            openScreen(QStringLiteral("RecentlyUpdatedLabworkDetail"), event.data);
    });
    toolkit::Events::listen(
        list(), QStringLiteral("gotoDetailLabwork"), [this](toolkit::Event& event) {
            event.stopPropagation();
            const Record payload = Record::from(event.data);
            const Record group = Record::from(payload.value(QStringLiteral("group")));
            // The whole group's tests go along with the tapped one.
            m_results->open(payload.value(QStringLiteral("selectedItem")),
                            group.value(Tests).toList());
        });
    toolkit::Events::listen(list(), QStringLiteral("gotoAssociatedLabwork"),
                            [this](toolkit::Event& event) {
                                event.stopPropagation();
                                // Only `detail`, the group's first test, is passed on, not the
                                // group.
                                openScreen(QStringLiteral("SearchAssociatedLabworkDetail"),
                                           Record::from(event.data).value("detail"));
                            });
}

// The changes are made through Record, yet `entry` is what is kept, so this relies on Record
// writing to the data that `entry` refers to.
QVariantList RecentlyUpdatedLabwork::shapeGroups(const QVariantList& groups) {
    QVariantList kept;
    for (const QVariant& entry : groups) {
        Record group = Record::from(entry);
        const QVariantList tests = group.value(Tests).toList();
        for (const QVariant& value : tests) {
            Record test = Record::from(value);
            const QString client = test.value(QStringLiteral("ClientName")).toString();
            // The test's own client name wins. An empty ClientName in a group whose PetOwner is
            // "Smith" gives "Smith".
            test.set(QStringLiteral("PetOwner"),
                     client.isEmpty() ? group.value(QStringLiteral("PetOwner")) : QVariant(client));
            test.set(QStringLiteral("selected"), false);
        }
        // This check must come before first(), which may not be called on an empty list.
        if (tests.isEmpty())
            continue;
        group.set(QStringLiteral("detail"), tests.first());
        kept << entry;
    }
    return kept;
}

QVariantList RecentlyUpdatedLabwork::statusItems(const QVariantList& groups,
                                                 const QString& status) {
    using Item = RecentLabStatusParamDto;
    // No status is passed to tickedItems, so pending and reviewed tests both go in. Each pair
    // names a record field and the key it is filled from; TestId comes from "Id".
    return ReviewMarker::statusItems<Item>(
        tickedItems(groups, Tests), status,
        {{&Item::HospitalId, "HospitalId"}, {&Item::PetId, "PetId"}, {&Item::TestId, "Id"}},
        &Item::Username);
}
