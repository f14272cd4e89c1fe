/*
 * Collects species, weight and a concentration and dose per drug, then hands them to the result
 * screen. loadLists starts the drug list loading, and its loaded signal runs showDrugs, which
 * builds the input rows and keeps the listed values beside them. A species click and Reset copy
 * listed values back into the rows, while calculate reads the rows themselves. m_rows and m_drugs
 * are parallel: index i is the same drug in both, and the other methods rely on that.
 */
#include "view/choctoxcalc/EMERCalc.h"

#include "helper/CalcListFile.h"
#include "helper/CalcNumber.h"
#include "helper/viewerbase/RetryButton.h"
#include "platform/config/DeploymentSettings.h"
#include "view/choctoxcalc/CalcChoices.h"
#include "view/components/EmergencyEpiInput.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

EMERCalc::EMERCalc(QWidget* parent)
    : CalcInputScreen(tr("Emergency Drugs"), QStringLiteral("EMERCalcResult"), parent)
    , m_species(addChoices(QStringLiteral("speciesGroup"), tr("Species"), calcchoices::species()))
    , m_weight(addNumberField(QStringLiteral("weight_input"), tr("Body weight")))
    , m_weightUnits(addChoices(QStringLiteral("weightUnitGroup"), tr("Weight unit"),
                               calcchoices::weightUnits()))
    , m_rowsArea(new QWidget(this))
    , m_rowsLayout(new QVBoxLayout(m_rowsArea))
    , m_file(new CalcListFile(this)) {
    m_rowsArea->setObjectName(QStringLiteral("drugRows"));
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    form()->addRow(m_rowsArea);
    auto* resetButton = new QPushButton(tr("Reset"), this);
    resetButton->setObjectName(QStringLiteral("btnReset"));
    form()->addRow(resetButton);
    connect(resetButton, &QPushButton::clicked, this, &EMERCalc::reset);
    connect(m_species, &QButtonGroup::buttonClicked, this, &EMERCalc::speciesDoses);
    connect(m_file, &CalcListFile::failed, this, &EMERCalc::listFailed);
    connect(m_file, &CalcListFile::loaded, this, &EMERCalc::showDrugs);
}

void EMERCalc::loadLists() {
    retry()->hide();
    m_file->load(DeploymentSettings::EmergencyDrugListAddress, QStringLiteral("drugs"));
}

void EMERCalc::showDrugs(const QList<QVariantMap>& entries) {
    // A list that loads again replaces the old rows. Deleting the widgets also takes them out of
    // the layout, and both lists are emptied together so that their indexes keep matching.
    qDeleteAll(m_rows);
    m_rows.clear();
    m_drugs.clear();
    // A missing or unreadable number becomes NaN, so that it is not mistaken for a listed zero.
    const auto number = [](const QVariantMap& entry, const char* key) {
        return CalcNumber::parse(entry.value(QLatin1String(key)).toString())
            .value_or(std::numeric_limits<double>::quiet_NaN());
    };
    for (const QVariantMap& entry : entries) {
        const Drug drug{entry.value(QStringLiteral("name")).toString(), number(entry, "conc"),
                        number(entry, "doseDog"), number(entry, "doseCat")};
        // The exact, case-sensitive name decides which kind of row is built; both kinds are
        // handled through EmergencyDrugInput from here on.
        EmergencyDrugInput* row = drug.name == QLatin1String("Epinephrine")
                                      ? new EmergencyEpiInput(m_rowsArea)
                                      : new EmergencyDrugInput(m_rowsArea);
        row->setObjectName(QStringLiteral("drug_%1").arg(m_rows.size()));
        row->setDrugName(drug.name);
        row->setConc(drug.conc);
        // The species may have been chosen before the list arrived, so the current choice is read
        // here. Any value other than cat takes the dog dose.
        row->setDose(valueOf(m_species) == QLatin1String("cat") ? drug.doseCat : drug.doseDog);
        m_rowsLayout->addWidget(row);
        m_rows << row;
        m_drugs << drug;
    }
}

// Replaces the dose in every row, including one the user has changed, because the listed doses
// differ by species. Concentrations are left as they are.
void EMERCalc::speciesDoses() {
    const bool cat = valueOf(m_species) == QLatin1String("cat");
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setDose(cat ? m_drugs[i].doseCat : m_drugs[i].doseDog);
}

void EMERCalc::reset() {
    m_weight->clear();
    choose(m_species, QStringLiteral("dog"));
    choose(m_weightUnits, QStringLiteral("kg"));
    // The dog doses match the species chosen just above. With no list loaded the loop does nothing
    // and only the shared fields are reset.
    for (int i = 0; i < m_rows.size(); ++i) {
        m_rows[i]->setConc(m_drugs[i].conc);
        m_rows[i]->setDose(m_drugs[i].doseDog);
    }
}

void EMERCalc::calculate() {
    const std::optional<double> weight = numberOf(m_weight, true);
    if (!weight) {
        refuse(QStringLiteral("Please enter a valid weight."));
        return;
    }
    // Without this check an empty list would skip the loop below and open a result with no drugs.
    if (m_rows.isEmpty()) {
        refuse(tr("The drug list has not been loaded."));
        return;
    }
    QVariantList conc, dose, names;
    // The three lists grow in step, so one index describes one drug on the result screen. The
    // first bad row ends the method before anything is pushed.
    for (EmergencyDrugInput* row : m_rows) {
        // Written as a negation so that NaN is refused along with zero and negative values; a test
        // for <= 0 would let NaN through.
        if (!(row->conc() > 0)) {
            refuse(QStringLiteral("Please enter a valid concentration for ") + row->drugName());
            return;
        }
        if (!(row->dose() > 0)) {
            refuse(QStringLiteral("Please enter a valid dosage for ") + row->drugName());
            return;
        }
        conc << row->conc();
        dose << row->dose();
        names << row->drugName();
    }
    pushResult({{QStringLiteral("species"), valueOf(m_species)},
                {QStringLiteral("bodyWeight"), *weight},
                {QStringLiteral("weightUnits"), valueOf(m_weightUnits)},
                {QStringLiteral("conc"), conc},
                {QStringLiteral("dose"), dose},
                {QStringLiteral("names"), names}});
}
