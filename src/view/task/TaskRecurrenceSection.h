#pragma once

#include "toolkit/ArrayCollection.h"
#include "view/task/TaskRecurrence.h"

#include <QDateTime>
#include <QWidget>

class ButtonBar;
class DateSelectComponent;
class MultiSelectComboBox;
class MultiSelectComponent;
class QLabel;
class QLineEdit;
class QRadioButton;
class TimePicker;

// The recurring part of the task form: frequency, interval, start day, start and end times,
// the weekdays (weekly) or the repeat-by choice (monthly), and how the series ends. The rows a
// frequency does not use are hidden.
class TaskRecurrenceSection : public QWidget {
    Q_OBJECT
public:
    explicit TaskRecurrenceSection(QWidget* parent = nullptr);

    int frequency() const;
    // The choices as the section holds them.
    TaskRecurrence recurrence() const;
    void setRecurrence(const TaskRecurrence& choice);
    // A new series: starting now, for an hour, ending on the same day a month on.
    void startAt(const QDateTime& now);
    // A stored series' first day and start time, and its end time; an invalid one stays.
    void setTimes(const QDateTime& start, const QDateTime& end);
    QDateTime startTime() const;
    QDateTime endTime() const;

signals:
    void frequencyChange();

private:
    void showFrequency();

    toolkit::ArrayCollection m_intervals;
    toolkit::ArrayCollection m_weekdays;
    ButtonBar* m_btFrequency;
    MultiSelectComponent* m_cmbInterval;
    QLabel* m_lblIntervalUnit;
    DateSelectComponent* m_dtStartsOn;
    TimePicker* m_txStart;
    TimePicker* m_txEnd;
    QLabel* m_weekdaysCaption;
    MultiSelectComboBox* m_cmbWeekdays;
    QLabel* m_repeatCaption;
    QWidget* m_repeatRow;
    QRadioButton* m_rbDayOfMonth;
    QRadioButton* m_rbDayOfWeek;
    QRadioButton* m_rbNever;
    QRadioButton* m_rbAfter;
    QRadioButton* m_rbOnDate;
    QLineEdit* m_txtCount;
    DateSelectComponent* m_dtUntil;
};
