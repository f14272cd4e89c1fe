#pragma once

#include "toolkit/View.h"

class QLabel;
class QPushButton;

// "Appointment Detail": one upcoming row; its client and patient names open the records.
// Data: the row. States "patient", "followup" and "boarding" (task rows, "Follow Up Detail").
class UpcomingDetailView : public toolkit::View {
    Q_OBJECT

public:
    explicit UpcomingDetailView(QWidget* parent = nullptr);

protected:
    void activate() override;

private:
    void openClient();
    void openPatient();

    QPushButton* m_btnClient;
    QPushButton* m_btnPatient;
    QLabel* m_lblDetails;
};
