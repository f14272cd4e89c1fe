#pragma once

#include "view/choctoxcalc/CalcInputScreen.h"

#include <functional>

class QButtonGroup;
class QLineEdit;

// The blood-volume calculators: species, body weight and its unit, and the patient's current
// haematocrit, read and checked alike, then the calculator's own haematocrit fields.
class HematocritCalcScreen : public CalcInputScreen {
    Q_OBJECT

public:
    HematocritCalcScreen(const QString& title, const QString& resultScreen,
                         QWidget* parent = nullptr);

protected:
    // The shared fields' values, or nothing once their first failed check has been shown.
    std::optional<QVariantMap> readPatient();
    // A positive haematocrit of at most 100 %, or nothing once the failed check has been shown.
    std::optional<double> readHematocrit(QLineEdit* field, const QString& invalid,
                                         const QString& aboveHundred);
    // Asks; `go` runs on the answer `accept`, `otherwise` on any other, and neither once the
    // screen is gone.
    void confirm(const QString& text, const QString& title, quint32 buttons, quint32 accept,
                 const std::function<void()>& go, const std::function<void()>& otherwise = {});

    QButtonGroup* m_species;
    QLineEdit* m_weight;
    QButtonGroup* m_weightUnits;
    QLineEdit* m_HCTa;
};
