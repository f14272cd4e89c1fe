/*
 * Sets up the request, the row filter and the two marking actions that ReviewListScreen and its
 * paging controller run for one patient's health log. Each page request reads the patient's ids
 * and the date window when it is built, so a reload follows the dates chosen by then. Marking
 * sends the ids of the rows it is given and, once accepted, goes back to page 1. A click hands the
 * entry to the detail screen, and activate() reloads if "load" comes back.
 */
#include "view/record/petinfo/healthlog/HealthLog.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "platform/amf/Record.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/healthlog/HealthLog.h"
#include "view/halverns/healthlog/HealthLogEntry.h"
#include "view/halverns/healthlog/HealthLogRenderer.h"
#include "vo/halverns/PaginationVo.h"

namespace petinfo {

using halverns::HealthLogEntry;

HealthLog::HealthLog(QWidget* parent)
    : ReviewListScreen(
          QStringLiteral("Health Log"),
          tr("No health log entries of this patient for these dates."),
          []() -> toolkit::ItemRenderer* {
              return new halverns::HealthLogRenderer(QStringLiteral("selectionChange"));
          },
          parent) {
    // From the 1st of today's month to tomorrow, as the practice's health log.
    windowBar()->setDefaultRule(&halverns::HealthLog::defaultRange);
    setCaptions(tr("Show Reviewed"), tr("Hide Reviewed"), tr("Mark Reviewed"), tr("Mark Pending"));

    PagedListController* paging = this->paging();
    paging->setPageSize(RECORD_PER_PAGE);
    paging->setFailureText(tr("Loading the patient's health log"));
    paging->setOperation(
        bindOperation(ServiceLocator::getInstance()->healthLogService,
                      &HalvernsScheduleService::GetAnimalHealthLogByRange),
        [this](int page, int size) {
            // This local hides the controller pointer of the same name, which the lambda does not
            // capture.
            PaginationVo paging;
            paging.PageIndex = page;
            paging.PageSize = size;
            const DateWindow range = windowBar()->window();
            // The values are matched to the parameters of GetAnimalHealthLogByRange by position,
            // so their order must not change.
            return QVariantList{
                hospitalId(),      animalId(),      HealthLogEntry::PENDING,    true,
                range.startText(), range.endText(), QVariant::fromValue(paging)};
        });
    // Empty entries never show; reviewed ones only while the toggle shows them.
    paging->setRowFilter([this](const QVariant& row) {
        // Tested first, so that the status comparison below sees only records that hold something.
        if (!Record::isRecord(row) || Record::from(row).isEmpty())
            return false;
        return showAll() ||
               Record::from(row).value(QStringLiteral("Status")) != HealthLogEntry::REVIEWED;
    });
    paging->setFillsList(true);

    auto mark = [this](const QString& what, const QString& status) {
        ReviewMarker::Mark mark;
        mark.what = what;
        mark.operation = bindOperation(ServiceLocator::getInstance()->healthLogService,
                                       &HalvernsScheduleService::UpdateHealthLogStatus);
        // The outer list holds one argument list, so a single call covers however many rows are
        // passed in. The status is captured by value because this callback outlives the
        // constructor's locals.
        mark.calls = [this, status](const QVariantList& rows) {
            return QList<QVariantList>{
                {hospitalId(), ReviewMarker::idsOf(rows, QStringLiteral("Id")), status}};
        };
        mark.accepted = ReviewMarker::reloadPageOne(this->paging());
        return mark;
    };
    setMarks(mark(tr("Marking as reviewed"), HealthLogEntry::REVIEWED),
             mark(tr("Marking as pending"), HealthLogEntry::PENDING));

    connect(list(), &toolkit::ListView::itemClicked, this, [this](int, const QVariant& entry) {
        if (Record::isRecord(entry))
            openScreen(QStringLiteral("HealthLogDetail"), entry);
    });
}

// Looked up on each call instead of being stored, so a request uses the record the screen holds at
// that moment.
QVariant HealthLog::hospitalId() const {
    return Record::from(data()).value(QStringLiteral("HospitalId"));
}

QVariant HealthLog::animalId() const {
    return Record::from(data()).value(QStringLiteral("AnimalId"));
}

// The base class activates first. A returned object other than the text "load" adds no reload
// here.
void HealthLog::activate() {
    ReviewListScreen::activate();
    if (returnedObject() == QVariant(QStringLiteral("load")))
        paging()->reload();
}

} // namespace petinfo
