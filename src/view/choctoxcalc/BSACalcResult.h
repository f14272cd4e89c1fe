#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

// Body surface area: four areas in square metres.
class BSACalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit BSACalcResult(QWidget* parent = nullptr);

protected:
    void send() override;
    void showAnswer(const QStringList& positions) override;
};
