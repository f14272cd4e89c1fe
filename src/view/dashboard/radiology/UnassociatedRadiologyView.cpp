/*
 * Lists studies without a matched patient and lets the ticked ones be archived or unarchived. The
 * answer goes through LabworkConverter before it is read as a page. A mark collects its studies
 * with this class's own studiesIn and borrows statusItems from RecentlyUpdateRadiologyView, so
 * both lists send the same kind of item, though to different operations.
 */
#include "view/dashboard/radiology/UnassociatedRadiologyView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/converter/LabworkConverter.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "view/dashboard/radiology/RecentlyRadiologiRenderer.h"
#include "view/dashboard/radiology/RecentlyUpdateRadiologyView.h"

namespace {
ReviewMarker::Mark markAs(const QString& from, const QString& to, const QString& nothing) {
    ReviewMarker::Mark mark;
    mark.what = UnassociatedRadiologyView::tr("Setting the studies %1").arg(to.toLower());
    mark.operation = bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                   &VevadizService::UpdateMultipleRadiologyAssociatedStatus);
    mark.nothingTicked = nothing;
    // A row is taken only if it yields a study in the old status, by the same studiesIn that later
    // builds the call.
    mark.takes = [from](const QVariant& row) {
        return !UnassociatedRadiologyView::studiesIn({row}, from).isEmpty();
    };
    mark.calls = [from, to](const QVariantList& rows) {
        return QList<QVariantList>{{QVariant(RecentlyUpdateRadiologyView::statusItems(
            UnassociatedRadiologyView::studiesIn(rows, from), to))}};
    };
    return mark;
}
} // namespace

UnassociatedRadiologyView::UnassociatedRadiologyView(QWidget* parent)
    : ReviewListScreen(
          QStringLiteral("Unassociated Radiology"), tr("No unassociated radiology."),
          [] { return new RecentlyRadiologiRenderer; }, parent) {
    // A fixed period of 30 days: no date window.
    windowBar()->hide();
    setReloadOnReturn(true);
    setCaptions(tr("Show Archived"), tr("Hide Archived"), tr("Archive"), tr("Unarchive"));
    setQuery(bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                           &VevadizService::GetRadiologyExamByUnassociatedPet),
             [this](const DateWindow&, bool showAll, const QVariant& page) {
                 // The date window is ignored. The switch fills both flags, so with it on the
                 // arguments are the hospital key, 30, true, true and the page.
                 return QVariantList{model()->HOSPITAL_KEY(), 30, showAll, showAll, page};
             });
    // The converter has to run first: readPage works on its result, not on the raw answer.
    paging()->setPageReader([](const QVariant& result) {
        return PagedListController::readPage(
            LabworkConverter::generateUnassociatedRadiology(result));
    });
    paging()->setFailureText(tr("Loading the unassociated radiology"));

    // The status words are compared exactly with each study's Status, so UnArchived needs its
    // capital A.
    setStatusMarks(markAs, QStringLiteral("UnArchived"), QStringLiteral("Archived"),
                   QStringLiteral("Please check your item to mark as reviewed"),
                   QStringLiteral("Please check your item to unmark as reviewed"));

    toolkit::Events::listen(
        list(), QStringLiteral("gotoAssociatedLabwork"), [this](toolkit::Event& event) {
            event.stopPropagation();
            openScreen(QStringLiteral("SearchAssociatedLabworkDetail"), event.data);
        });
}

// A row with a Studies field stands for those studies alone, even when the list is empty; a row
// without it stands for itself. With one Archived and one UnArchived study in the list, asking for
// Archived returns the first.
QVariantList UnassociatedRadiologyView::studiesIn(const QVariantList& rows, const QString& status) {
    QVariantList studies;
    for (const QVariant& row : rows) {
        const Record record = Record::from(row);
        const QVariantList items = record.contains(QStringLiteral("Studies"))
                                       ? record.value(QStringLiteral("Studies")).toList()
                                       : QVariantList{row};
        for (const QVariant& study : items)
            if (Record::from(study).value(QStringLiteral("Status")).toString() == status)
                studies << study;
    }
    return studies;
}
