/*
 * Drills upcoming reminders from a year to a month to the items of one day, leaving out the week
 * level. The first two levels share a stacked operation and are drawn as areas or summary rows;
 * the day has its own operation, whose answer is converted before it is listed. A pick or tap sets
 * the date before requesting a level, since the call is built from that date.
 */
#include "view/halverns/report/futurereminder/FutureReminderView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/halverns/report/ReportGroups.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "vo/halverns/ReportDateParamVo.h"

namespace {
constexpr int kDayLevel = 2;
}

FutureReminderView::FutureReminderView(QWidget* parent)
    : TimeReportView(parent) {
    setTitle(tr("Future Reminders"));
    setYearsAhead(2);
    levelList()->setItemRendererFactory(ReportRowRenderer::factory(&rowMessage, true));
}

QString FutureReminderView::optionOf(int level) {
    switch (level) {
    case 0:
        return ReportDateParamVo::EXACT_YEAR;
    case 1:
        return ReportDateParamVo::EXACT_MONTH_NO_WEEK;
    default:
        return ReportDateParamVo::EXACT_DAY;
    }
}

// Replaces the "Result" rows of a record answer with day items; an answer that is no record passes
// unchanged. The changes go through Record handles while result itself is returned, so this
// depends on the handles sharing the record's data.
QVariant FutureReminderView::chartDetailConvert(const QVariant& result) {
    if (!Record::isRecord(result))
        return result;
    Record answer = Record::from(result);
    QVariantList rows = ReportGroups::dayItems(answer.value(QStringLiteral("Result")).toList());
    // The mark tells rowMessage to write these rows as totals; without it they would get the
    // detail text of the summary rows.
    for (const QVariant& row : rows)
        Record::from(row).set(QStringLiteral("Type"), ReportDateParamVo::EXACT_DAY);
    answer.set(QStringLiteral("Result"), rows);
    return result;
}

QString FutureReminderView::rowMessage(const QVariant& row) {
    return ChartBuilder::field(row, QStringLiteral("Type")).toString() ==
                   ReportDateParamVo::EXACT_DAY
               ? ReportRowRenderer::totalLine(row)
               : ReportRowRenderer::detailLine(row);
}

strandkit::Task* FutureReminderView::fetch(int level) {
    ReportService* service = ServiceLocator::getInstance()->reportService;
    if (level < kDayLevel)
        return reportCall(bindOperation(service, &ReportService::GetReminderReportingStackedDetail),
                          optionOf(level));
    // The day call sends Level 1 in its record, while the calls above keep the default 0; this is
    // not the frame's level, which is 2 here.
    if (level == kDayLevel)
        return reportCall(bindOperation(service, &ReportService::GetReminderReportingDetail),
                          optionOf(level), 1, {}, &FutureReminderView::chartDetailConvert);
    return nullptr;
}

void FutureReminderView::drawLevel(int level, const QVariantList& rows) {
    // A day that was answered or stepped back to is listed in either mode; a change of mode falls
    // through and draws an empty chart or list.
    if (level == kDayLevel && !shownForMode()) {
        setCurrentState(QStringLiteral("day"));
        levelRows()->setSource(rows);
        return;
    }
    // The day's rows are kept out of the toggle: there is no day to chart or list.
    const QVariantList groups = level == kDayLevel ? QVariantList() : rows;
    if (frame()->isChart()) {
        setCurrentState(QStringLiteral("chart"));
        ChartBuilder::drawAreas(chartPanel(), ReportGroups::series(groups));
        return;
    }
    setCurrentState(QStringLiteral("list"));
    levelRows()->setSource(ReportGroups::summaryRows(
        groups, level == 0 ? ReportDateParamVo::EXACT_YEAR : ReportDateParamVo::EXACT_MONTH));
}

// The label is read into the date first, and an unreadable one stops the drill. At level 1 a day
// is read, not a week, and level 2 opens nothing further.
void FutureReminderView::drillAt(int level, const QVariant& item) {
    if (level == 0 && takeMonth(item)) {
        showDateInPickers();
        frame()->request(1);
    } else if (level == 1 && takeDay(item)) {
        showDateInPickers();
        frame()->request(kDayLevel);
    }
}

void FutureReminderView::yearPicked(int year) {
    date().year = year;
    // At the top the new year is simply asked again. From the month or the day the pick opens
    // level 1, so a day on screen gives way to its month in the new year.
    if (frame()->level() == 0) {
        frame()->request(0);
        return;
    }
    date().monthIndex = bar()->shownMonth(date().monthIndex);
    frame()->request(1);
}

// Opens the month from whichever level is on screen: a pick at day level 2 goes to level 1, where
// the base would reload level 2.
void FutureReminderView::monthPicked(int monthIndex) {
    date().monthIndex = monthIndex;
    date().year = bar()->shownYear(date().year);
    showDateInPickers();
    frame()->request(1);
}
