/*
 * Sets up a review list of patient groups and supplies what is particular to radiology: the query,
 * the row shape, the two status changes and the screens that row events open. An answer passes
 * through shapeGroups, which gives each group the `detail` and `selected` fields the row works
 * with. When ticked groups are marked, studiesIn picks their studies in the old status and
 * statusItems turns these into request items with the new one.
 */
#include "view/dashboard/radiology/RecentlyUpdateRadiologyView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/RowCopy.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "platform/amf/Record.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "view/dashboard/radiology/RecentlyRadiologiRenderer.h"
#include "vo/treatment/RecentRadiologyParamDto.h"

namespace {
const QString Studies = QStringLiteral("RecentStudies");

// Describes one direction of the change. The lambdas capture the status words by value because
// they run after this function has returned.
ReviewMarker::Mark markAs(const QString& from, const QString& to, const QString& nothing) {
    ReviewMarker::Mark mark;
    mark.what = RecentlyUpdateRadiologyView::tr("Marking the radiology %1").arg(to.toLower());
    mark.operation = bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                   &VevadizService::UpdateMultipleRecentRadiologyStatus);
    mark.nothingTicked = nothing;
    mark.takes = [from](const QVariant& group) {
        return !RecentlyUpdateRadiologyView::studiesIn({group}, from).isEmpty();
    };
    // All ticked groups go out in one call with one argument, the list of items: groups with two
    // and one pending studies give one call with three items.
    mark.calls = [from, to](const QVariantList& groups) {
        return QList<QVariantList>{{QVariant(RecentlyUpdateRadiologyView::statusItems(
            RecentlyUpdateRadiologyView::studiesIn(groups, from), to))}};
    };
    return mark;
}
} // namespace

RecentlyUpdateRadiologyView::RecentlyUpdateRadiologyView(QWidget* parent)
    : ReviewListScreen(
          QStringLiteral("Radiology"), tr("No recently updated radiology."),
          [] { return new RecentlyRadiologiRenderer; }, parent) {
    setReloadOnReturn(true);
    setQuery(bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                           &VevadizService::GetRecentRadiologyExamByDate),
             windowArguments());
    paging()->setPageReader(&ReviewListScreen::recentDataPage);
    paging()->setRowShaper(&RecentlyUpdateRadiologyView::shapeGroups);
    paging()->setFailureText(tr("Loading the radiology"));

    setStatusMarks(markAs, QStringLiteral("Pending"), QStringLiteral("Reviewed"),
                   QStringLiteral("Please check your item to mark as reviewed"),
                   QStringLiteral("Please check your item to unmark as reviewed"));

    toolkit::Events::listen(list(), QStringLiteral("onDetailView"), [this](toolkit::Event& event) {
        event.stopPropagation();
        openScreen(QStringLiteral("RecentlyRadiologyDetailView"), event.data);
    });
    toolkit::Events::listen(
        list(), QStringLiteral("gotoAssociatedLabwork"), [this](toolkit::Event& event) {
            event.stopPropagation();
            openScreen(QStringLiteral("SearchAssociatedLabworkDetail"), event.data);
        });
}

// The Records share their data with `groups`, so the list returned holds the changed rows.
QVariantList RecentlyUpdateRadiologyView::shapeGroups(const QVariantList& groups) {
    for (const QVariant& entry : groups) {
        Record group = Record::from(entry);
        const QVariantList studies = group.value(Studies).toList();
        for (const QVariant& value : studies) {
            Record study = Record::from(value);
            study.set(QStringLiteral("PetOwner"), group.value(QStringLiteral("PetOwner")));
            study.set(QStringLiteral("selected"), false);
        }
        // Copied after the loop, so that `detail` already carries the owner and the cleared tick.
        // A group without studies gets an empty Record, since the mere presence of `detail` makes
        // the row a group.
        group.set(QStringLiteral("detail"), studies.isEmpty() ? QVariant::fromValue(Record())
                                                              : RowCopy::deep(studies.first()));
        group.set(QStringLiteral("selected"), false);
    }
    return groups;
}

// The comparison is exact, case included. A group with Pending, Reviewed and Pending yields its
// first and third study for Pending; a group without RecentStudies yields none.
QVariantList RecentlyUpdateRadiologyView::studiesIn(const QVariantList& groups,
                                                    const QString& status) {
    QVariantList studies;
    for (const QVariant& group : groups)
        for (const QVariant& study : Record::from(group).value(Studies).toList())
            if (Record::from(study).value(QStringLiteral("Status")).toString() == status)
                studies << study;
    return studies;
}

QVariantList RecentlyUpdateRadiologyView::statusItems(const QVariantList& studies,
                                                      const QString& status) {
    using Item = RecentRadiologyParamDto;
    // Each pair names the item's member and the study field it is filled from; StudyId comes from
    // `Id`.
    return ReviewMarker::statusItems<Item>(
        studies, status,
        {{&Item::HospitalId, "HospitalId"}, {&Item::PetId, "PetId"}, {&Item::StudyId, "Id"}},
        &Item::Username);
}
