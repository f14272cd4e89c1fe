#pragma once

#include "view/halverns/report/ReportScreen.h"

// "Active Patient by Age": the hospital's active patients in a pie by age group; a tap on an
// age group shows the species within it, a tap on a species opens the list of those patients.
// The back button climbs from the species to the age groups from what is kept, then pops.
//
// The level moves when its answer arrives: until then the slices shown stay what a tap reads,
// and a tap while a level loads does nothing.
class ActivePatientByAge : public ReportScreen {
    Q_OBJECT

public:
    static constexpr int AGE_GROUPS = 1;
    static constexpr int SPECIES = 2;
    static constexpr int PATIENTS = 3;

    explicit ActivePatientByAge(QWidget* parent = nullptr);

    // 1: age groups, 2: species of one age group, 3: the patient list lies above.
    int level() const;
    QString selectedFilter() const { return m_selectedFilter; }
    QString selectedSpecies() const { return m_selectedSpecies; }

protected:
    strandkit::Task* fetch(int level) override;
    void drawLevel(int level, const QVariantList& rows) override;
    void drillAt(int level, const QVariant& item) override;
    void creationComplete() override;
    void activate() override;

private:
    QString m_selectedFilter = QStringLiteral("Unknown");
    QString m_requestedFilter = QStringLiteral("Unknown");
    QString m_selectedSpecies;
    bool m_detailOpen = false;
};
