#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

// Energy requirements: RER and MER, in kcal or kJ per day.
class RERCalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit RERCalcResult(QWidget* parent = nullptr);

protected:
    void send() override;
    void showAnswer(const QStringList& positions) override;
};
