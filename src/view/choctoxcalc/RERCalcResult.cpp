#include "view/choctoxcalc/RERCalcResult.h"

#include "helper/CalcNumber.h"
#include "helper/Conversion.h"
#include "helper/DisplayText.h"

#include <QLabel>

RERCalcResult::RERCalcResult(QWidget* parent)
    : CalcResultScreen(QStringLiteral("Energy Result"), parent)
    , m_inputSpecies(addLine(QStringLiteral("inputSpecies")))
    , m_inputWeight(addLine(QStringLiteral("inputWeight")))
    , m_inputCondition(addLine(QStringLiteral("inputCondition")))
    , m_resultText(addLine(QStringLiteral("resultText"))) {}

void RERCalcResult::readData(const QVariantMap& data) {
    m_data = data;
    m_kgWeight = kgWeight(data);
}

void RERCalcResult::send() {
    call(QStringLiteral("GetRER"),
         {m_kgWeight, m_data.value(QStringLiteral("conditionMultiplier")).toDouble()},
         [this](const QStringList& positions) { show(positions); });
}

void RERCalcResult::show(const QStringList& positions) {
    const QString units = m_data.value(QStringLiteral("energyUnits")).toString();
    m_inputSpecies->setText(speciesLine(m_data));
    m_inputWeight->setText(weightLine(m_data));
    m_inputCondition->setText(
        QStringLiteral("Condition: ") +
        DisplayText::of(m_data.value(QStringLiteral("condition")), DisplayText::Breaks::Blanks));
    double rer = CalcNumber::answerAt(positions, 0);
    double mer = CalcNumber::answerAt(positions, 1);
    if (units == QLatin1String("kJ/day")) {
        const double factor = Conversion().energy(QStringLiteral("kcal"), QStringLiteral("kJ"));
        rer *= factor;
        mer *= factor;
    }
    m_resultText->setText(QStringLiteral("RER: ") + CalcNumber::rounded(rer, 2) + QLatin1Char(' ') +
                          units + QStringLiteral(" \nMER: ") + CalcNumber::rounded(mer, 2) +
                          QLatin1Char(' ') + units);
    finish();
}
