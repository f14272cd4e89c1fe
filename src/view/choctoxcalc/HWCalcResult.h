#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

#include <QDate>

class DateWindowSlider;
class QLabel;

// Heartworm test timing: the susceptibility window and the infection dates on the strip.
class HWCalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit HWCalcResult(QWidget* parent = nullptr);

    // A month/day/year date with the year in full; invalid otherwise.
    static QDate usDate(const QString& text);

protected:
    void readData() override;
    void send() override;
    void showAnswer(const QStringList& positions) override;

private:
    QDate m_negative;
    QDate m_positive;
    QLabel* m_resultWindow;
    QLabel* m_earlyDate;
    QLabel* m_lateDate;
    DateWindowSlider* m_winSlider;
};
