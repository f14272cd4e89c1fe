#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

class QLabel;

// Constant-rate infusion: the drug volume to add, the flow rate and, for the add method, the
// time the bag lasts.
class CRICalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit CRICalcResult(QWidget* parent = nullptr);

protected:
    void readData(const QVariantMap& data) override;
    void send() override;

private:
    void show(const QStringList& positions);
    QString value(const char* key) const;

    QVariantMap m_data;
    double m_kgWeight = 0;
    double m_ugKgMinTargetDose = 0;
    double m_mgMlConcentration = 0;
    double m_mlKgHrFluidRate = 0; // per day, as the service takes it
    QList<QLabel*> m_inputs;
    QLabel* m_resultText;
};
