/*
 * Result side of the unit conversion: send() asks the service, showAnswer() words the reply with
 * its units.
 */
#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

// Blood chemistry units: the converted amount.
class BloodChemConvCalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit BloodChemConvCalcResult(QWidget* parent = nullptr);

protected:
    void send() override;
    void showAnswer(const QStringList& positions) override;
};
