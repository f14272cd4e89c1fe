#pragma once

#include "view/choctoxcalc/HematocritCalcScreen.h"

class QLineEdit;

// Phlebotomy volume: species, weight, current and desired haematocrit, with two
// confirmations that are both asked when both apply.
class PHLECalc : public HematocritCalcScreen {
    Q_OBJECT
public:
    explicit PHLECalc(QWidget* parent = nullptr);

protected:
    void calculate() override;

private:
    // The confirmations from step `from` on; the result when none is left.
    void confirmFrom(int from, const QVariantMap& data);

    QLineEdit* m_HCTd;
};
