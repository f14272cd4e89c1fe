#pragma once

#include "view/choctoxcalc/CalcInputScreen.h"

class QButtonGroup;
class QLineEdit;

// Phlebotomy volume: species, weight, current and desired haematocrit, with two
// confirmations that are both asked when both apply.
class PHLECalc : public CalcInputScreen {
    Q_OBJECT
public:
    explicit PHLECalc(QWidget* parent = nullptr);

protected:
    void calculate() override;

private:
    // The confirmations from step `from` on; the result when none is left.
    void confirmFrom(int from, const QVariantMap& data);

    QButtonGroup* m_species;
    QLineEdit* m_weight;
    QButtonGroup* m_weightUnits;
    QLineEdit* m_HCTa;
    QLineEdit* m_HCTd;
};
