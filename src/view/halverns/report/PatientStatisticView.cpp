/*
 * Shows two levels of category counts through the drill-down frame and a paged patient list
 * outside it. A tap on the first level stores the filter and requests the second; a tap on the
 * second stores its label and reloads the pager, whose loaded page switches the screen to the
 * list. The frame never learns of the patient list, so level() and stepBack() have to account for
 * it. The filter is also saved around each tap, so that a failed request can be undone and
 * repeated.
 */
#include "view/halverns/report/PatientStatisticView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "view/halverns/report/animalspecies/AnimalStaticSpeciesRenderer.h"
#include "vo/halverns/PaginationVo.h"
#include "vo/halverns/ReportParamVo.h"

#include <QVBoxLayout>

PatientStatisticView::PatientStatisticView(Member member, QWidget* parent)
    : ReportScreen(parent)
    , m_member(std::move(member))
    , m_patients(new PagedListController(this, detailList())) {
    setTitle(m_member.title);
    frame()->setTopLevel(FIRST_LEVEL);
    bar()->setPickersVisible(false);
    bar()->setChartIcon(DrillBar::ChartIcon::Pie);
    levelList()->setItemRendererFactory(
        ReportRowRenderer::factory(ReportRowRenderer::totalLine, true));
    detailList()->setObjectName(QStringLiteral("patientList"));
    detailList()->setItemRenderer<AnimalStaticSpeciesRenderer>();
    m_patients->setPageSize(PAGE_SIZE);
    // The arguments are built anew for each page, so a reload picks up the labels stored by the
    // latest taps.
    m_patients->setOperation(bindOperation(ServiceLocator::getInstance()->reportService,
                                           &ReportService::GetPatientListByStatisticParam),
                             [this](int page, int size) { return patientArguments(page, size); });
    m_patients->setFailureText(tr("Loading the patients"));
    column()->addWidget(m_patients->retryButton());
    // The list takes the screen only once a page has arrived; until then the second level stays
    // visible. The bar hidden here comes back in drawLevel().
    connect(m_patients, &PagedListController::pageLoaded, this, [this] {
        setCurrentState(QStringLiteral("detail"));
        bar()->hide();
    });
}

// The frame still reports the second level while the patients show, so the view state decides
// first.
int PatientStatisticView::level() const {
    return currentState() == QStringLiteral("detail") ? PATIENT_LEVEL : frame()->shownLevel();
}

void PatientStatisticView::creationComplete() {
    frame()->request(FIRST_LEVEL);
}

strandkit::Task* PatientStatisticView::fetch(int level) {
    if (level != FIRST_LEVEL && level != SECOND_LEVEL)
        return nullptr;
    ReportParamVo parameters;
    parameters.Level = level;
    parameters.Filter = QVariantList{m_selectedFilter};
    std::function<QVariant(const QVariant&)> marks;
    // The marks are written into the rows of the answer itself, which is then returned. This
    // relies on a Record sharing its fields with the variant it was taken from.
    if (m_member.marksRows)
        marks = [level](const QVariant& result) {
            for (const QVariant& row :
                 Record::from(result).value(QStringLiteral("Result")).toList())
                if (Record::isRecord(row))
                    Record::from(row).set(QStringLiteral("isParent"), level == FIRST_LEVEL);
            return result;
        };
    return call(m_member.levelOperation, {reportKey(), QVariant::fromValue(parameters)}, marks);
}

void PatientStatisticView::drawLevel(int, const QVariantList& rows) {
    bar()->show();
    showPieOrList(rows);
}

// The guard matters because the caller passes the frame's level, which is still 2 while the
// patient list is up.
void PatientStatisticView::drillAt(int level, const QVariant& item) {
    if (this->level() == PATIENT_LEVEL)
        return;
    const QString label = ChartBuilder::field(item, QStringLiteral("Label")).toString();
    if (level == FIRST_LEVEL) {
        m_selectedFilter = label;
        frame()->request(SECOND_LEVEL);
    } else if (level == SECOND_LEVEL) {
        m_selectedSpecies = label;
        m_patients->reload();
    }
}

QVariantList PatientStatisticView::patientArguments(int page, int pageSize) const {
    // value() gives an empty string for a missing index, so patientTexts may return fewer than
    // three texts.
    const QStringList texts = m_member.patientTexts(m_selectedFilter, m_selectedSpecies);
    PaginationVo paging;
    paging.PageIndex = page;
    paging.PageSize = pageSize;
    return {reportKey(), texts.value(0), texts.value(1), texts.value(2),
            QVariant::fromValue(paging)};
}

// Also true while a page is loading, so going back then cancels the load instead of leaving the
// level. The level is redrawn from the rows the frame kept, without a new request. Returning true
// stops ReportScreen::back() from taking the frame back as well.
bool PatientStatisticView::stepBack() {
    if (currentState() != QStringLiteral("detail") && !m_patients->isLoading())
        return false;
    // A page still out stays out of the level shown again.
    m_patients->abandon();
    drawLevel(frame()->shownLevel(), frame()->rows(frame()->shownLevel()));
    return true;
}

// If "Unknown" was in force and a tap on "Dog" fails, "Dog" moves to m_failedFilter and "Unknown"
// is current again, matching the level still on screen. A retry swaps "Dog" back in through
// restoreForRetry().
void PatientStatisticView::restoreAfterFailure() {
    m_failedFilter = m_selectedFilter;
    m_selectedFilter = m_filterBeforeTap;
}
