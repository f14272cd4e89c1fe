#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

class ColorSlider;
class QLabel;

// Chocolate toxicity: doses per kilogram, the outcome, the dog of the dose's band and the
// marker on the colour bar.
class ChocToxCalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit ChocToxCalcResult(QWidget* parent = nullptr);

    // The band of a rounded total dose: 0 normal to 4 dead; -1 for a total that is no number.
    static int bandOf(double total);
    // The marker's position on the bar for a rounded total dose.
    static double markerPosition(double total);

protected:
    void send() override;
    void showAnswer(const QStringList& positions) override;

private:
    QLabel* m_resultTheo;
    QLabel* m_resultCaff;
    QLabel* m_resultMethyl;
    QLabel* m_resultOutcome;
    QList<QLabel*> m_dogs;
    ColorSlider* m_colorSlider;
};
