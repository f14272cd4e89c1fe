#pragma once

#include "toolkit/View.h"

class QLabel;
class QPushButton;

// "Unassociated Labwork Detail": the card of one unassociated lab test, with its result and
// the link of the result to a patient.
class UnassociatedLabDetail : public toolkit::View {
    Q_OBJECT

public:
    explicit UnassociatedLabDetail(QWidget* parent = nullptr);

protected:
    void activate() override;

private:
    QLabel* m_lblTestName;
    QLabel* m_lblPetName;
    QLabel* m_lblReceived;
    QLabel* m_lblTestDate;
    QLabel* m_lblStatus;
    QPushButton* m_btnViewResult;
    QPushButton* m_btnAssociate;
};
