#include "view/choctoxcalc/BSACalcResult.h"

#include "helper/CalcNumber.h"
#include "helper/Conversion.h"

#include <QLabel>

BSACalcResult::BSACalcResult(QWidget* parent)
    : CalcResultScreen(QStringLiteral("BSA Result"), parent)
    , m_inputSpecies(addLine(QStringLiteral("inputSpecies")))
    , m_inputWeight(addLine(QStringLiteral("inputWeight")))
    , m_resultText(addLine(QStringLiteral("resultText"))) {}

void BSACalcResult::readData(const QVariantMap& data) {
    m_species = data.value(QStringLiteral("species")).toString();
    m_bodyWeight = data.value(QStringLiteral("bodyWeight")).toDouble();
    m_weightUnits = data.value(QStringLiteral("weightUnits")).toString();
    m_kgWeight = m_bodyWeight * Conversion().weight(m_weightUnits, QStringLiteral("kg"));
}

void BSACalcResult::send() {
    call(QStringLiteral("GetBSA"), {m_species, m_kgWeight},
         [this](const QStringList& positions) { show(positions); });
}

void BSACalcResult::show(const QStringList& positions) {
    m_inputSpecies->setText(QStringLiteral("Species: ") + m_species);
    m_inputWeight->setText(QStringLiteral("Body weight: ") + CalcNumber::text(m_bodyWeight) +
                           QLatin1Char(' ') + m_weightUnits);
    const auto at = [&positions](int i) {
        return CalcNumber::round(CalcNumber::answerAt(positions, i), 3);
    };
    const double ettinger = at(2);
    m_resultText->setText(
        QStringLiteral("Classic: ") + CalcNumber::text(at(0)) + QStringLiteral(" sq m\n") +
        QStringLiteral("Hill: ") + CalcNumber::text(at(1)) + QStringLiteral(" sq m\n") +
        (ettinger > 0
             ? QStringLiteral("Ettinger: ") + CalcNumber::text(ettinger) + QStringLiteral(" sq m\n")
             : QStringLiteral("Ettinger: -- sq m\n")) +
        QStringLiteral("Average: ") + CalcNumber::text(at(3)) + QStringLiteral(" sq m"));
    finish();
}
