/*
 * Sends the amount, the factor and the direction to the service and shows the answer as one
 * sentence. The factor was checked to be above 0 by the input screen, which the division in send()
 * relies on.
 */
#include "view/choctoxcalc/BloodChemConvCalcResult.h"

#include "helper/CalcNumber.h"
#include "helper/DisplayText.h"

BloodChemConvCalcResult::BloodChemConvCalcResult(QWidget* parent)
    : CalcResultScreen(tr("Unit Conversion Result"), {}, parent) {
    addResultLine();
}

// A list factor of 4, for example, goes out as 0.25.
void BloodChemConvCalcResult::send() {
    // The service takes the reciprocal of the list's factor.
    call(QStringLiteral("BloodChemConversion"),
         {inputNumber("amount"), 1 / inputNumber("convFactor"), input("toUS").toBool()});
}

void BloodChemConvCalcResult::showAnswer(const QStringList& positions) {
    const bool toUS = input("toUS").toBool();
    // unit1 is the US unit and unit2 the SI unit, the same reading as in the labels of the input
    // screen.
    const QString from = inputText(toUS ? "unit2" : "unit1");
    const QString to = inputText(toUS ? "unit1" : "unit2");
    showResult(shownNumber("amount") + QLatin1Char(' ') + from + QStringLiteral(" of ") +
               DisplayText::of(input("analyte"), DisplayText::Breaks::Blanks) +
               QStringLiteral(" converts to ") +
               CalcNumber::rounded(CalcNumber::answerAt(positions, 0), 2) + QLatin1Char(' ') + to);
}
