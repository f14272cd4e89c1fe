/*
 * Wires a date bar, a drill-down frame, a chart and a list into one report screen. A tap or a
 * choice on the bar changes the date and then asks the frame for a level; the frame calls back for
 * a task built from that date and, once it has rows, has the screen draw them. The date must be
 * changed before request() or reload(), because call() reads it when the frame fetches. A tap also
 * keeps the earlier date, so that a level that fails to load can be undone.
 */
#pragma once

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDate.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/ModelLocator.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/LabelItemRenderer.h"
#include "toolkit/ListView.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/LoadingView.h"
#include "vo/halverns/ReportDateParamVo.h"

#include <QToolButton>
#include <QVBoxLayout>

// A small report over the shared drill-down frame and chart builder: the year as a line of
// months, a month as an area of days, a day as a pie of kinds. A tap on a month or a day
// drills; a tap on a kind opens "KindDetail" with the kind's row, as a list row would.
class DrillTestScreen : public toolkit::View {
public:
    DrillTestScreen() {
        setTitle(QStringLiteral("Drill Report"));
        setKeptAlive(true);
        frame = new DrillDownFrame(this);
        bar = new DrillBar(this);
        bar->setYears(ScreenClock::today().year());
        bar->setFrame(frame);
        chart = new ChartPanel(this);
        list = new toolkit::ListView(this);
        list->setObjectName(QStringLiteral("list"));
        list->setLabelField(QStringLiteral("Label"));
        list->setItemRenderer<toolkit::LabelItemRenderer>();
        // The list is given the address of the member once; draw() later swaps only the source
        // inside it.
        list->setDataProvider(&rows);
        loading = new LoadingView(this);
        back = new QToolButton(this);
        back->setObjectName(QStringLiteral("btnBack"));
        back->setText(QStringLiteral("Back"));
        setNavigationContent({back});
        frame->bindBack(this, back);

        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(bar);
        column->addWidget(loading);
        column->addWidget(chart, 1);
        column->addWidget(list, 1);
        // Chart and list are each included in one state only, so setting the state in draw() shows
        // one and hides the other.
        states()->includeIn(chart, {QStringLiteral("chart")});
        states()->includeIn(list, {QStringLiteral("list")});
        setCurrentState(QStringLiteral("chart"));
        loading->hide();

        frame->setFetch([this](int level) { return call(level); });
        connect(frame, &DrillDownFrame::levelShown, this, &DrillTestScreen::draw);
        connect(frame, &DrillDownFrame::loadingChanged, loading, &QWidget::setVisible);
        // Back at the level shown, the date is the one it was drawn for.
        connect(frame, &DrillDownFrame::levelFailed, this, [this] {
            date = dateBeforeTap;
            bar->showYear(date.year);
            bar->showMonth(date.monthIndex);
        });
        connect(chart, &ChartPanel::itemClicked, this,
                [this](int, const QVariant& item) { drill(item); });
        connect(list, &toolkit::ListView::itemClicked, this,
                [this](int, const QVariant& item) { drill(item); });
        connect(bar, &DrillBar::yearChosen, this, [this](int year) {
            date.year = year;
            frame->reload();
        });
        connect(bar, &DrillBar::monthChosen, this, [this](int month) {
            date.monthIndex = month;
            // A month needs a year to name a period, so the year is taken from the bar along with
            // it.
            date.year = bar->shownYear(date.year);
            frame->reload();
        });
    }

    // Levels run from coarse to fine: 0 asks for a year, 1 for a month without weeks, and any
    // other value, including level 2, for a single day.
    static QString optionOf(int level) {
        switch (level) {
        case 0:
            return ReportDateParamVo::EXACT_YEAR;
        case 1:
            return ReportDateParamVo::EXACT_MONTH_NO_WEEK;
        default:
            return ReportDateParamVo::EXACT_DAY;
        }
    }

    DrillDownFrame* frame;
    DrillBar* bar;
    ChartPanel* chart;
    toolkit::ListView* list;
    LoadingView* loading;
    QToolButton* back;
    toolkit::ArrayCollection rows;
    // The period that the next fetch asks for; call() reads it at that moment.
    DrillDate date;
    // Written by drill() just before a tap changes the date and read when a level fails.
    DrillDate dateBeforeTap;

protected:
    // The date and the bar are set before the first request, since that request is built from the
    // date.
    void creationComplete() override {
        date = DrillDate::of(ScreenClock::today());
        bar->showYear(date.year);
        bar->showMonth(date.monthIndex);
        frame->request(0);
    }

private:
    // Builds a new task and hands it over without executing it. The hospital key and the date are
    // read here, so each fetch carries the values current at that time.
    strandkit::Task* call(int level) {
        auto* invoker = new strandkit::DelegateInvoker(
            bindOperation(ServiceLocator::getInstance()->reportService,
                          &ReportService::GetClientNewRegistrationStats));
        invoker->setArguments(QVariantList{int(ModelLocator::getInstance()->HOSPITAL_KEY()),
                                           QVariant::fromValue(date.request(optionOf(level)))});
        return invoker;
    }

    // Only the part about to be shown gets the new rows; the other keeps what it had until its
    // state comes up again.
    void draw(int level, const QVariantList& shown) {
        if (!frame->isChart()) {
            setCurrentState(QStringLiteral("list"));
            rows.setSource(shown);
            return;
        }
        setCurrentState(QStringLiteral("chart"));
        bar->setChartIcon(level == 2 ? DrillBar::ChartIcon::Pie : DrillBar::ChartIcon::Line);
        // Lines and areas take a list of named series, so the rows are wrapped in one; the pie
        // takes the rows as they are.
        ChartSeries series{shown, QStringLiteral("New clients")};
        if (level == 0)
            ChartBuilder::drawLines(chart, {series});
        else if (level == 1)
            ChartBuilder::drawAreas(chart, {series});
        else
            ChartBuilder::drawPie(chart, shown);
    }

    // Serves taps on the chart and on the list alike, as both pass the row. What a tap means
    // depends on the level on show, and a label that can't be read as a month or day starts no
    // request.
    void drill(const QVariant& item) {
        const QString label = ChartBuilder::field(item, QStringLiteral("Label")).toString();
        // Must come before takeMonthLabel() and takeDayLabel(), which change the date.
        dateBeforeTap = date;
        switch (frame->shownLevel()) {
        case 0:
            if (date.takeMonthLabel(label)) {
                bar->showMonth(date.monthIndex);
                frame->request(1);
            }
            break;
        case 1:
            if (date.takeDayLabel(label))
                frame->request(2);
            break;
        // The day level is the last one, so the row goes to another view and the frame isn't asked
        // for anything.
        default:
            navigator()->pushView(QStringLiteral("KindDetail"), item);
        }
    }
};
