#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The recurrence choices of the task form and the rule text they make and read back:
// FREQ, INTERVAL, BYDAY (weekly only), BYMONTHDAY or BYWEEKNO (monthly only), COUNT or UNTIL,
// each part "KEY=value;" in that order.
struct TaskRecurrence {
    enum Frequency { Daily = 0, Weekly = 1, Monthly = 2 };
    enum RepeatBy { DayOfMonth = 0, DayOfWeek = 1 };
    enum Ends { Never = 0, AfterCount = 1, OnDate = 2 };

    int frequency = Daily;
    int interval = 1;     // 1 to 31; 0 while none is chosen
    QStringList weekdays; // day codes, in the week's order
    int repeatBy = DayOfMonth;
    QDate startsOn;
    int ends = Never;
    QString count;
    QDate until;

    // "SU" to "SA", Sunday first.
    static const QStringList& dayCodes();
    // The form of UNTIL's date: "MM/DD/YYYY".
    static QString untilText(const QDate& date);

    QString rule() const;
    // Takes the choices a stored rule names; the others stay.
    void read(const QString& rule);
};
