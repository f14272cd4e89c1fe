#include "view/choctoxcalc/TRANCalcResult.h"

#include "helper/CalcNumber.h"
#include "helper/alert/Alert.h"
#include "toolkit/PopUpCloseEvent.h"
#include "toolkit/ViewNavigator.h"

#include <QLabel>
#include <QPointer>

TRANCalcResult::TRANCalcResult(QWidget* parent)
    : CalcResultScreen(QStringLiteral("TRANSFUSION Result"), parent) {
    for (const char* name : {"inputSpecies", "inputWeight", "inputHCTa", "inputHCTt", "inputHCTd"})
        m_inputs << addLine(QLatin1String(name));
    m_resultText = addLine(QStringLiteral("resultText"));
}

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

void TRANCalcResult::readData(const QVariantMap& data) {
    m_data = data;
    m_kgWeight = kgWeight(data);
}

void TRANCalcResult::send() {
    call(QStringLiteral("GetTRAN"),
         {m_data.value(QStringLiteral("species")), m_kgWeight,
          m_data.value(QStringLiteral("HCTa")).toDouble(),
          m_data.value(QStringLiteral("HCTt")).toDouble(),
          m_data.value(QStringLiteral("HCTd")).toDouble()},
         [this](const QStringList& positions) { show(positions); });
}

void TRANCalcResult::show(const QStringList& positions) {
    const auto number = [this](const char* key) {
        return CalcNumber::text(m_data.value(QLatin1String(key)).toDouble());
    };
    const QString species = m_data.value(QStringLiteral("species")).toString();
    m_inputs[0]->setText(speciesLine(m_data));
    m_inputs[1]->setText(weightLine(m_data));
    m_inputs[2]->setText(QStringLiteral("Current hematocrit (HCTa): ") + number("HCTa") +
                         QStringLiteral(" %"));
    m_inputs[3]->setText(QStringLiteral("Desired (target) hematocrit (HCTt): ") + number("HCTt") +
                         QStringLiteral(" %"));
    m_inputs[4]->setText(QStringLiteral("Donor hematocrit (HCTd): ") + number("HCTd") +
                         QStringLiteral(" %"));
    const double transfer = CalcNumber::answerAt(positions, 1);
    finish();
    if (CalcNumber::round(transfer, 3) > 50 && species == QLatin1String("cat")) {
        QPointer<TRANCalcResult> self(this);
        Alert::show(
            catVolumeText(transfer), QStringLiteral("Error: Blood Volume > 50 ml"), Alert::OK,
            [self](toolkit::PopUpCloseEvent&) {
                if (self && self->navigator() && self->navigator()->activeView() == self)
                    self->navigator()->popView();
            },
            Alert::OK);
        return;
    }
    m_resultText->setText(
        QStringLiteral("Current volume of blood: ") +
        CalcNumber::rounded(CalcNumber::answerAt(positions, 0), 3) + QStringLiteral(" ml \n") +
        QStringLiteral("Transfer: ") + CalcNumber::rounded(transfer, 3) +
        QStringLiteral(" ml blood \n") + QStringLiteral("Min donor weight: ") +
        CalcNumber::rounded(CalcNumber::answerAt(positions, 2), 3) + QStringLiteral(" kg \n"));
}
