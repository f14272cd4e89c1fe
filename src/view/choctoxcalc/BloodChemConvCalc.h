#pragma once

#include "view/choctoxcalc/CalcInputScreen.h"

class CalcListFile;
class MultiSelectComponent;
class QButtonGroup;
class QLineEdit;
namespace toolkit {
class ArrayCollection;
}

// Blood chemistry units: an amount of a listed analyte, from SI to US units or back.
class BloodChemConvCalc : public CalcInputScreen {
    Q_OBJECT
public:
    explicit BloodChemConvCalc(QWidget* parent = nullptr);

protected:
    void calculate() override;
    void loadLists() override;

private:
    void relabel();

    QButtonGroup* m_direction;
    QLineEdit* m_amount;
    MultiSelectComponent* m_bloodChemList;
    toolkit::ArrayCollection* m_bloodChemAC;
    CalcListFile* m_file;
};
