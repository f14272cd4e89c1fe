#pragma once

#include "view/choctoxcalc/HematocritCalcScreen.h"

class QLineEdit;

// Transfusion volume: species, weight, current, target and donor haematocrit; the species
// limit of the target, the checks after it and the low-donor confirmation.
class TRANCalc : public HematocritCalcScreen {
    Q_OBJECT
public:
    explicit TRANCalc(QWidget* parent = nullptr);

    double limit() const { return m_limit; }
    static QString targetWarning(const QString& species, double limit);

protected:
    void calculate() override;

private:
    // The checks after the target warning.
    void checkAfterTarget(const QVariantMap& data);

    QLineEdit* m_HCTt;
    QLineEdit* m_HCTd;
    double m_limit = 20;
};
