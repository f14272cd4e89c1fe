/*
 * Asks the GetEMER service for one drug's volume at a time and then lists all the volumes with the
 * values they came from. readData unpacks the parallel lists, send asks for the drug at
 * m_drugIndex, and the answer's handler stores the result and calls send again. Once the names run
 * out, displayResults writes the columns and the volumes.
 */
#include "view/choctoxcalc/EMERCalcResult.h"

#include "helper/CalcNumber.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

EMERCalcResult::EMERCalcResult(QWidget* parent)
    : CalcResultScreen(tr("Emergency Drugs Result"), {"inputSpecies", "inputWeight"}, parent) {
    auto* columns = new QHBoxLayout;
    m_drugColumn = addLine(QStringLiteral("drugColumn"));
    m_concColumn = addLine(QStringLiteral("concColumn"));
    m_doseColumn = addLine(QStringLiteral("doseColumn"));
    // The labels are taken out of the screen's own layout before they join the row, so that one
    // layout alone places them side by side.
    for (QLabel* column : {m_drugColumn, m_concColumn, m_doseColumn}) {
        content()->removeWidget(column);
        columns->addWidget(column);
    }
    content()->addLayout(columns);
    addResultLine();
}

void EMERCalcResult::readData() {
    m_conc = input("conc").toList();
    m_dose = input("dose").toList();
    for (const QVariant& name : input("names").toList())
        m_names << name.toString();
    m_drugIndex = 0;
}

void EMERCalcResult::send() {
    // This ends the chain, and with no drugs at all it is reached on the first call, without
    // asking the service.
    if (m_drugIndex >= m_names.size()) {
        displayResults();
        return;
    }
    call(QStringLiteral("GetEMER"),
         {input("species"), kgWeight(), m_conc.value(m_drugIndex).toDouble(),
          m_dose.value(m_drugIndex).toDouble()},
         [this](const QStringList& positions) {
             // Storing the result and advancing the index happen together and only on an answer,
             // which keeps m_results[i] paired with m_names[i] even when a drug has to be asked
             // again.
             m_results.append(positions);
             ++m_drugIndex;
             send();
         });
}

void EMERCalcResult::displayResults() {
    showInputs({speciesLine(), weightLine()});
    QString drugs = QStringLiteral("DRUG \n"), conc = QStringLiteral("CONC (mg/ml) \n"),
            dose = QStringLiteral("DOSAGE (mg/kg) \n"), volumes;
    for (int i = 0; i < m_names.size(); ++i) {
        drugs += m_names[i] + QStringLiteral(" \n");
        conc += CalcNumber::text(m_conc.value(i).toDouble()) + QStringLiteral(" \n");
        dose += CalcNumber::text(m_dose.value(i).toDouble()) + QStringLiteral(" \n");
        // A result of more than one value is not one volume.
        const QStringList result = m_results.value(i);
        // An empty result, or a missing one, which value() returns as an empty list, also ends up
        // as NaN here.
        const double volume = result.size() == 1 ? CalcNumber::answerAt(result, 0) : qQNaN();
        volumes += m_names[i] + QStringLiteral(":  ") + CalcNumber::rounded(volume, 3) +
                   QStringLiteral(" ml\n");
    }
    m_drugColumn->setText(drugs);
    m_concColumn->setText(conc);
    m_doseColumn->setText(dose);
    showResult(volumes);
}
