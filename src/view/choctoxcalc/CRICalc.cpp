/*
 * Collects the values of a constant-rate infusion and checks them before the result screen opens.
 * calculate() reads each number, brings them to common units, and works out with drugShare() how
 * much of the fluid volume the drug would take up. The chosen method sets how large that share may
 * be. The converted values serve this check alone: the result screen receives the numbers as typed
 * together with their unit keys and converts them itself.
 */
#include "view/choctoxcalc/CRICalc.h"

#include "helper/CalcNumber.h"
#include "helper/CodeWords.h"
#include "helper/Conversion.h"
#include "helper/component/MultiSelectComponent.h"
#include "toolkit/ArrayCollection.h"
#include "view/choctoxcalc/CalcChoices.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLineEdit>

#include <cmath>

namespace {
// The key is the value that calculate() hands to Conversion, while the user sees the wording of
// CodeWords. The first part, an object name, stays empty because addChooser() does not use it.
QList<CalcInputScreen::Choice> units(const QStringList& keys) {
    QList<CalcInputScreen::Choice> entries;
    for (const QString& key : keys)
        entries.append({QString(), CodeWords::unit(key), key});
    return entries;
}
} // namespace

// Each add call appends a form row, so the order of the calls is the order on screen. The last
// argument of addChooser() is the index chosen at the start: the dose starts in ug/kg/min, the
// concentration in mg/ml and the fluid rate in ml/kg/hr.
CRICalc::CRICalc(QWidget* parent)
    : CalcInputScreen(tr("CRI"), QStringLiteral("CRICalcResult"), parent) {
    m_species = addChoices(QStringLiteral("speciesGroup"), tr("Species"), calcchoices::species());
    m_weight = addNumberField(QStringLiteral("weight_input"), tr("Body weight"));
    m_weightUnits = addChoices(QStringLiteral("weightUnitGroup"), tr("Weight unit"),
                               calcchoices::weightUnits());
    m_targetDose = addNumberField(QStringLiteral("targetDose_input"), tr("Target dose"));
    m_doseQuantityUnits = addChooser(QStringLiteral("doseQuantityUnits_input"), tr("Dose per"),
                                     units({"ug", "mg", "gm"}), 0);
    m_doseWeightUnits = addChooser(QStringLiteral("doseWeightUnits_input"), tr("per weight"),
                                   units({"kg", "lb"}), 0);
    m_doseTimeUnits = addChooser(QStringLiteral("doseTimeUnits_input"), tr("per time"),
                                 units({"hr", "min", "day"}), 1);
    m_concentration = addNumberField(QStringLiteral("concentration_input"), tr("Concentration"));
    m_concQuantityUnits = addChooser(QStringLiteral("concQuantityUnits_input"),
                                     tr("Concentration of"), units({"ug", "mg", "gm"}), 1);
    m_concVolUnits = addChooser(QStringLiteral("concVolUnits_input"), tr("per volume"),
                                units({"ml", ".1L", "L"}), 0);
    m_method =
        addChooser(QStringLiteral("method_input"), tr("Method"),
                   {{QString(), QStringLiteral("Add to volume"), QStringLiteral("add")},
                    {QString(), QStringLiteral("Replace volume"), QStringLiteral("replace")}},
                   0);
    // The "other" entry carries the value 0, which calculate() takes as the sign to read the free
    // field instead.
    m_bagSize = addChooser(QStringLiteral("bagSize_input"), tr("Bag size"),
                           {{QString(), QStringLiteral("1000 ml"), QStringLiteral("1000")},
                            {QString(), QStringLiteral("500 ml"), QStringLiteral("500")},
                            {QString(), QStringLiteral("250 ml"), QStringLiteral("250")},
                            {QString(), QStringLiteral("100 ml"), QStringLiteral("100")},
                            {QString(), QStringLiteral("other"), QStringLiteral("0")}},
                           0);
    m_otherBagSize = addNumberField(QStringLiteral("otherBagSize_txt"), tr("Other bag size (ml)"));
    // Hidden at first because the chooser starts on 1000 ml.
    form()->setRowVisible(m_otherBagSize, false);
    // Compares the label, not the value, so a new wording of the "other" entry has to be changed
    // here as well.
    connect(m_bagSize, &MultiSelectComponent::selectedIndexChange, this, [this] {
        form()->setRowVisible(m_otherBagSize, chosenLabel(m_bagSize) == QLatin1String("other"));
    });
    m_fluidRate = addNumberField(QStringLiteral("fluidRate_input"), tr("Fluid rate (ml)"));
    m_fluidRateWeightUnits = addChooser(QStringLiteral("fluidRateWeightUnits_input"),
                                        tr("per weight"), units({"kg", "lb"}), 0);
    m_fluidRateTimeUnits = addChooser(QStringLiteral("fluidRateTimeUnits_input"), tr("per time"),
                                      units({"hr", "min", "day"}), 0);
}

QString CRICalc::drugVolumeMessage() {
    return QStringList{
        QStringLiteral("This drug volume is greater than 10% of the fluid volume. Do one of the "
                       "following:"),
        QStringLiteral(" 1) Use 'Replace volume not 'Add to volume "),
        QStringLiteral(" 2) Increase your fluid flow rate "),
        QStringLiteral(" 3) Decrease your target dose rate "),
        QStringLiteral(" 4) Increase the drug concentration")}
        .join(QLatin1Char('\n'));
}

// Checks run from the top and stop at the first bad input, so the user sees one message at a time.
// The form keeps its values after a refusal.
void CRICalc::calculate() {
    const std::optional<double> weight = numberOf(m_weight, true);
    if (!weight) {
        refuse(QStringLiteral("Please enter a valid weight."));
        return;
    }
    const std::optional<double> dose = numberOf(m_targetDose, true);
    if (!dose) {
        refuse(QStringLiteral("Please enter a valid target dose."));
        return;
    }
    const std::optional<double> concentration = numberOf(m_concentration, true);
    if (!concentration) {
        refuse(QStringLiteral("Please enter a valid concentration."));
        return;
    }
    const std::optional<double> fluidRate = numberOf(m_fluidRate, true);
    if (!fluidRate) {
        refuse(QStringLiteral("Please enter a valid fluid rate."));
        return;
    }
    // A listed size is used as it stands. With "other" the value 0 is below 1, so the size comes
    // from the free field and must be positive.
    std::optional<double> bagSize = CalcNumber::parse(chosenValue(m_bagSize));
    if (!bagSize || *bagSize < 1)
        bagSize = numberOf(m_otherBagSize, true);
    if (!bagSize) {
        refuse(tr("Please enter a valid bag size."));
        return;
    }
    const Conversion conversion;
    const QString kg = QStringLiteral("kg");
    const double w = *weight * conversion.weight(valueOf(m_weightUnits), kg);
    // Brought to ug per kg per minute: 1 mg/kg/hr becomes 1 * 1000 / 1 / 60, about 16.67. The
    // quantity unit multiplies, while the units under the slash divide.
    const double d = *dose *
                     conversion.weight(chosenValue(m_doseQuantityUnits), QStringLiteral("ug")) /
                     conversion.weight(chosenValue(m_doseWeightUnits), kg) /
                     conversion.time(chosenValue(m_doseTimeUnits), QStringLiteral("min"));
    // Brought to ml per kg per hour, as drugShare() expects: 48 ml/kg/day becomes 48 / 1 / 24 = 2.
    const double f = *fluidRate / conversion.weight(chosenValue(m_fluidRateWeightUnits), kg) /
                     conversion.time(chosenValue(m_fluidRateTimeUnits), QStringLiteral("hr"));
    // Brought to mg per ml: 1 gm per L becomes 1 * 1000 / 1000 = 1.
    const double c = *concentration *
                     conversion.weight(chosenValue(m_concQuantityUnits), QStringLiteral("mg")) /
                     conversion.volume(chosenValue(m_concVolUnits), QStringLiteral("ml"));
    // For 10 kg, 5 ug/kg/min, 2 ml/kg/hr and 10 mg/ml this is 10 * 5 * 60 / (2 * 10 * 10 * 1000) =
    // 0.015, or 1.5% of the fluid. The weight stands above and below the line, so it cancels out.
    const double share = drugShare(w, d, f, c);
    // Has to come before the limits: a NaN compares false with both of them and would pass as an
    // acceptable share.
    if (!std::isfinite(share)) {
        refuse(tr("The drug's share of the fluid cannot be worked out from these values."));
        return;
    }
    const QString method = chosenValue(m_method);
    // Adding allows up to 10%, with exactly 0.1 still accepted. At 5 ug/kg/min, 2 ml/kg/hr and 1
    // mg/ml the share is 0.15: refused here, but accepted for the replace method.
    if (share > 0.1 && method == QLatin1String("add")) {
        refuse(drugVolumeMessage());
        return;
    }
    // A share above 1 means more drug than fluid. At 50 ug/kg/min in the same example it is 1.5,
    // so replacing is refused too.
    if (share > 1 && method == QLatin1String("replace")) {
        refuse(QStringLiteral("Cannot replace with a volume greater than the bag can hold."));
        return;
    }
    // The result screen reads these entries by name, so a key renamed here must be renamed there.
    // The bag size is the final one, whether listed or typed.
    pushResult({{QStringLiteral("species"), valueOf(m_species)},
                {QStringLiteral("bodyWeight"), *weight},
                {QStringLiteral("weightUnits"), valueOf(m_weightUnits)},
                {QStringLiteral("targetDose"), *dose},
                {QStringLiteral("doseQuantityUnits"), chosenValue(m_doseQuantityUnits)},
                {QStringLiteral("doseWeightUnits"), chosenValue(m_doseWeightUnits)},
                {QStringLiteral("doseTimeUnits"), chosenValue(m_doseTimeUnits)},
                {QStringLiteral("concentration"), *concentration},
                {QStringLiteral("concQuantityUnits"), chosenValue(m_concQuantityUnits)},
                {QStringLiteral("concVolUnits"), chosenValue(m_concVolUnits)},
                {QStringLiteral("method"), method},
                {QStringLiteral("bagSize"), *bagSize},
                {QStringLiteral("fluidRate"), *fluidRate},
                {QStringLiteral("fluidRateWeightUnits"), chosenValue(m_fluidRateWeightUnits)},
                {QStringLiteral("fluidRateTimeUnits"), chosenValue(m_fluidRateTimeUnits)}});
}
