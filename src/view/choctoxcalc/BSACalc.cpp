/*
 * Collects species, weight and weight unit for the body surface area and passes them to the result
 * screen "BSACalcResult". The member initialisers build the form rows.
 */
#include "view/choctoxcalc/BSACalc.h"

#include "view/choctoxcalc/CalcChoices.h"

#include <QButtonGroup>
#include <QLineEdit>

BSACalc::BSACalc(QWidget* parent)
    : CalcInputScreen(tr("Body Surface Area"), QStringLiteral("BSACalcResult"), parent)
    , m_species(addChoices(QStringLiteral("speciesGroup"), tr("Species"), calcchoices::species()))
    , m_weight(addNumberField(QStringLiteral("weight_input"), tr("Body weight")))
    , m_weightUnits(addChoices(QStringLiteral("weightUnitGroup"), tr("Weight unit"),
                               calcchoices::weightUnits())) {}

// The weight goes on as typed with its unit beside it; nothing is converted here. A weight that is
// not a positive number is refused and no screen opens.
void BSACalc::calculate() {
    const std::optional<double> weight = numberOf(m_weight, true);
    if (!weight) {
        refuse(QStringLiteral("Please enter a valid weight."));
        return;
    }
    pushResult({{QStringLiteral("species"), valueOf(m_species)},
                {QStringLiteral("bodyWeight"), *weight},
                {QStringLiteral("weightUnits"), valueOf(m_weightUnits)}});
}
