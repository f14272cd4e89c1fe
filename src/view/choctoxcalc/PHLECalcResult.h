#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

class QLabel;

// Phlebotomy volume: blood volume, haematocrit difference, percent and volume to remove.
class PHLECalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit PHLECalcResult(QWidget* parent = nullptr);

protected:
    void readData(const QVariantMap& data) override;
    void send() override;

private:
    void show(const QStringList& positions);

    QVariantMap m_data;
    double m_kgWeight = 0;
    QList<QLabel*> m_inputs;
    QLabel* m_resultText;
};
