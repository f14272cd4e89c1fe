#pragma once

#include "view/choctoxcalc/CalcInputScreen.h"

#include <QDate>

class DateSelectComponent;

// Heartworm test timing: the last negative and the positive test dates.
class HWCalc : public CalcInputScreen {
    Q_OBJECT
public:
    explicit HWCalc(QWidget* parent = nullptr);

    // The positive test is at least one calendar month after the negative one.
    static bool aMonthApart(const QDate& negative, const QDate& positive);

protected:
    void calculate() override;

private:
    DateSelectComponent* m_negDate;
    DateSelectComponent* m_posDate;
};
