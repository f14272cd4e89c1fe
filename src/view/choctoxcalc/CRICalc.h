#pragma once

#include "view/choctoxcalc/CalcInputScreen.h"

class MultiSelectComponent;
class QButtonGroup;
class QLineEdit;

// Constant-rate infusion: weight, target dose, concentration, method, bag and fluid rate with
// their units; a drug volume too large for the method is refused.
class CRICalc : public CalcInputScreen {
    Q_OBJECT
public:
    explicit CRICalc(QWidget* parent = nullptr);

    // The drug volume per hour over the fluid volume per hour.
    static double drugShare(double kgWeight, double ugKgMin, double mlKgHr, double mgMl) {
        return kgWeight * ugKgMin * 60 / (mlKgHr * kgWeight * mgMl * 1000);
    }
    static QString drugVolumeMessage();

protected:
    void calculate() override;

private:
    QButtonGroup* m_species;
    QLineEdit* m_weight;
    QButtonGroup* m_weightUnits;
    QLineEdit* m_targetDose;
    MultiSelectComponent* m_doseQuantityUnits;
    MultiSelectComponent* m_doseWeightUnits;
    MultiSelectComponent* m_doseTimeUnits;
    QLineEdit* m_concentration;
    MultiSelectComponent* m_concQuantityUnits;
    MultiSelectComponent* m_concVolUnits;
    MultiSelectComponent* m_method;
    MultiSelectComponent* m_bagSize;
    QLineEdit* m_otherBagSize;
    QLineEdit* m_fluidRate;
    MultiSelectComponent* m_fluidRateWeightUnits;
    MultiSelectComponent* m_fluidRateTimeUnits;
};
