#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

// Transfusion volume: blood volume, volume to transfuse, minimum donor weight; a cat's
// transfusion above 50 ml is refused with the reason.
class TRANCalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit TRANCalcResult(QWidget* parent = nullptr);

    static QString catVolumeText(double transfer);

protected:
    void send() override;
    void showAnswer(const QStringList& positions) override;
};
