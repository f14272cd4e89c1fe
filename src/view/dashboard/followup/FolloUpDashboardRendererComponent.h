#pragma once

#include "view/dashboard/ReviewGroupRow.h"

class QLabel;
class QPushButton;

// The row of the follow-up lists: a patient group ("parent", drawn through its first
// follow-up with the doctor and phone) or one follow-up ("child"). Taps on the tick box and
// the names stop at the row; any other tap reaches the list.
class FolloUpDashboardRendererComponent : public ReviewGroupRow {
    Q_OBJECT

public:
    explicit FolloUpDashboardRendererComponent(QWidget* parent = nullptr);

protected:
    void showRow(const Record& row, const Record& item) override;

private:
    QLabel* m_due;
    QLabel* m_doctor;
    QPushButton* m_lblTelp;
};
