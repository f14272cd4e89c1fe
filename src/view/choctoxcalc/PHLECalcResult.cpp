#include "view/choctoxcalc/PHLECalcResult.h"

#include "helper/CalcNumber.h"

#include <QLabel>

PHLECalcResult::PHLECalcResult(QWidget* parent)
    : CalcResultScreen(QStringLiteral("PHLEBOTOMY Result"), parent) {
    for (const char* name : {"inputSpecies", "inputWeight", "inputHCTa", "inputHCTd"})
        m_inputs << addLine(QLatin1String(name));
    m_resultText = addLine(QStringLiteral("resultText"));
}

void PHLECalcResult::readData(const QVariantMap& data) {
    m_data = data;
    m_kgWeight = kgWeight(data);
}

void PHLECalcResult::send() {
    call(QStringLiteral("GetPHLE"),
         {m_data.value(QStringLiteral("species")), m_kgWeight,
          m_data.value(QStringLiteral("HCTa")).toDouble(),
          m_data.value(QStringLiteral("HCTd")).toDouble()},
         [this](const QStringList& positions) { show(positions); });
}

void PHLECalcResult::show(const QStringList& positions) {
    const auto number = [this](const char* key) {
        return CalcNumber::text(m_data.value(QLatin1String(key)).toDouble());
    };
    m_inputs[0]->setText(speciesLine(m_data));
    m_inputs[1]->setText(weightLine(m_data));
    m_inputs[2]->setText(QStringLiteral("Current hematocrit (HCTa): ") + number("HCTa") +
                         QStringLiteral(" %"));
    m_inputs[3]->setText(QStringLiteral("Desired hematocrit (HCTd): ") + number("HCTd") +
                         QStringLiteral(" %"));
    const QList<QPair<QString, QString>> lines = {
        {QStringLiteral("Current volume of blood: "), QStringLiteral(" ml ")},
        {QStringLiteral("Hematocrit difference: "), QStringLiteral(" % ")},
        {QStringLiteral("Percent of hematocrit to remove: "), QStringLiteral(" % ")},
        {QStringLiteral("Volume to remove: "), QStringLiteral(" ml ")},
    };
    QString text;
    for (int i = 0; i < lines.size(); ++i)
        text += lines[i].first + CalcNumber::rounded(CalcNumber::answerAt(positions, i), 3) +
                lines[i].second + QLatin1Char('\n');
    m_resultText->setText(text);
    finish();
}
