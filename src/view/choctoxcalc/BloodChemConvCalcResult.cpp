#include "view/choctoxcalc/BloodChemConvCalcResult.h"

#include "helper/CalcNumber.h"
#include "helper/DisplayText.h"

#include <QLabel>

BloodChemConvCalcResult::BloodChemConvCalcResult(QWidget* parent)
    : CalcResultScreen(QStringLiteral("Blood Chem Conversions Result"), parent)
    , m_resultText(addLine(QStringLiteral("resultText"))) {}

void BloodChemConvCalcResult::readData(const QVariantMap& data) {
    m_data = data;
    m_convFactor = 1 / data.value(QStringLiteral("convFactor")).toDouble();
}

void BloodChemConvCalcResult::send() {
    call(QStringLiteral("BloodChemConversion"),
         {m_data.value(QStringLiteral("amount")).toDouble(), m_convFactor,
          m_data.value(QStringLiteral("toUS")).toBool()},
         [this](const QStringList& positions) { show(positions); });
}

void BloodChemConvCalcResult::show(const QStringList& positions) {
    const bool toUS = m_data.value(QStringLiteral("toUS")).toBool();
    const QString from =
        m_data.value(toUS ? QStringLiteral("unit2") : QStringLiteral("unit1")).toString();
    const QString to =
        m_data.value(toUS ? QStringLiteral("unit1") : QStringLiteral("unit2")).toString();
    m_resultText->setText(
        CalcNumber::text(m_data.value(QStringLiteral("amount")).toDouble()) + QLatin1Char(' ') +
        from + QStringLiteral(" of ") +
        DisplayText::of(m_data.value(QStringLiteral("analyte")), DisplayText::Breaks::Blanks) +
        QStringLiteral(" converts to ") +
        CalcNumber::rounded(CalcNumber::answerAt(positions, 0), 2) + QLatin1Char(' ') + to);
    finish();
}
