#pragma once

#include "view/choctoxcalc/CalcInputScreen.h"

class CalcListFile;
class MultiSelectComponent;
class QButtonGroup;
class QLineEdit;
namespace toolkit {
class ArrayCollection;
}

// Energy requirements: species, weight, energy unit and a condition from the dog or cat file.
class RERCalc : public CalcInputScreen {
    Q_OBJECT
public:
    explicit RERCalc(QWidget* parent = nullptr);

protected:
    void calculate() override;
    void loadLists() override;

private:
    void offerSpeciesList(bool selectFirst);

    QButtonGroup* m_species;
    QLineEdit* m_weight;
    QButtonGroup* m_weightUnits;
    QButtonGroup* m_energyUnits;
    MultiSelectComponent* m_conditionList;
    toolkit::ArrayCollection* m_conditionDOG;
    toolkit::ArrayCollection* m_conditionCAT;
    CalcListFile* m_dogFile;
    CalcListFile* m_catFile;
};
