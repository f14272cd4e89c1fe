#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The app's one way of showing a day, a time of day, and both: "12/28/2026", "3:30 PM",
// "12/28/2026 3:30 PM". Server dates are read as DateUtils reads them; a text that reads as no
// date shows as sent, through the display text.
class ShownDate {
public:
    ShownDate() = delete;

    static QString day(const QDate& date);
    static QString day(const QDateTime& moment) { return day(moment.date()); }
    static QString time(const QTime& time);
    static QString time(const QDateTime& moment) { return time(moment.time()); }
    static QString dayAndTime(const QDateTime& moment);
    // A day headed by its weekday, where a list steps from day to day: "Mon 12/28/2026".
    static QString weekdayAndDay(const QDate& date);

    // A server's date value or text, shown in the app's form.
    static QString dayOf(const QVariant& serverDate);
    static QString timeOf(const QVariant& serverDate);
    static QString dayAndTimeOf(const QVariant& serverDate);
};
