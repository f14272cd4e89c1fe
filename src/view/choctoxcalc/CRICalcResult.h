#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

// Constant-rate infusion: the drug volume to add, the flow rate and, for the add method, the
// time the bag lasts.
class CRICalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit CRICalcResult(QWidget* parent = nullptr);

protected:
    void readData() override;
    void send() override;
    void showAnswer(const QStringList& positions) override;

private:
    double m_ugKgMinTargetDose = 0;
    double m_mgMlConcentration = 0;
    double m_mlKgHrFluidRate = 0; // per day, as the service takes it
};
