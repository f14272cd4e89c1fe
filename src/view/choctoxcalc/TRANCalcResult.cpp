/*
 * Requests a transfusion calculation and turns the three numbers of its answer, read by position,
 * into a result text. The inputs are shown first; then a cat's volume is checked against the 50 ml
 * ceiling, and above it an alert takes the place of the result.
 */
#include "view/choctoxcalc/TRANCalcResult.h"

#include "helper/CalcNumber.h"
#include "helper/alert/Alert.h"

TRANCalcResult::TRANCalcResult(QWidget* parent)
    : CalcResultScreen(tr("Transfusion Volume Result"),
                       {"inputSpecies", "inputWeight", "inputHCTa", "inputHCTt", "inputHCTd"},
                       parent) {
    addResultLine();
}

// The volume is given to two decimals here, while the ceiling check in showAnswer and the result
// text use three.
QString TRANCalcResult::catVolumeText(double transfer) {
    return QStringLiteral("Your calculation will result in a transfusion of ") +
           CalcNumber::rounded(transfer, 2) + QStringLiteral(" ml. \n\n  ") +
           QStringLiteral("We do not recommend transfusing more than 50 ml of whole blood in "
                          "cats at one time. ") +
           QStringLiteral("This can unacceptably reduce the donor's blood volume and overload "
                          "the patient. Please limit the transfusion ") +
           QStringLiteral("to the maximum recommended value of 50 ml. \r\n\n NOTE: If you are "
                          "using whole blood, you will be ") +
           QStringLiteral("transfusing 60 ml total (50 ml whole blood plus 10 ml anticoagulant "
                          "in the syringe).");
}

// The values go as a plain list without names, so their order matters: species, weight in
// kilograms, then current, target and donor hematocrit.
void TRANCalcResult::send() {
    call(QStringLiteral("GetTRAN"), {input("species"), kgWeight(), inputNumber("HCTa"),
                                     inputNumber("HCTt"), inputNumber("HCTd")});
}

void TRANCalcResult::showAnswer(const QStringList& positions) {
    showInputs(
        {speciesLine(), weightLine(),
         QStringLiteral("Current hematocrit (HCTa): ") + shownNumber("HCTa") + QStringLiteral(" %"),
         QStringLiteral("Desired (target) hematocrit (HCTt): ") + shownNumber("HCTt") +
             QStringLiteral(" %"),
         QStringLiteral("Donor hematocrit (HCTd): ") + shownNumber("HCTd") + QStringLiteral(" %")});
    const double transfer = CalcNumber::answerAt(positions, 1);
    // This comes before the branch so that the alert path, which returns early, gets it too.
    finish();
    // Rounding comes before the comparison, so 50.0004 counts as 50 and is shown, while 50.001
    // raises the alert. Other species have no ceiling here.
    if (CalcNumber::round(transfer, 3) > 50 && inputText("species") == QLatin1String("cat")) {
        Alert::showThenLeave(this, catVolumeText(transfer),
                             QStringLiteral("Error: Blood Volume > 50 ml"));
        return;
    }
    showResult(
        QStringLiteral("Current volume of blood: ") +
        CalcNumber::rounded(CalcNumber::answerAt(positions, 0), 3) + QStringLiteral(" ml \n") +
        QStringLiteral("Transfer: ") + CalcNumber::rounded(transfer, 3) +
        QStringLiteral(" ml blood \n") + QStringLiteral("Min donor weight: ") +
        CalcNumber::rounded(CalcNumber::answerAt(positions, 2), 3) + QStringLiteral(" kg \n"));
}
