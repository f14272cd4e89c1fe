/*
 * Asks for the energy requirement of a weight in kilograms and a condition multiplier, then shows
 * the inputs and the two numbers of the answer in the unit the user chose.
 */
#include "view/choctoxcalc/RERCalcResult.h"

#include "helper/CalcNumber.h"
#include "helper/Conversion.h"
#include "helper/DisplayText.h"

RERCalcResult::RERCalcResult(QWidget* parent)
    : CalcResultScreen(tr("Energy Requirements Result"),
                       {"inputSpecies", "inputWeight", "inputCondition"}, parent) {
    addResultLine();
}

void RERCalcResult::send() {
    call(QStringLiteral("GetRER"), {kgWeight(), inputNumber("conditionMultiplier")});
}

void RERCalcResult::showAnswer(const QStringList& positions) {
    const QString units = inputText("energyUnits");
    showInputs({speciesLine(), weightLine(),
                QStringLiteral("Condition: ") +
                    DisplayText::of(input("condition"), DisplayText::Breaks::Blanks)});
    double rer = CalcNumber::answerAt(positions, 0);
    double mer = CalcNumber::answerAt(positions, 1);
    // The answer is taken as kcal per day, so only the exact text "kJ/day" converts it; with any
    // other unit text the numbers stay as they came.
    if (units == QLatin1String("kJ/day")) {
        const double factor = Conversion().energy(QStringLiteral("kcal"), QStringLiteral("kJ"));
        rer *= factor;
        mer *= factor;
    }
    showResult(QStringLiteral("RER: ") + CalcNumber::rounded(rer, 2) + QLatin1Char(' ') + units +
               QStringLiteral(" \nMER: ") + CalcNumber::rounded(mer, 2) + QLatin1Char(' ') + units);
}
