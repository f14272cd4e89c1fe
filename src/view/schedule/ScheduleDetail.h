#pragma once

#include "toolkit/View.h"

class QLabel;
class QPushButton;
class QToolButton;

// "Appointment Detail" or "Boarding Detail": every value of one row of the schedule, with
// the client and patient names leading to their records. Closing hands back "noRefresh".
class ScheduleDetail : public toolkit::View {
    Q_OBJECT

public:
    explicit ScheduleDetail(QWidget* parent = nullptr);

    // A caption's value label by its object name ("lblDoctor", "lblNote", ...).
    QString valueText(const QString& objectName) const;

protected:
    void creationComplete() override;

private:
    void addValue(const QString& objectName, const QString& caption, const QString& value);
    void openClient();
    void openAnimal();

    QToolButton* m_btnBack;
    QPushButton* m_btnClient;
    QPushButton* m_btnAnimal;
    QWidget* m_values;
};
