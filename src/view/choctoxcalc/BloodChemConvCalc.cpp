/*
 * Takes an amount and an analyte and passes both, with the direction and the conversion factor, to
 * the result screen. The analytes come from a list file: loadLists() starts the load, its loaded
 * signal fills m_bloodChemAC, and relabel() then writes a label into each entry. The collection
 * feeds the chooser, so relabel() runs again whenever the user switches direction. A failed load
 * ends in listFailed() of the base class.
 */
#include "view/choctoxcalc/BloodChemConvCalc.h"

#include "helper/CalcListFile.h"
#include "helper/CalcNumber.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/RetryButton.h"
#include "platform/config/DeploymentSettings.h"
#include "toolkit/ArrayCollection.h"

#include <QButtonGroup>
#include <QLineEdit>

#include <cmath>

namespace {
// Must equal the value of the "SI to US" choice below, since the direction is told by comparing
// the two.
const QString SIUS = QStringLiteral("SIUS");
}

BloodChemConvCalc::BloodChemConvCalc(QWidget* parent)
    : CalcInputScreen(tr("Unit Conversion"), QStringLiteral("BloodChemConvCalcResult"), parent)
    , m_direction(addChoices(QStringLiteral("directionGroup"), tr("Convert"),
                             {{QStringLiteral("SIUS"), tr("SI to US"), QStringLiteral("SIUS")},
                              {QStringLiteral("USSI"), tr("US to SI"), QStringLiteral("USSI")}}))
    , m_amount(addNumberField(QStringLiteral("amount_input"), tr("Amount")))
    , m_bloodChemList(new MultiSelectComponent(this))
    , m_bloodChemAC(new toolkit::ArrayCollection(this))
    , m_file(new CalcListFile(this)) {
    m_bloodChemList->setObjectName(QStringLiteral("bloodChemList"));
    m_bloodChemList->setLabelField(QStringLiteral("label"));
    m_bloodChemList->setPrompt(tr("Choose an analyte"));
    m_bloodChemList->setDataProvider(m_bloodChemAC);
    addRow(tr("Analyte"), m_bloodChemList);
    // buttonClicked comes from the user's clicks only; a direction set by code with choose() does
    // not relabel the list.
    connect(m_direction, &QButtonGroup::buttonClicked, this, &BloodChemConvCalc::relabel);
    connect(m_file, &CalcListFile::failed, this, &BloodChemConvCalc::listFailed);
    connect(m_file, &CalcListFile::loaded, this, [this](const QList<QVariantMap>& entries) {
        QVariantList rows;
        for (const QVariantMap& entry : entries)
            rows << entry;
        m_bloodChemAC->setSource(rows);
        relabel();
    });
}

void BloodChemConvCalc::loadLists() {
    // Hides the button left from an earlier failure before the list is asked for again.
    retry()->hide();
    m_file->load(DeploymentSettings::AnalyteListAddress, QStringLiteral("bloodChemDrugs"));
}

// Rebuilds each label from the entry's name and units, so it can run any number of times. An entry
// X with unit1 mg/dl and unit2 mmol/l reads "X (mmol/l->mg/dl)" from SI to US and "X
// (mg/dl->mmol/l)" the other way.
void BloodChemConvCalc::relabel() {
    const bool toUS = valueOf(m_direction) == SIUS;
    QVariantList rows;
    for (const QVariant& row : m_bloodChemAC->toList()) {
        QVariantMap entry = row.toMap();
        const QString from =
            entry.value(toUS ? QStringLiteral("unit2") : QStringLiteral("unit1")).toString();
        const QString to =
            entry.value(toUS ? QStringLiteral("unit1") : QStringLiteral("unit2")).toString();
        entry.insert(QStringLiteral("label"), entry.value(QStringLiteral("name")).toString() +
                                                  QStringLiteral(" (") + from +
                                                  QStringLiteral("->") + to + QLatin1Char(')'));
        rows << entry;
    }
    // Noted before the rows are replaced and set again afterwards, so the user's analyte survives
    // a change of direction. The index still fits because the rows keep their order and number.
    const int chosen =
        m_bloodChemList->selectedItem().isValid() ? m_bloodChemList->selectedIndex() : -1;
    m_bloodChemAC->setSource(rows);
    if (chosen >= 0)
        m_bloodChemList->setSelectedIndex(chosen);
}

void BloodChemConvCalc::calculate() {
    const std::optional<double> amount = numberOf(m_amount);
    if (!amount) {
        refuse(QStringLiteral("Please enter a valid quantity."));
        return;
    }
    const QVariantMap entry = m_bloodChemList->selectedItem().toMap();
    if (entry.isEmpty()) {
        refuse(QStringLiteral("Please select an analyte."));
        return;
    }
    // The result screen divides 1 by this factor, so zero must not get through.
    const std::optional<double> factor =
        CalcNumber::parsePositive(entry.value(QStringLiteral("convFactor")).toString());
    if (!factor) {
        refuse(tr("The analyte's conversion factor in the list is not a number above 0."));
        return;
    }
    pushResult({{QStringLiteral("analyte"), entry.value(QStringLiteral("name")).toString()},
                {QStringLiteral("unit1"), entry.value(QStringLiteral("unit1")).toString()},
                {QStringLiteral("unit2"), entry.value(QStringLiteral("unit2")).toString()},
                {QStringLiteral("convFactor"), *factor},
                {QStringLiteral("toUS"), valueOf(m_direction) == SIUS},
                {QStringLiteral("amount"), *amount}});
}
