#pragma once

#include "toolkit/View.h"

class QLabel;
class QVBoxLayout;

// One visit: its date, doctor, status and problems, and the lines of its objective checks,
// assessments and plan, built once from the visit it was opened with. Hands back
// "noRefresh".
class SoapDetailView : public toolkit::View {
    Q_OBJECT

public:
    explicit SoapDetailView(QWidget* parent = nullptr);

    // The line of a plan entry: code, notes ("N/A" when none) and use, two blanks apart.
    static QString planLine(const QVariant& entry);
    // An entry's notes, "N/A" when they are null.
    static QString notesOf(const QVariant& entry);

protected:
    void creationComplete() override;

private:
    QWidget* addSection(const QString& name, const QString& heading, QVBoxLayout* column);

    QLabel* m_date;
    QLabel* m_doctor;
    QLabel* m_status;
    QLabel* m_problems;
    QWidget* m_objective;
    QWidget* m_assessment;
    QWidget* m_plan;
};
