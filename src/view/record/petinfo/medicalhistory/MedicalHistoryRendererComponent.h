#pragma once

#include "view/record/petinfo/TickedRecordRow.h"

// One treatment record: date, description, code, doctor and status; a tap on the detail
// part bubbles "showDetailMedicalHistory" with the record.
class MedicalHistoryRendererComponent : public TickedRecordRow {
    Q_OBJECT

public:
    explicit MedicalHistoryRendererComponent(QWidget* parent = nullptr);

protected:
    void show(Record record) override;

private:
    QLabel* m_date;
    QLabel* m_description;
    QLabel* m_code;
    QLabel* m_doctor;
    QLabel* m_status;
};
