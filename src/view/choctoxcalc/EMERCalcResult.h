#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

class QLabel;

// Emergency drugs: each drug's volume, asked one drug after another.
class EMERCalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit EMERCalcResult(QWidget* parent = nullptr);

protected:
    void readData() override;
    // Sends the current drug (again after a failure: the chain goes on from there).
    void send() override;

private:
    void displayResults();

    int m_drugIndex = 0;
    QVariantList m_conc;
    QVariantList m_dose;
    QStringList m_names;
    QList<QStringList> m_results;
    QLabel* m_drugColumn;
    QLabel* m_concColumn;
    QLabel* m_doseColumn;
};
