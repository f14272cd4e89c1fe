#pragma once

#include "view/record/petinfo/TickedRecordRow.h"

// One visit: date and doctor, its problems and assessments, the number of plan entries and
// its status. A tap outside the tick box reaches the list.
class SoapRendererComponent : public TickedRecordRow {
    Q_OBJECT

public:
    explicit SoapRendererComponent(QWidget* parent = nullptr);

    // The `Code` of each entry, joined with ", ".
    static QString codes(const QVariant& entries);

protected:
    void show(Record record) override;

private:
    QLabel* m_date;
    QLabel* m_problems;
    QLabel* m_assessments;
    QLabel* m_plan;
    QLabel* m_status;
};
