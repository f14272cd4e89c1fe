#pragma once

#include <QDate>
#include <QString>

// The days a task series falls on, from its first day and its rule ("FREQ=WEEKLY;INTERVAL=1;
// BYDAY=MO,TH;UNTIL=12/31/2027", COUNT, BYMONTHDAY), as the servers list a day's tasks: the
// first day always, then each day the rule gives, up to its count, its last day or the
// series' own expiry (an expiry before the first day, the servers' 01/01/0001, is none).
class SampleRecurrence {
public:
    SampleRecurrence(const QDate& first, const QString& rule, const QDate& expires = {});

    // Whether one of the series' days lies from `from` to `to`.
    bool fallsWithin(const QDate& from, const QDate& to) const;

private:
    bool fallsOn(const QDate& day) const;

    QDate m_first;
    QDate m_last;
    QString m_frequency;
    int m_interval = 1;
    int m_count = 0;
    QList<int> m_weekdays;
    int m_monthDay = 0;
};
