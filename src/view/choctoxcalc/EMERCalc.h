#pragma once

#include "view/choctoxcalc/CalcInputScreen.h"

class CalcListFile;
class EmergencyDrugInput;
class QButtonGroup;
class QLineEdit;
class QVBoxLayout;

// Emergency drugs: one row per drug of the list, species and weight; Reset goes back to the
// list's values.
class EMERCalc : public CalcInputScreen {
    Q_OBJECT
public:
    explicit EMERCalc(QWidget* parent = nullptr);

protected:
    void calculate() override;
    void loadLists() override;

private:
    struct Drug {
        QString name;
        double conc = 0;
        double doseDog = 0;
        double doseCat = 0;
    };
    void showDrugs(const QList<QVariantMap>& entries);
    void speciesDoses();
    void reset();

    QButtonGroup* m_species;
    QLineEdit* m_weight;
    QButtonGroup* m_weightUnits;
    QWidget* m_rowsArea;
    QVBoxLayout* m_rowsLayout;
    QList<Drug> m_drugs;
    QList<EmergencyDrugInput*> m_rows;
    CalcListFile* m_file;
};
