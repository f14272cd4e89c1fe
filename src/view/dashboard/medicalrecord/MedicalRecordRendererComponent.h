#pragma once

#include "view/dashboard/ReviewGroupRow.h"

class QLabel;
class QPushButton;
class QToolButton;

// The row of the medical record review lists: a patient group ("parent", drawn through its
// first record, with the arrow that asks for the group's detail) or one record ("child").
// Taps on the tick box and the names stop at the row.
class MedicalRecordRendererComponent : public ReviewGroupRow {
    Q_OBJECT

public:
    explicit MedicalRecordRendererComponent(QWidget* parent = nullptr);

    QString phone() const { return m_phone; }

protected:
    void showRow(const Record& row, const Record& item) override;

private:
    QString m_phone;
    QLabel* m_date;
    QLabel* m_note;
    QPushButton* m_lblTelp;
    QToolButton* m_btnGo;
};
