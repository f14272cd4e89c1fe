/*
 * Input side of the body surface area calculator; the declaration order of its fields is also the
 * order of its form rows.
 */
#pragma once

#include "view/choctoxcalc/CalcInputScreen.h"

class QButtonGroup;
class QLineEdit;

// Body surface area: species and weight.
class BSACalc : public CalcInputScreen {
    Q_OBJECT
public:
    explicit BSACalc(QWidget* parent = nullptr);

protected:
    void calculate() override;

private:
    QButtonGroup* m_species;
    QLineEdit* m_weight;
    QButtonGroup* m_weightUnits;
};
