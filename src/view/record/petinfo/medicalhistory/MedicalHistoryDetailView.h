#pragma once

#include "helper/viewerbase/ViewBase.h"

class QLabel;

// One treatment record of the medical history: date, description, code, quantity and
// doctor, with its status. Hands nothing back.
class MedicalHistoryDetailView : public ViewBase {
    Q_OBJECT

public:
    explicit MedicalHistoryDetailView(QWidget* parent = nullptr);

protected:
    void creationComplete() override;

private:
    QLabel* m_date;
    QLabel* m_description;
    QLabel* m_code;
    QLabel* m_quantity;
    QLabel* m_doctor;
};
