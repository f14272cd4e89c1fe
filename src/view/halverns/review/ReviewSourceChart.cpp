/*
 * Shows one set of figures as a chart or as a list, or the no-data notice, by switching view
 * states. The load begins in creationComplete; its started signal turns the loading strip on and
 * its failed signal turns it off. The joined rows are not taken here: whoever handles them must
 * call setLoading(false) before showMode, or the notice stays up. The figures are not stored here
 * either but read through hasRows, drawChart and listContent.
 */
#include "view/halverns/review/ReviewSourceChart.h"

#include "helper/chart/ChartPanel.h"
#include "helper/viewerbase/RetryButton.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/ScreenMargins.h"
#include "view/components/LoadingView.h"
#include "view/halverns/review/ReviewSourceLoad.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString Chart = QStringLiteral("chart");
const QString List = QStringLiteral("list");
const QString NoData = QStringLiteral("no_data");

QToolButton* modeButton(const QString& name, const QString& text, const QString& icon,
                        QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(QIcon(icon));
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}
} // namespace

ReviewSourceChart::ReviewSourceChart(int loads, int fields, const QString& chartIcon,
                                     QWidget* parent)
    : ViewBase(parent)
    , m_load(new ReviewSourceLoad(this, loads, fields, tr("Loading the review sites")))
    , m_btnChart(modeButton(QStringLiteral("btnChart"), tr("Chart"), chartIcon, this))
    , m_btnList(modeButton(QStringLiteral("btnList"), tr("List"),
                           QStringLiteral(":/skins/list.svg"), this))
    , m_loading(new LoadingView(this))
    , m_chart(new ChartPanel)
    , m_underChart(new QVBoxLayout)
    , m_chartArea(new QScrollArea(this))
    , m_listRows(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_noData(new QLabel(tr("There are no reviews to show."), this)) {
    // Agrees with the initial m_isChart and with the Chart state set below; the three must change
    // together.
    m_btnChart->setChecked(true);
    m_loading->setObjectName(QStringLiteral("LoadingView"));
    m_loading->hide();
    m_chart->setMinimumHeight(360);
    auto* chartContent = new QWidget;
    chartContent->setObjectName(QStringLiteral("chartContent"));
    auto* chartColumn = new QVBoxLayout(chartContent);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    // The panel was made without a parent; the layout gives it to chartContent, which the scroll
    // area owns after setWidget.
    chartColumn->addWidget(m_chart, 1);
    chartColumn->addLayout(m_underChart);
    // The member is declared as a plain QWidget; the cast holds because the initializer list
    // creates a QScrollArea.
    auto* scroll = static_cast<QScrollArea*>(m_chartArea);
    scroll->setObjectName(QStringLiteral("chartArea"));
    // The content fills the viewport and scrolls only when the chart's minimum height of 360 plus
    // the legend needs more room.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(chartContent);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setDataProvider(m_listRows);
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);

    QHBoxLayout* modes = toolkit::ScreenMargins::controlRow();
    modes->setContentsMargins(modes->contentsMargins().left(), 4, modes->contentsMargins().right(),
                              4);
    modes->addStretch(1);
    modes->addWidget(m_btnChart);
    modes->addWidget(m_btnList);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(modes);
    column->addWidget(m_loading);
    column->addWidget(m_load->retryButton());
    column->addWidget(m_chartArea, 1);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    states()->includeIn(m_chartArea, {Chart});
    states()->includeIn(m_list, {List});
    states()->includeIn(m_noData, {NoData});
    setCurrentState(Chart);

    connect(m_btnChart, &QToolButton::clicked, this, [this] { chooseMode(true); });
    connect(m_btnList, &QToolButton::clicked, this, [this] { chooseMode(false); });
    // Also when "Try again" loads anew.
    connect(m_load, &ReviewSourceLoad::started, this, [this] { setLoading(true); });
    // Only the strip goes away; the current state and any content already shown stay as they are.
    connect(m_load, &ReviewSourceLoad::failed, this, [this] { setLoading(false); });
}

void ReviewSourceChart::creationComplete() {
    m_load->execute();
}

void ReviewSourceChart::setLoading(bool loading) {
    m_isLoading = loading;
    m_loading->setVisible(loading);
}

void ReviewSourceChart::chooseMode(bool chart) {
    // Stored before showMode, so a choice made during a load is kept although the notice shows for
    // now.
    m_isChart = chart;
    showMode();
}

void ReviewSourceChart::showMode() {
    // A click toggles a checkable button, so clicking the mode already chosen would uncheck it;
    // setting both here keeps exactly one checked.
    m_btnChart->setChecked(m_isChart);
    m_btnList->setChecked(!m_isChart);
    // Checked before the mode, so drawChart and listContent are called only when there are figures
    // and no load is running.
    if (m_isLoading || !hasRows()) {
        setCurrentState(NoData);
        return;
    }
    if (m_isChart) {
        setCurrentState(Chart);
        drawChart();
        return;
    }
    setCurrentState(List);
    // The list is filled only when it is the chosen mode, so figures that change need another
    // showMode to reach it.
    m_listRows->setSource(listContent());
}
