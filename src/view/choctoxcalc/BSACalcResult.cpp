/*
 * Asks the service for the body surface area with the species and the weight in kilograms, then
 * shows the inputs and the four areas it answers.
 */
#include "view/choctoxcalc/BSACalcResult.h"

#include "helper/CalcNumber.h"

BSACalcResult::BSACalcResult(QWidget* parent)
    : CalcResultScreen(tr("Body Surface Area Result"), {"inputSpecies", "inputWeight"}, parent) {
    addResultLine();
}

void BSACalcResult::send() {
    call(QStringLiteral("GetBSA"), {inputText("species"), kgWeight()});
}

void BSACalcResult::showAnswer(const QStringList& positions) {
    showInputs({speciesLine(), weightLine()});
    // The answer is read by position: 0 Classic, 1 Hill, 2 Ettinger, 3 Average, each rounded to 3
    // decimals.
    const auto at = [&positions](int i) {
        return CalcNumber::round(CalcNumber::answerAt(positions, i), 3);
    };
    // Rounded before the test below, so 0.0004 becomes 0 and shows as dashes, like any value not
    // above 0.
    const double ettinger = at(2);
    showResult(QStringLiteral("Classic: ") + CalcNumber::text(at(0)) + QStringLiteral(" sq m\n") +
               QStringLiteral("Hill: ") + CalcNumber::text(at(1)) + QStringLiteral(" sq m\n") +
               (ettinger > 0 ? QStringLiteral("Ettinger: ") + CalcNumber::text(ettinger) +
                                   QStringLiteral(" sq m\n")
                             : QStringLiteral("Ettinger: -- sq m\n")) +
               QStringLiteral("Average: ") + CalcNumber::text(at(3)) + QStringLiteral(" sq m"));
}
