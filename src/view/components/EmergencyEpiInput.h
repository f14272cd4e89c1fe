#pragma once

#include "view/components/EmergencyDrugInput.h"

class MultiSelectComponent;
namespace toolkit {
class ArrayCollection;
}

// The Epinephrine row: its strength chosen as "1:1000" (1 mg/ml) or "1:10000" (0.1 mg/ml); the
// concentration is always the strength shown.
class EmergencyEpiInput : public EmergencyDrugInput {
    Q_OBJECT
public:
    explicit EmergencyEpiInput(QWidget* parent = nullptr);

    double conc() const override;
    // Shows the strength whose value is `conc`; "1:1000" for any other value.
    void setConc(double conc) override;

private:
    MultiSelectComponent* m_chooser;
    toolkit::ArrayCollection* m_strengths;
};
