#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

class QLabel;

// Energy requirements: RER and MER, in kcal or kJ per day.
class RERCalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit RERCalcResult(QWidget* parent = nullptr);

protected:
    void readData(const QVariantMap& data) override;
    void send() override;

private:
    void show(const QStringList& positions);

    QVariantMap m_data;
    double m_kgWeight = 0;
    QLabel* m_inputSpecies;
    QLabel* m_inputWeight;
    QLabel* m_inputCondition;
    QLabel* m_resultText;
};
