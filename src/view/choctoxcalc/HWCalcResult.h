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
    void readData(const QVariantMap& data) override;
    void send() override;

private:
    void show(const QStringList& positions);

    QDate m_negative;
    QDate m_positive;
    QLabel* m_negTestDate;
    QLabel* m_posTestDate;
    QLabel* m_resultWindow;
    QLabel* m_earlyDate;
    QLabel* m_lateDate;
    DateWindowSlider* m_winSlider;
};
