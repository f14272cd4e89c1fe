#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

// Phlebotomy volume: blood volume, haematocrit difference, percent and volume to remove.
class PHLECalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit PHLECalcResult(QWidget* parent = nullptr);

protected:
    void send() override;
    void showAnswer(const QStringList& positions) override;
};
