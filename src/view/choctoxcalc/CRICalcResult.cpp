/*
 * Turns the inputs of the infusion into the units the service takes, sends them, and words the
 * answer. readData() fills the three converted members and send() passes them on, so it has to run
 * first. showAnswer() goes back to the raw inputs, which lets the user see the values and units as
 * entered beside the computed volumes.
 */
#include "view/choctoxcalc/CRICalcResult.h"

#include "helper/CalcNumber.h"
#include "helper/CodeWords.h"
#include "helper/Conversion.h"

CRICalcResult::CRICalcResult(QWidget* parent)
    : CalcResultScreen(tr("CRI Result"),
                       {"inputSpecies", "inputWeight", "inputTargetDose", "inputConcentration",
                        "inputMethod", "inputBagSize", "inputFluidRate"},
                       parent) {
    addResultLine();
}

// Dose and concentration are converted by the same formulas as in CRICalc::calculate(); a change
// to one side belongs in the other too, or the check there would judge different values from those
// sent.
void CRICalcResult::readData() {
    const Conversion conversion;
    const QString kg = QStringLiteral("kg");
    m_ugKgMinTargetDose = inputNumber("targetDose") *
                          conversion.weight(inputText("doseQuantityUnits"), QStringLiteral("ug")) /
                          conversion.weight(inputText("doseWeightUnits"), kg) /
                          conversion.time(inputText("doseTimeUnits"), QStringLiteral("min"));
    m_mgMlConcentration = inputNumber("concentration") *
                          conversion.weight(inputText("concQuantityUnits"), QStringLiteral("mg")) /
                          conversion.volume(inputText("concVolUnits"), QStringLiteral("ml"));
    // The input screen works per hour for its check, but here the rate is per day: 2 ml/kg/hr
    // becomes 2 / 1 / (1/24) = 48.
    m_mlKgHrFluidRate = inputNumber("fluidRate") /
                        conversion.weight(inputText("fluidRateWeightUnits"), kg) /
                        conversion.time(inputText("fluidRateTimeUnits"), QStringLiteral("day"));
}

void CRICalcResult::send() {
    // The arguments go by position, so their order matters. The bag size is in ml and the weight
    // in kilograms.
    call(QStringLiteral("CRI"), {inputText("method"), inputNumber("bagSize"), kgWeight(),
                                 m_ugKgMinTargetDose, m_mgMlConcentration, m_mlKgHrFluidRate});
}

void CRICalcResult::showAnswer(const QStringList& positions) {
    const QChar slash = QLatin1Char('/');
    const auto unitOf = [this](const char* key) { return CodeWords::unit(input(key)); };
    showInputs({speciesLine(), weightLine(),
                QStringLiteral("Target dose: ") + shownNumber("targetDose") + QLatin1Char(' ') +
                    unitOf("doseQuantityUnits") + slash + unitOf("doseWeightUnits") + slash +
                    unitOf("doseTimeUnits"),
                QStringLiteral("Concentration: ") + shownNumber("concentration") +
                    QLatin1Char(' ') + unitOf("concQuantityUnits") + slash + unitOf("concVolUnits"),
                QStringLiteral("Method: ") + inputText("method"),
                QStringLiteral("Bag size: ") + shownNumber("bagSize") + QStringLiteral(" ml"),
                QStringLiteral("Fluid rate: ") + shownNumber("fluidRate") + QStringLiteral(" ml/") +
                    unitOf("fluidRateWeightUnits") + slash + unitOf("fluidRateTimeUnits")});
    // By position the answer holds the drug volume in ml, the flow rate in ml per day and the
    // running time in days.
    const double v0 = CalcNumber::answerAt(positions, 0);
    const double v1 = CalcNumber::answerAt(positions, 1);
    const double v2 = CalcNumber::answerAt(positions, 2);
    // The daily flow is divided by 24 for the hourly figure: 480 ml/day shows as 20 ml/hr.
    QString text = QStringLiteral("Volume of drug to add: ") + CalcNumber::rounded(v0, 2) +
                   QStringLiteral(" ml\n") + QStringLiteral("Flow rate: ") +
                   CalcNumber::rounded(v1 / 24, 2) + QStringLiteral(" ml/hr (") +
                   CalcNumber::rounded(v1, 2) + QStringLiteral(" ml/day)\n");
    // The time is shown for the add method alone; 0.5 days reads as 12 hours.
    if (inputText("method") == QLatin1String("add"))
        text += QStringLiteral("Estimated time: ") + CalcNumber::rounded(v2 * 24, 2) +
                QStringLiteral(" hours (") + CalcNumber::rounded(v2, 2) + QStringLiteral(" days)");
    showResult(text);
}
