#pragma once

#include "view/choctoxcalc/CalcInputScreen.h"

class CalcListFile;
class MultiSelectComponent;
class QButtonGroup;
class QLineEdit;
namespace toolkit {
class ArrayCollection;
}

// Chocolate toxicity: the chocolate from the list (or a typed cocoa percentage), the dog's
// weight and the quantity eaten.
class ChocToxCalc : public CalcInputScreen {
    Q_OBJECT
public:
    explicit ChocToxCalc(QWidget* parent = nullptr);

    // The theobromine and caffeine figures of a typed cocoa percentage.
    static double chocTypeOf(double percent) { return 3.572677165 * percent - 0.107874016; }
    static double caffTypeOf(double percent) { return 0.427716535 * percent - 0.012598425; }

protected:
    void calculate() override;
    void loadLists() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chocolatePicked();

    MultiSelectComponent* m_supplyList;
    toolkit::ArrayCollection* m_chocolates;
    QWidget* m_otherGroup;
    QLineEdit* m_otherInput;
    QLineEdit* m_weight;
    QButtonGroup* m_weightUnits;
    QLineEdit* m_quantity;
    QButtonGroup* m_quantityUnits;
    CalcListFile* m_file;
};
