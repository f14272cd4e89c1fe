/*
 * Reads a recurrence rule once, in the constructor, into a frequency, an interval and limits, then
 * tests days against them one at a time. fallsWithin walks forward from the first day, asks
 * fallsOn whether the rule gives a day, and applies the count and the last day itself. fallsOn
 * knows neither limit and expects no day before the first.
 */
#include "services/SampleRecurrence.h"

#include <QHash>
#include <QStringList>

SampleRecurrence::SampleRecurrence(const QDate& first, const QString& rule, const QDate& expires)
    : m_first(first)
    , m_last(expires < first ? QDate() : expires) { // 01/01/0001: the servers' "no date"
    static const QHash<QString, int> weekdays{{"MO", 1}, {"TU", 2}, {"WE", 3}, {"TH", 4},
                                              {"FR", 5}, {"SA", 6}, {"SU", 7}};
    for (const QString& part : rule.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
        const QString value = part.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("FREQ"))
            m_frequency = value.toUpper();
        else if (key == QLatin1String("INTERVAL"))
            m_interval = qMax(1, value.toInt());
        else if (key == QLatin1String("COUNT"))
            m_count = qMax(0, value.toInt());
        else if (key == QLatin1String("BYMONTHDAY"))
            m_monthDay = value.toInt();
        else if (key == QLatin1String("BYDAY")) {
            // Names not in the table, such as 2MO, are passed over; with none left a weekly series
            // keeps the first day's weekday.
            for (const QString& day : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (weekdays.contains(day.trimmed().toUpper()))
                    m_weekdays << weekdays.value(day.trimmed().toUpper());
        } else if (key == QLatin1String("UNTIL")) {
            // Ten characters are read, so a time behind the date is dropped; the earlier of this
            // and the expiry wins.
            const QDate until = QDate::fromString(value.left(10), QStringLiteral("MM/dd/yyyy"));
            if (until.isValid() && (!m_last.isValid() || until < m_last))
                m_last = until;
        }
    }
}

bool SampleRecurrence::fallsOn(const QDate& day) const {
    const qint64 days = m_first.daysTo(day);
    if (days == 0)
        return true;
    if (m_frequency == QLatin1String("DAILY"))
        return days % m_interval == 0;
    if (m_frequency == QLatin1String("WEEKLY")) {
        // Weeks run from Monday, not from the first day: from a Wednesday, the Monday 5 days on
        // gives (5 + 2) / 7 = 1, the next week, which INTERVAL=2 leaves out.
        const qint64 week = (days + m_first.dayOfWeek() - 1) / 7;
        const bool weekday = m_weekdays.isEmpty() ? day.dayOfWeek() == m_first.dayOfWeek()
                                                  : m_weekdays.contains(day.dayOfWeek());
        return week % m_interval == 0 && weekday;
    }
    if (m_frequency == QLatin1String("MONTHLY")) {
        const int months = (day.year() - m_first.year()) * 12 + day.month() - m_first.month();
        // A month without that day is skipped: a series from January 31 has no day in April.
        return months % m_interval == 0 &&
               day.day() == (m_monthDay > 0 ? m_monthDay : m_first.day());
    }
    if (m_frequency == QLatin1String("YEARLY"))
        return (day.year() - m_first.year()) % m_interval == 0 && day.month() == m_first.month() &&
               day.day() == m_first.day();
    return false;
}

bool SampleRecurrence::fallsWithin(const QDate& from, const QDate& to) const {
    if (!m_first.isValid() || !from.isValid() || !to.isValid())
        return false;
    int counted = 0;
    // Walks the days from the first: a count is of the days the rule gives.
    for (QDate day = m_first; day <= to; day = day.addDays(1)) {
        if (m_last.isValid() && day > m_last)
            return false;
        if (!fallsOn(day))
            continue;
        // Days before the range count too: with COUNT=3 daily from the 1st, the 4th makes counted
        // 4 and ends the walk.
        if (m_count > 0 && ++counted > m_count)
            return false;
        if (day >= from)
            return true;
        if (m_first.daysTo(day) > 3660)
            return false;
    }
    return false;
}
