/*
 * Shows login counts by group, as a line chart or as a list, on two levels, and opens the day view
 * from the second. fetch sends the report call along with loginReportConverter, which tags the
 * points with their group's code; drawLevel charts the groups or flattens them into rows; drillAt
 * reads the tag to learn which group was tapped. The date behind date() is shared by drilling, the
 * pickers and the return from the day view, and the handlers update it before they request a
 * level.
 */
#include "view/halverns/report/halvernslogin/HalvernLoginView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/report/ReportGroups.h"
#include "view/halverns/report/halvernslogin/HalvernLoginRenderer.h"
#include "vo/halverns/ReportDateParamVo.h"

namespace {
const QString kSuccess = QStringLiteral("Success");
const QString kDayView = QStringLiteral("HalvernLoginDayView");
} // namespace

HalvernLoginView::HalvernLoginView(QWidget* parent)
    : TimeReportView(parent) {
    setTitle(tr("Halverns Logins"));
    setKeptAlive(true);
    levelList()->setItemRenderer<HalvernLoginRenderer>();
}

QString HalvernLoginView::optionOf(int level) {
    return level == 0 ? ReportDateParamVo::EXACT_YEAR : ReportDateParamVo::EXACT_MONTH_NO_WEEK;
}

// The raw code goes onto the points because a tapped point reaches drillAt without its group. A
// code other than exactly "Success", an empty one included, is named as failed. The records are
// handles, so returning the untouched envelope still delivers the changes.
QVariant HalvernLoginView::loginReportConverter(const QVariant& result) {
    const QVariantList groups = Record::from(result).value(QStringLiteral("Result")).toList();
    for (const QVariant& value : groups) {
        if (!Record::isRecord(value))
            continue;
        Record group = Record::from(value);
        const QString code = group.value(QStringLiteral("Group")).toString();
        group.set(QStringLiteral("GroupDisplay"),
                  code == kSuccess ? tr("Successful Logins") : tr("Failed Login Attempts"));
        for (const QVariant& point : group.value(QStringLiteral("Items")).toList())
            if (Record::isRecord(point))
                Record::from(point).set(QStringLiteral("Group"), code);
    }
    return result;
}

// Flattens the groups for the list: two groups of 12 points each give 26 rows, a header before
// each run of points. A third group would be left out.
QVariantList HalvernLoginView::LoginReportingDataList(const QVariantList& groups) {
    QVariantList rows;
    for (int i = 0; i < groups.size() && i < 2; ++i) {
        Record header;
        header.set(QStringLiteral("Group"), ReportGroups::nameOf(groups[i]));
        header.set(QStringLiteral("Label"), ReportGroups::nameOf(groups[i]));
        // Marks the row as a header: drillAt ignores a tap on it, and the row component draws it
        // with the folder and no count.
        header.set(QStringLiteral("isParent"), true);
        rows << QVariant::fromValue(header);
        rows << ReportGroups::itemsOf(groups[i]);
    }
    return rows;
}

void HalvernLoginView::creationComplete() {
    // Set before the base class runs, so that a request started there finds the real key in
    // reportKey() and not the initial 0.
    m_indexKey = int(ModelLocator::getInstance()->HOSPITAL_KEY());
    TimeReportView::creationComplete();
}

strandkit::Task* HalvernLoginView::fetch(int level) {
    // Levels 0 and 1 are the two that can be fetched; a day's logins belong to
    // HalvernLoginDayView.
    if (level > 1)
        return nullptr;
    return reportCall(bindOperation(ServiceLocator::getInstance()->reportService,
                                    &ReportService::GetLoginReporting),
                      optionOf(level), 0, {}, &HalvernLoginView::loginReportConverter);
}

// The rows given here are groups holding their points, not single points, and both levels draw
// them the same way.
void HalvernLoginView::drawLevel(int, const QVariantList& rows) {
    if (frame()->isChart()) {
        setCurrentState(QStringLiteral("chart"));
        drawGraph(rows);
        return;
    }
    setCurrentState(QStringLiteral("list"));
    levelRows()->setSource(LoginReportingDataList(rows));
}

void HalvernLoginView::drawGraph(const QVariantList& groups) {
    QList<ChartSeries> lines = ReportGroups::series(groups, QStringLiteral("GroupDisplay"));
    for (int i = 0; i < lines.size(); ++i) {
        // The colour is found by position, so the series must come one per group and in the order
        // of the groups. The code is compared, not the translated display name.
        lines[i].color =
            ReportGroups::nameOf(groups[i]) == kSuccess ? QColor(0xA5BC4E) : QColor(0xE48701);
        lines[i].weight = 3;
    }
    ChartBuilder::drawLines(chartPanel(), lines);
}

void HalvernLoginView::drillAt(int level, const QVariant& item) {
    if (ChartBuilder::field(item, QStringLiteral("isParent")).toBool())
        return;
    const QString group = ChartBuilder::field(item, QStringLiteral("Group")).toString();
    if (level == 0) {
        if (!takeMonth(item))
            return;
        showDateInPickers();
        m_filterType = group;
        // A whole month is shown next, so no day or week of an earlier choice may linger in the
        // date.
        date().day = 1;
        date().week = 1;
        frame()->request(1);
    } else if (level == 1) {
        if (!takeDay(item))
            return;
        m_filterType = group;
        // HalvernLoginDayView::pageArguments reads these keys, and activate reads them again when
        // the object comes back, so a key renamed here must be renamed there too. The month index
        // stays counted from 0; the day view adds the 1.
        Record data;
        data.set(QStringLiteral("selectedDayValue"), date().day);
        data.set(QStringLiteral("selectedMonthIndex"), date().monthIndex);
        data.set(QStringLiteral("selectedYearValue"), date().year);
        data.set(QStringLiteral("filterType"), group);
        data.set(QStringLiteral("indexKey"), m_indexKey);
        data.set(QStringLiteral("option"), ReportDateParamVo::EXACT_DAY);
        openScreen(kDayView, QVariant::fromValue(data));
    }
}

void HalvernLoginView::activate() {
    TimeReportView::activate();
    // The day view hands back what it was opened with: the month is the level again.
    const QVariant returned = returnedObject();
    if (!Record::isRecord(returned))
        return;
    const Record back = Record::from(returned);
    // The exact-day option together with a filter type identifies the object sent by drillAt;
    // another returned record leaves the date and the filter alone.
    if (back.value(QStringLiteral("option")).toString() != ReportDateParamVo::EXACT_DAY ||
        !back.contains(QStringLiteral("filterType")))
        return;
    date().day = back.value(QStringLiteral("selectedDayValue")).toInt();
    date().week = back.value(QStringLiteral("selectedWeekValue")).toInt();
    date().monthIndex = back.value(QStringLiteral("selectedMonthIndex")).toInt();
    date().year = back.value(QStringLiteral("selectedYearValue")).toInt();
    m_filterType = back.value(QStringLiteral("filterType")).toString();
    m_indexKey = back.value(QStringLiteral("indexKey")).toInt();
    bar()->showYear(date().year);
}

void HalvernLoginView::yearPicked(int year) {
    date().year = year;
    bar()->showYear(year);
    initializeChart();
}

// Goes back to the year level. The hospital key is read again because the view is kept alive and
// may outlast the key it read at creation.
void HalvernLoginView::initializeChart() {
    m_indexKey = int(ModelLocator::getInstance()->HOSPITAL_KEY());
    frame()->request(0);
}

void HalvernLoginView::monthPicked(int monthIndex) {
    date().monthIndex = monthIndex;
    // The month belongs to the year the bar is showing, which may differ from the year last
    // requested.
    date().year = bar()->shownYear(date().year);
    date().day = 1;
    date().week = 1;
    frame()->request(1);
}
