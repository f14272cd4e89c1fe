/*
 * Sends the patient's weight in kilograms and both haematocrit values to the GetPHLE service and
 * prints the four numbers of its answer, each with a label and a unit.
 */
#include "view/choctoxcalc/PHLECalcResult.h"

#include "helper/CalcNumber.h"

PHLECalcResult::PHLECalcResult(QWidget* parent)
    : CalcResultScreen(tr("Phlebotomy Volume Result"),
                       {"inputSpecies", "inputWeight", "inputHCTa", "inputHCTd"}, parent) {
    addResultLine();
}

void PHLECalcResult::send() {
    call(QStringLiteral("GetPHLE"),
         {input("species"), kgWeight(), inputNumber("HCTa"), inputNumber("HCTd")});
}

void PHLECalcResult::showAnswer(const QStringList& positions) {
    showInputs(
        {speciesLine(), weightLine(),
         QStringLiteral("Current hematocrit (HCTa): ") + shownNumber("HCTa") + QStringLiteral(" %"),
         QStringLiteral("Desired hematocrit (HCTd): ") + shownNumber("HCTd") +
             QStringLiteral(" %")});
    // A row's place in this list is also the position read from the answer, so moving a row would
    // put its label on another value.
    const QList<QPair<QString, QString>> lines = {
        {QStringLiteral("Current volume of blood: "), QStringLiteral(" ml ")},
        {QStringLiteral("Hematocrit difference: "), QStringLiteral(" % ")},
        {QStringLiteral("Percent of hematocrit to remove: "), QStringLiteral(" % ")},
        {QStringLiteral("Volume to remove: "), QStringLiteral(" ml ")},
    };
    QString text;
    // The loop runs over the labels rather than the answer, so four lines are written whatever the
    // answer's length, and extra positions are ignored.
    for (int i = 0; i < lines.size(); ++i)
        text += lines[i].first + CalcNumber::rounded(CalcNumber::answerAt(positions, i), 3) +
                lines[i].second + QLatin1Char('\n');
    showResult(text);
}
