/*
 * Holds one selected date and turns it into the date record of each report call. A pick or a tap
 * changes the date first and then asks the frame for a level, because reportCall reads the date
 * while the call is being built. The date in force before a pick is set aside, so a failed call
 * can put it back while the failed date is kept for the retry. The pickers are redrawn from the
 * held date whenever the frame shows a level.
 */
#include "view/halverns/report/TimeReportView.h"

#include "helper/alert/Alert.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "helper/viewerbase/ScreenClock.h"
#include "vo/halverns/ReportDateParamVo.h"

TimeReportView::TimeReportView(QWidget* parent)
    : ReportScreen(parent) {
    // The date is saved here rather than in yearPicked, so a report that overrides the handler
    // still gets its old date back after a failure.
    connect(bar(), &DrillBar::yearChosen, this, [this](int year) {
        keepForFailure();
        yearPicked(year);
    });
    connect(bar(), &DrillBar::monthChosen, this, [this](int month) {
        keepForFailure();
        monthPicked(month);
    });
    // A back step or an answer changes the level on screen: the pickers follow it.
    connect(frame(), &DrillDownFrame::levelShown, this, [this] { showDateInPickers(); });
}

void TimeReportView::yearPicked(int year) {
    m_date.year = year;
    frame()->reload();
}

void TimeReportView::monthPicked(int monthIndex) {
    m_date.monthIndex = monthIndex;
    m_date.year = bar()->shownYear(m_date.year);
    if (frame()->level() > yearLevel()) {
        frame()->reload();
        return;
    }
    // At the year level or above there is no month on screen to reload. With yearLevel() 0, a pick
    // at level 0 asks level 1, while a pick at level 2 reloads level 2.
    frame()->request(yearLevel() + 1);
}

void TimeReportView::creationComplete() {
    bar()->setYears(ScreenClock::today().year() + m_yearsAhead);
    m_date = DrillDate::of(ScreenClock::today());
    // Starts equal to the selection, so a failure of the first call puts back today and not a
    // default date.
    m_dateBeforeTap = m_date;
    showDateInPickers();
    frame()->request(0);
}

void TimeReportView::restoreAfterFailure() {
    // Must be copied before the next line overwrites it; restoreForRetry takes the date from here.
    m_failedDate = m_date;
    m_date = m_dateBeforeTap;
    showDateInPickers();
}

strandkit::Task*
TimeReportView::reportCall(const strandkit::DelegateInvoker::Operation& operation,
                           const QString& option, int level, const QVariantList& filter,
                           const std::function<QVariant(const QVariant&)>& converter) {
    ReportDateParamVo record = m_date.request(option);
    record.Level = level;
    if (!filter.isEmpty())
        record.Filter = filter;
    return call(operation, {reportKey(), QVariant::fromValue(record)}, converter);
}

bool TimeReportView::take(const QVariant& item, bool (DrillDate::*reader)(const QString&)) {
    const QString label = ChartBuilder::field(item, QStringLiteral("Label")).toString();
    if ((m_date.*reader)(label))
        return true;
    Alert::show(unreadableText(label));
    return false;
}

bool TimeReportView::takeMonth(const QVariant& item) {
    return take(item, &DrillDate::takeMonthLabel);
}

bool TimeReportView::takeYear(const QVariant& item) {
    return take(item, &DrillDate::takeYearLabel);
}

bool TimeReportView::takeWeek(const QVariant& item) {
    return take(item, &DrillDate::takeWeekLabel);
}

bool TimeReportView::takeDay(const QVariant& item) {
    return take(item, &DrillDate::takeDayLabel);
}

void TimeReportView::showDateInPickers() {
    bar()->showYear(m_date.year);
    if (frame()->shownLevel() > yearLevel())
        bar()->showMonth(m_date.monthIndex);
    else
        bar()->showNoMonth();
}

QString TimeReportView::weeklyOption(int level) {
    switch (level) {
    case 0:
        return ReportDateParamVo::EXACT_YEAR;
    case 1:
        return ReportDateParamVo::EXACT_MONTH;
    case 2:
        return ReportDateParamVo::EXACT_WEEK;
    default:
        return ReportDateParamVo::EXACT_DAY;
    }
}

void TimeReportView::drillWeekly(int level, const QVariant& item) {
    // A level past 2 counts as unread and ends without an alert, since no label reader runs for
    // it.
    const bool read = level == 0   ? takeMonth(item)
                      : level == 1 ? takeWeek(item)
                      : level == 2 ? takeDay(item)
                                   : false;
    if (!read)
        return;
    // The pickers name the period drilled into, not the one the screen opened on.
    showDateInPickers();
    frame()->request(level + 1);
}
