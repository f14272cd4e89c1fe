#pragma once

#include "view/choctoxcalc/CalcResultScreen.h"

class QLabel;

// Body surface area: four areas in square metres.
class BSACalcResult : public CalcResultScreen {
    Q_OBJECT
public:
    explicit BSACalcResult(QWidget* parent = nullptr);

    double kgWeight() const { return m_kgWeight; }

protected:
    void readData(const QVariantMap& data) override;
    void send() override;

private:
    void show(const QStringList& positions);

    QString m_species;
    double m_bodyWeight = 0;
    QString m_weightUnits;
    double m_kgWeight = 0;
    QLabel* m_inputSpecies;
    QLabel* m_inputWeight;
    QLabel* m_resultText;
};
