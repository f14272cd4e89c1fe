/*
 * Draws a two-level chart, age groups and then species, and opens a separate screen for the
 * patients behind a species. A tap stores the wanted filter and requests the next level through
 * the frame; fetch() builds the call from that filter and drawLevel() adopts it once the rows are
 * there.
 */
#include "view/halverns/dailyoverview/activeage/ActivePatientByAge.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "vo/halverns/ReportParamVo.h"

ActivePatientByAge::ActivePatientByAge(QWidget* parent)
    : ReportScreen(parent) {
    setTitle(tr("Active Patient by Age"));
    setKeptAlive(true);
    frame()->setTopLevel(AGE_GROUPS);
    frame()->setSubject(tr("The age chart failed"));
    bar()->hide();
}

// The patient list is no level of the frame, so the flag has to override what the frame shows.
int ActivePatientByAge::level() const {
    return m_detailOpen ? PATIENTS : frame()->shownLevel();
}

void ActivePatientByAge::creationComplete() {
    frame()->request(AGE_GROUPS);
}

void ActivePatientByAge::activate() {
    ReportScreen::activate();
    // Back from the patient list: the species of the chosen age group show again.
    m_detailOpen = false;
}

strandkit::Task* ActivePatientByAge::fetch(int level) {
    // PATIENTS has no chart query here; the detail screen loads its own rows.
    if (level != AGE_GROUPS && level != SPECIES)
        return nullptr;
    ReportParamVo parameters;
    parameters.Level = level;
    parameters.Filter =
        QVariantList{level == AGE_GROUPS ? QStringLiteral("Unknown") : m_requestedFilter};
    return call(bindOperation(ServiceLocator::getInstance()->reportService,
                              &ReportService::GetPatientStatisticByAge),
                {reportKey(), QVariant::fromValue(parameters)});
}

void ActivePatientByAge::drawLevel(int level, const QVariantList& rows) {
    // Adopted only now, so that a species request that fails leaves the selected filter as it was.
    if (level == SPECIES)
        m_selectedFilter = m_requestedFilter;
    showPieOrList(rows);
}

void ActivePatientByAge::drillAt(int level, const QVariant& item) {
    // The flag also stops a second tap from opening the patient list twice; activate() clears it
    // on return.
    if (frame()->isLoading() || m_detailOpen)
        return;
    const QString label = ChartBuilder::field(item, QStringLiteral("Label")).toString();
    if (level == AGE_GROUPS) {
        m_requestedFilter = label;
        frame()->request(SPECIES);
    } else if (level == SPECIES) {
        m_selectedSpecies = label;
        m_detailOpen = true;
        openScreen(QStringLiteral("ActivePatientByAgeDetail"),
                   QVariantMap{{QStringLiteral("selectedSpecies"), m_selectedSpecies},
                               {QStringLiteral("selectedFilter"), m_selectedFilter}});
    }
}
