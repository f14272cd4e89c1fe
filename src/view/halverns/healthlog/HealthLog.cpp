/*
 * Wires the shared review list to the health-log service: how a page is requested, which rows stay
 * visible, and what a tick or a tap does. The date window and the show-all toggle are read at the
 * moment of use, so requests and filtering follow their current state. Marking rows goes through
 * two marks that differ in the status they send, and both reload page 1 once accepted. The detail
 * screen reports back through its return object, which activate checks.
 */
#include "view/halverns/healthlog/HealthLog.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/healthlog/HealthLogEntry.h"
#include "view/halverns/healthlog/HealthLogRenderer.h"
#include "vo/halverns/PaginationVo.h"

namespace halverns {

namespace {
// Builds a bulk status change. The ticked rows go out in a single call whose arguments are the
// hospital key, the list of ids and the new status, so three ticked rows make one call with three
// ids.
ReviewMarker::Mark statusMark(const QString& what, const QString& status) {
    ReviewMarker::Mark mark;
    mark.what = what;
    mark.operation = bindOperation(ServiceLocator::getInstance()->healthLogService,
                                   &HalvernsScheduleService::UpdateHealthLogStatus);
    mark.calls = [status](const QVariantList& rows) {
        return QList<QVariantList>{{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                    ReviewMarker::idsOf(rows, QStringLiteral("Id")), status}};
    };
    return mark;
}
} // namespace

HealthLog::HealthLog(QWidget* parent)
    : ReviewListScreen(
          QStringLiteral("Health Log"), tr("No health log entries for these dates."),
          []() -> toolkit::ItemRenderer* { return new HealthLogRenderer; }, parent) {
    windowBar()->setDefaultRule(&HealthLog::defaultRange);
    setCaptions(tr("Show Reviewed"), tr("Hide Reviewed"), tr("Mark Reviewed"), tr("Mark Pending"));

    PagedListController* paging = this->paging();
    paging->setPageSize(RECORD_PER_PAGE);
    paging->setFailureText(tr("Loading the health log"));
    // The answer holds entries of every status: the screen hides the reviewed ones itself.
    paging->setOperation(bindOperation(ServiceLocator::getInstance()->healthLogService,
                                       &HalvernsScheduleService::GetHealthLogByRange),
                         [this](int page, int size) {
                             // This local value hides the controller pointer of the same name
                             // inside the lambda; it is the page request sent to the server.
                             PaginationVo paging;
                             paging.PageIndex = page;
                             paging.PageSize = size;
                             const DateWindow range = windowBar()->window();
                             return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                                 HealthLogEntry::PENDING,
                                                 true,
                                                 range.startText(),
                                                 range.endText(),
                                                 QVariant::fromValue(paging)};
                         });
    // Rows that aren't records are dropped even when the toggle shows everything. Otherwise just
    // "Reviewed" is hidden, so an entry with an unknown or missing status stays visible.
    paging->setRowFilter([this](const QVariant& row) {
        if (!Record::isRecord(row))
            return false;
        return showAll() ||
               Record::from(row).value(QStringLiteral("Status")) != HealthLogEntry::REVIEWED;
    });
    // Hidden reviewed entries must not leave an empty list while later pages hold rows.
    paging->setFillsList(true);

    // The name must match the event a row's tick sends, which is the default of
    // HealthLogRenderer's plain constructor.
    marks()->watch(list(), QStringLiteral("itemChecked"));
    ReviewMarker::Mark reviewed = statusMark(tr("Marking as reviewed"), HealthLogEntry::REVIEWED);
    ReviewMarker::Mark pending = statusMark(tr("Marking as pending"), HealthLogEntry::PENDING);
    // An accepted change alters which rows pass the filter, so the list is fetched anew from the
    // first page.
    reviewed.accepted = ReviewMarker::reloadPageOne(paging);
    pending.accepted = ReviewMarker::reloadPageOne(paging);
    setMarks(reviewed, pending);

    connect(list(), &toolkit::ListView::itemClicked, this, [this](int, const QVariant& entry) {
        if (Record::isRecord(entry) && navigator())
            navigator()->pushView(QStringLiteral("HealthLogDetail"), entry);
    });
}

// On 15 March this gives 1 March to 16 March; on 31 December it gives 1 December to 1 January of
// the next year, as addDays carries over month and year.
DateWindow HealthLog::defaultRange(const QDate& today) {
    return {QDate(today.year(), today.month(), 1), today.addDays(1)};
}

void HealthLog::activate() {
    ReviewListScreen::activate();
    // "load" is what HealthLogDetail hands back after a confirmed status change; with its "noLoad"
    // the list is left as it was.
    if (returnedObject() == QVariant(QStringLiteral("load")))
        paging()->reload();
}

} // namespace halverns
