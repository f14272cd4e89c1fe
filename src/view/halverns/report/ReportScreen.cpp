/*
 * Holds what the drill-down reports share: the level frame, the bar, a chart, two lists, and the
 * loading and retry widgets. A tap goes through tapped() to the subclass's drillAt(), which
 * requests a level from the frame; the frame calls fetch(), and its answer comes back through
 * levelShown to drawLevel(). View states decide which of the chart and the lists is visible.
 * Failure handling depends on keepForFailure() running before a subclass changes its filter, so
 * that restoreAfterFailure() can put the old one back.
 */
#include "view/halverns/report/ReportScreen.h"

#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "toolkit/ActionBar.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/Event.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/LoadingView.h"
#include "view/halverns/report/ReportRowRenderer.h"

#include <QToolButton>
#include <QVBoxLayout>

ReportScreen::ReportScreen(QWidget* parent)
    : ViewBase(parent)
    , m_frame(new DrillDownFrame(this))
    , m_bar(new DrillBar(this))
    , m_chart(new ChartPanel(this))
    , m_rows(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_detailRows(new toolkit::ArrayCollection(this))
    , m_detail(new toolkit::ListView(this))
    , m_btnBack(toolkit::ActionBar::makeBackButton(this))
    , m_loading(new LoadingView(this))
    , m_retry(new RetryButton(this, [this] { retry(); }))
    , m_column(new QVBoxLayout(this)) {
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setDataProvider(m_rows);
    m_detail->setObjectName(QStringLiteral("detailList"));
    m_detail->setItemRendererFactory(
        ReportRowRenderer::factory(ReportRowRenderer::clientLines, false));
    m_detail->setDataProvider(m_detailRows);
    // A level or a detail without rows says so, as the chart does in its place.
    toolkit::EmptyNotice::attach(m_list, tr("No data"));
    toolkit::EmptyNotice::attach(m_detail, tr("No data"));
    setNavigationContent({m_btnBack});
    // Back first undoes a step within the report; only when there is none left does the button
    // leave the screen.
    connect(m_btnBack, &QToolButton::clicked, this, [this] {
        if (!back() && navigator())
            navigator()->popView();
    });
    // The event is stopped only if a step was undone; otherwise the key keeps its default effect.
    connect(this, &toolkit::View::backKeyPressed, this, [this](toolkit::Event& event) {
        if (back())
            event.preventDefault();
    });
    m_bar->setFrame(m_frame);

    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_bar);
    m_column->addWidget(m_loading);
    m_column->addWidget(m_retry);
    // The chart and both lists have the same stretch, so whichever one is visible gets the free
    // height.
    m_column->addWidget(m_chart, 1);
    m_column->addWidget(m_list, 1);
    m_column->addWidget(m_detail, 1);
    m_loading->hide();
    // State names are case-sensitive: "daylist" and "dayList" are two states, both showing the
    // list. A state that a subclass uses must be named in one of these three calls to bring up its
    // widget.
    states()->includeIn(m_chart, {QStringLiteral("chart"), QStringLiteral("dayPie")});
    states()->includeIn(m_list, {QStringLiteral("list"), QStringLiteral("daylist"),
                                 QStringLiteral("dayList"), QStringLiteral("day")});
    states()->includeIn(m_detail, {QStringLiteral("daydetail"), QStringLiteral("detail")});
    setCurrentState(QStringLiteral("chart"));

    // A report kept under other screens must not show one hospital's figures under another.
    auto* hospital = new HospitalSwitchGuard(
        this,
        [this] {
            m_rows->setSource({});
            m_detailRows->setSource({});
            ChartBuilder::clear(m_chart);
        },
        HospitalSwitchGuard::OnSwitch::Close);
    // Each request, whether from a tap, a picker or a retry, passes here, so an old retry button
    // disappears and the guard is stamped before the subclass builds its call.
    m_frame->setFetch([this, hospital](int level) {
        m_retry->hide();
        hospital->stamp();
        return fetch(level);
    });
    connect(m_frame, &DrillDownFrame::levelShown, this,
            [this](int level, const QVariantList& rows) {
                // The position must be saved before drawLevel() replaces the rows, and under the
                // level that was on screen, not the new one. If level 1 was scrolled to 300,
                // drilling to level 2 stores 300 and starts at 0; the step back to level 1
                // restores 300. A negative m_listLevel means there is no level to save for yet.
                if (m_listLevel >= 0)
                    m_listScroll[m_listLevel] = m_list->verticalScrollPosition();
                drawLevel(level, rows);
                // A new answer starts at the top; a back step or a change of mode finds the
                // list where the user left it.
                const bool again = m_frame->shownBy() != DrillDownFrame::ShownBy::Answer;
                m_list->setVerticalScrollPosition(again ? m_listScroll.value(level, 0) : 0);
                m_listLevel = level;
            });
    connect(m_frame, &DrillDownFrame::loadingChanged, m_loading, &QWidget::setVisible);
    // A failure without a text still restores the filter but shows no retry button.
    connect(m_frame, &DrillDownFrame::levelFailed, this, [this](int level, const QString& why) {
        // The level on screen stays, with what it was drawn for; "Try again" asks anew.
        m_failedLevel = level;
        restoreAfterFailure();
        if (!why.isEmpty())
            m_retry->show();
    });
    connect(m_chart, &ChartPanel::itemClicked, this,
            [this](int, const QVariant& item) { tapped(item); });
    connect(m_list, &toolkit::ListView::itemClicked, this, [this](int index, const QVariant& item) {
        if (index >= 0)
            tapped(item);
    });
}

// Read anew for each request, so the key is that of the hospital selected at that moment.
int ReportScreen::reportKey() const {
    return int(ModelLocator::getInstance()->HOSPITAL_KEY());
}

QString ReportScreen::unreadableText(const QString& label) {
    return tr("\"%1\" names no period of the report: nothing to open.").arg(label);
}

// Only prepares the invoker and returns it; nothing is started here. An empty converter is not
// set, so the result then goes without one.
strandkit::Task* ReportScreen::call(const strandkit::DelegateInvoker::Operation& operation,
                                    const QVariantList& arguments,
                                    const std::function<QVariant(const QVariant&)>& converter) {
    auto* invoker = new strandkit::DelegateInvoker(operation);
    if (converter)
        invoker->setResultConverter(converter);
    invoker->setArguments(arguments);
    return invoker;
}

// Only the visible form is filled, so a change between chart and list needs the rows passed in
// again.
void ReportScreen::showPieOrList(const QVariantList& rows) {
    if (m_frame->isChart()) {
        setCurrentState(QStringLiteral("chart"));
        ChartBuilder::drawPie(m_chart, rows, QStringLiteral("Total"), QStringLiteral("Label"),
                              &ReportScreen::pieLabelFunction);
        return;
    }
    setCurrentState(QStringLiteral("list"));
    m_rows->setSource(rows);
}

QString ReportScreen::pieLabelFunction(const QVariant& item, double percent) {
    return ChartBuilder::pieLabel(item, percent);
}

bool ReportScreen::shownForMode() const {
    return m_frame->shownBy() == DrillDownFrame::ShownBy::Mode;
}

// The order matters: drillAt() may overwrite the filter, and what was in force before the tap has
// to be saved first.
void ReportScreen::tapped(const QVariant& item) {
    keepForFailure();
    drillAt(m_frame->shownLevel(), item);
}

// The subclass goes first, because it may show something beyond the frame's levels, such as the
// patient list of PatientStatisticView. The frame steps back only if stepBack() returns false.
bool ReportScreen::back() {
    return stepBack() || m_frame->back();
}

// Saving comes before restoring. With "Unknown" on screen and "Dog" failed, "Unknown" is saved
// again and "Dog" becomes current for the request; a second failure can then return to "Unknown".
// The other way round, "Dog" would be saved and the level on screen would lose its filter.
void ReportScreen::retry() {
    keepForFailure();
    restoreForRetry();
    m_frame->request(m_failedLevel);
}
