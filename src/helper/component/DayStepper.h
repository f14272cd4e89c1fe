#pragma once

#include <QDateTime>
#include <QWidget>

class QPushButton;

// The day bar of the day lists: previous day, the shown day (a tap opens the date chooser on
// today), next day and a calendar button (opens the chooser on the shown day). Every step or
// confirmed pick emits dayChosen; setDay from outside emits nothing.
class DayStepper : public QWidget {
    Q_OBJECT

public:
    explicit DayStepper(QWidget* parent = nullptr);

    QDateTime day() const { return m_day; }
    void setDay(const QDateTime& day);
    // The label's form of a day.
    static QString labelText(const QDateTime& day);

    QPushButton* btnPrevious() const { return m_btnPrevious; }
    QPushButton* btnNext() const { return m_btnNext; }
    QPushButton* lblDate() const { return m_lblDate; }
    QPushButton* btnCalendar() const { return m_btnCalendar; }

signals:
    void dayChosen(const QDateTime& day);

private:
    void step(int days);
    void choose(const QDateTime& openOn);

    QDateTime m_day;
    QPushButton* m_btnPrevious;
    QPushButton* m_lblDate;
    QPushButton* m_btnNext;
    QPushButton* m_btnCalendar;
};
