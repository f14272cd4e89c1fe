#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

class QLabel;

// Transfusion volume: blood volume, volume to transfuse, minimum donor weight; a cat's
// transfusion above 50 ml is refused with the reason.
class TRANCalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit TRANCalcResult(QWidget* parent = nullptr);

    static QString catVolumeText(double transfer);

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
