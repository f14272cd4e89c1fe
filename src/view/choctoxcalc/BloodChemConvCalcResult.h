#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

class QLabel;

// Blood chemistry units: the converted amount.
class BloodChemConvCalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit BloodChemConvCalcResult(QWidget* parent = nullptr);

protected:
    void readData(const QVariantMap& data) override;
    void send() override;

private:
    void show(const QStringList& positions);

    QVariantMap m_data;
    double m_convFactor = 0; // the reciprocal of the list's factor
    QLabel* m_resultText;
};
