#include "view/halverns/report/TimeReportView.h"

#include "helper/alert/Alert.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/ModelLocator.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/components/LoadingView.h"
#include "view/components/RetryButton.h"
#include "vo/halverns/ReportDateParamVo.h"

#include <QToolButton>
#include <QVBoxLayout>

TimeReportView::TimeReportView(QWidget* parent)
    : ViewBase(parent)
    , m_frame(new DrillDownFrame(this))
    , m_bar(new DrillBar(this))
    , m_chart(new ChartPanel(this))
    , m_rows(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_btnBack(new QToolButton(this))
    , m_loading(new LoadingView(this))
    , m_retry(new RetryButton(this, [this] { retry(); }))
    , m_column(new QVBoxLayout(this)) {
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setDataProvider(m_rows);
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    m_btnBack->setText(tr("Back"));
    m_btnBack->setIcon(QIcon(QStringLiteral(":/skins/arrow_left.svg")));
    setNavigationContent({m_btnBack});
    m_frame->bindBack(this, m_btnBack);
    m_frame->setSubject(tr("The report"));
    m_bar->setFrame(m_frame);

    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_bar);
    m_column->addWidget(m_loading);
    m_column->addWidget(m_retry);
    m_column->addWidget(m_chart, 1);
    m_column->addWidget(m_list, 1);
    m_loading->hide();
    states()->includeIn(m_chart, {QStringLiteral("chart")});
    states()->includeIn(m_list, {QStringLiteral("list")});

    m_frame->setFetch([this](int level) {
        m_retry->hide();
        return fetch(level);
    });
    connect(m_frame, &DrillDownFrame::levelShown, this,
            [this](int level, const QVariantList& rows) { drawLevel(level, rows); });
    connect(m_frame, &DrillDownFrame::loadingChanged, m_loading, &QWidget::setVisible);
    connect(m_frame, &DrillDownFrame::levelFailed, this, [this](int level, const QString& why) {
        // The level on screen stays, with the date it was drawn for; "Try again" asks anew.
        m_failedDate = m_date;
        m_failedLevel = level;
        m_date = m_dateBeforeTap;
        showDateInPickers();
        if (!why.isEmpty())
            m_retry->show();
    });
    connect(m_chart, &ChartPanel::itemClicked, this,
            [this](int, const QVariant& item) { tapped(item); });
    connect(m_list, &toolkit::ListView::itemClicked, this, [this](int index, const QVariant& item) {
        if (index >= 0)
            tapped(item);
    });
    connect(m_bar, &DrillBar::yearChosen, this, [this](int year) {
        m_dateBeforeTap = m_date;
        yearPicked(year);
    });
    connect(m_bar, &DrillBar::monthChosen, this, [this](int month) {
        m_dateBeforeTap = m_date;
        monthPicked(month);
    });
}

int TimeReportView::reportKey() const {
    return int(ModelLocator::getInstance()->HOSPITAL_KEY());
}

QString TimeReportView::unreadableText(const QString& label) {
    return tr("\"%1\" names no period of the report: nothing to open.").arg(label);
}

void TimeReportView::setYearsAhead(int ahead) {
    m_yearsAhead = ahead;
    m_bar->setYears(ScreenClock::today().year() + ahead);
}

void TimeReportView::yearPicked(int year) {
    m_date.year = year;
    m_frame->reload();
}

void TimeReportView::monthPicked(int monthIndex) {
    m_date.monthIndex = monthIndex;
    m_date.year = m_bar->shownYear(m_date.year);
    m_frame->reload();
}

void TimeReportView::creationComplete() {
    m_bar->setYears(ScreenClock::today().year() + m_yearsAhead);
    m_date = DrillDate::of(ScreenClock::today());
    m_dateBeforeTap = m_date;
    showDateInPickers();
    m_frame->request(0);
}

strandkit::Task*
TimeReportView::reportCall(const ReportOperation& operation, const QString& option, int level,
                           const QVariantList& filter,
                           const std::function<QVariant(const QVariant&)>& converter) {
    ReportDateParamVo record = m_date.request(option);
    record.Level = level;
    if (!filter.isEmpty())
        record.Filter = filter;
    auto* call = new strandkit::DelegateInvoker(operation);
    if (converter)
        call->setResultConverter(converter);
    call->setArguments(QVariantList{reportKey(), QVariant::fromValue(record)});
    return call;
}

DrillDate& TimeReportView::date() {
    return m_date;
}

bool TimeReportView::takeMonth(const QVariant& item) {
    const QString label = ChartBuilder::field(item, QStringLiteral("Label")).toString();
    if (m_date.takeMonthLabel(label))
        return true;
    Alert::show(unreadableText(label));
    return false;
}

bool TimeReportView::takeWeek(const QVariant& item) {
    const QString label = ChartBuilder::field(item, QStringLiteral("Label")).toString();
    if (m_date.takeWeekLabel(label))
        return true;
    Alert::show(unreadableText(label));
    return false;
}

bool TimeReportView::takeDay(const QVariant& item) {
    const QString label = ChartBuilder::field(item, QStringLiteral("Label")).toString();
    if (m_date.takeDayLabel(label))
        return true;
    Alert::show(unreadableText(label));
    return false;
}

void TimeReportView::showDateInPickers() {
    m_bar->showYear(m_date.year);
    m_bar->showMonth(m_date.monthIndex);
}

void TimeReportView::tapped(const QVariant& item) {
    m_dateBeforeTap = m_date;
    drillAt(m_frame->shownLevel(), item);
}

void TimeReportView::retry() {
    m_dateBeforeTap = m_date;
    m_date = m_failedDate;
    m_frame->request(m_failedLevel);
}
