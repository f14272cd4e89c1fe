#include "view/choctoxcalc/CRICalcResult.h"

#include "helper/CalcNumber.h"
#include "helper/Conversion.h"

#include <QLabel>

CRICalcResult::CRICalcResult(QWidget* parent)
    : CalcResultScreen(QStringLiteral("CRI Result"), parent) {
    for (const char* name : {"inputSpecies", "inputWeight", "inputTargetDose", "inputConcentration",
                             "inputMethod", "inputBagSize", "inputFluidRate"})
        m_inputs << addLine(QLatin1String(name));
    m_resultText = addLine(QStringLiteral("resultText"));
}

QString CRICalcResult::value(const char* key) const {
    return m_data.value(QLatin1String(key)).toString();
}

void CRICalcResult::readData(const QVariantMap& data) {
    m_data = data;
    const Conversion conversion;
    const QString kg = QStringLiteral("kg");
    const auto number = [&data](const char* key) {
        return data.value(QLatin1String(key)).toDouble();
    };
    m_kgWeight = kgWeight(data);
    m_ugKgMinTargetDose = number("targetDose") *
                          conversion.weight(value("doseQuantityUnits"), QStringLiteral("ug")) /
                          conversion.weight(value("doseWeightUnits"), kg) /
                          conversion.time(value("doseTimeUnits"), QStringLiteral("min"));
    m_mgMlConcentration = number("concentration") *
                          conversion.weight(value("concQuantityUnits"), QStringLiteral("mg")) /
                          conversion.volume(value("concVolUnits"), QStringLiteral("ml"));
    m_mlKgHrFluidRate = number("fluidRate") / conversion.weight(value("fluidRateWeightUnits"), kg) /
                        conversion.time(value("fluidRateTimeUnits"), QStringLiteral("day"));
}

void CRICalcResult::send() {
    call(QStringLiteral("CRI"),
         {value("method"), m_data.value(QStringLiteral("bagSize")).toDouble(), m_kgWeight,
          m_ugKgMinTargetDose, m_mgMlConcentration, m_mlKgHrFluidRate},
         [this](const QStringList& positions) { show(positions); });
}

void CRICalcResult::show(const QStringList& positions) {
    const auto number = [this](const char* key) {
        return CalcNumber::text(m_data.value(QLatin1String(key)).toDouble());
    };
    const QChar slash = QLatin1Char('/');
    m_inputs[0]->setText(speciesLine(m_data));
    m_inputs[1]->setText(weightLine(m_data));
    m_inputs[2]->setText(QStringLiteral("Target dose: ") + number("targetDose") + QLatin1Char(' ') +
                         value("doseQuantityUnits") + slash + value("doseWeightUnits") + slash +
                         value("doseTimeUnits"));
    m_inputs[3]->setText(QStringLiteral("Concentration: ") + number("concentration") +
                         QLatin1Char(' ') + value("concQuantityUnits") + slash +
                         value("concVolUnits"));
    m_inputs[4]->setText(QStringLiteral("Method: ") + value("method"));
    m_inputs[5]->setText(QStringLiteral("Bag size: ") + number("bagSize") + QStringLiteral(" ml"));
    m_inputs[6]->setText(QStringLiteral("Fluid rate: ") + number("fluidRate") +
                         QStringLiteral(" ml/") + value("fluidRateWeightUnits") + slash +
                         value("fluidRateTimeUnits"));
    const double v0 = CalcNumber::answerAt(positions, 0);
    const double v1 = CalcNumber::answerAt(positions, 1);
    const double v2 = CalcNumber::answerAt(positions, 2);
    QString text = QStringLiteral("Volume of drug to add: ") + CalcNumber::rounded(v0, 2) +
                   QStringLiteral(" ml\n") + QStringLiteral("Flow rate: ") +
                   CalcNumber::rounded(v1 / 24, 2) + QStringLiteral(" ml/hr (") +
                   CalcNumber::rounded(v1, 2) + QStringLiteral(" ml/day)\n");
    if (value("method") == QLatin1String("add"))
        text += QStringLiteral("Estimated time: ") + CalcNumber::rounded(v2 * 24, 2) +
                QStringLiteral(" hours (") + CalcNumber::rounded(v2, 2) + QStringLiteral(" days)");
    m_resultText->setText(text);
    finish();
}
