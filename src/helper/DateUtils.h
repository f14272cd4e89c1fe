/*
 * Offers the names, masks and functions through which callers work with dates, without any object
 * or changeable state. The unit, weekday and month constants are plain strings that serve as keys,
 * so a caller passes them back to the functions unchanged. Masks are short patterns of letters
 * that the three format functions check before use. A value normally enters through toDate, and
 * its validity should be checked there, since several functions answer an invalid date with 0 or
 * an empty text.
 */
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

// Static date library over local dates and times (the device's time zone).
class DateUtils {
public:
    DateUtils() = delete;

    // Keys of objDaysOfWeek, which numbers them from 0 for Sunday. They are compared exactly, so
    // their lower case matters.
    inline static const QString SUNDAY = QStringLiteral("sunday");
    inline static const QString MONDAY = QStringLiteral("monday");
    inline static const QString TUESDAY = QStringLiteral("tuesday");
    inline static const QString WEDNESDAY = QStringLiteral("wednesday");
    inline static const QString THURSDAY = QStringLiteral("thursday");
    inline static const QString FRIDAY = QStringLiteral("friday");
    inline static const QString SATURDAY = QStringLiteral("saturday");

    // Keys of objMonth, which numbers them from 0 for January, as fromFields counts its months.
    inline static const QString JANUARY = QStringLiteral("january");
    inline static const QString FEBRUARY = QStringLiteral("february");
    inline static const QString MARCH = QStringLiteral("march");
    inline static const QString APRIL = QStringLiteral("april");
    inline static const QString MAY = QStringLiteral("may");
    inline static const QString JUNE = QStringLiteral("june");
    inline static const QString JULY = QStringLiteral("july");
    inline static const QString AUGUST = QStringLiteral("august");
    inline static const QString SEPTEMBER = QStringLiteral("september");
    inline static const QString OCTOBER = QStringLiteral("october");
    inline static const QString NOVEMBER = QStringLiteral("november");
    inline static const QString DECEMBER = QStringLiteral("december");

    // Unit names for dateDiff and dateAdd, compared by their exact text. DAY_OF_MONTH is the unit
    // for counting or adding days.
    inline static const QString YEAR = QStringLiteral("fullYear");
    inline static const QString MONTH = QStringLiteral("month");
    inline static const QString WEEK = QStringLiteral("week");
    inline static const QString DAY_OF_MONTH = QStringLiteral("date");
    inline static const QString HOURS = QStringLiteral("hours");
    inline static const QString MINUTES = QStringLiteral("minutes");
    inline static const QString SECONDS = QStringLiteral("seconds");
    inline static const QString MILLISECONDS = QStringLiteral("milliseconds");
    // Neither dateDiff nor dateAdd knows this one as a unit: the first gives 0 and the second
    // leaves the date as it is.
    inline static const QString DAY_OF_WEEK = QStringLiteral("day");

    // Passed as the iteration to dayOfWeekIterationOfMonth for the last such weekday. Ordinary
    // iterations count from 1, so the value does not collide with them.
    static constexpr int LAST = -1;

    // For 5 March 2026 these four write "03/05/26", "Mar 5, 2026", "March 5, 2026" and "Thursday,
    // March 5, 2026".
    inline static const QString SHORT_DATE_MASK = QStringLiteral("MM/DD/YY");
    inline static const QString MEDIUM_DATE_MASK = QStringLiteral("MMM D, YYYY");
    inline static const QString LONG_DATE_MASK = QStringLiteral("MMMM D, YYYY");
    inline static const QString FULL_DATE_MASK = QStringLiteral("EEEE, MMMM D, YYYY");
    // Minutes are N because M is the month, and L is the 12-hour clock: 14:05:09 gives "2:05 PM"
    // here and "2:05:09 PM" with the medium mask.
    inline static const QString SHORT_TIME_MASK = QStringLiteral("L:NN A");
    inline static const QString MEDIUM_TIME_MASK = QStringLiteral("L:NN:SS A");
    inline static const QString LONG_TIME_MASK = QStringLiteral("L:NN:SS A TZD");

    // Differences and arithmetic.
    static qint64 dateDiff(const QString& unit, const QDateTime& from, const QDateTime& to);
    static QDateTime dateAdd(const QString& unit, qint64 amount, const QDateTime& date);

    // Calendar facts.
    static int dayOfWeek(const QDateTime& date);
    static int dayOfYear(const QDateTime& date);
    static int weekOfYear(const QDateTime& date);
    static int daysInMonth(const QDateTime& date);
    static int weeksInMonth(const QDateTime& date);
    static int daysInYear(const QDateTime& date);
    static bool isLeapYear(const QDateTime& date);
    // The result is the start of that day in local time; only the year and month of the date
    // passed in matter.
    static QDateTime dayOfWeekIterationOfMonth(int iteration, const QString& weekdayName,
                                               const QDateTime& date);
    static int totalDayOfWeekInMonth(const QString& weekdayName, const QDateTime& date);

    // Names and numbers.
    static QString dayOfWeekAsString(const QDateTime& date);
    static int dayOfWeekAsNumber(const QString& name);
    static QString monthAsString(const QDateTime& date);
    static int monthAsNumber(const QString& name);
    static int toFlexDayOfWeek(int day);
    static int toFlexMonth(int month);
    // The reference stays valid until the program ends, as the table is a static built on the
    // first call.
    static const QHash<QString, int>& objDaysOfWeek();
    static const QHash<QString, int>& objMonth();

    static bool isDate(const QString& text);

    static QString dateFormat(const QDateTime& date, const QString& mask = SHORT_DATE_MASK);
    static QString timeFormat(const QDateTime& date, const QString& mask = SHORT_TIME_MASK);
    // The default writes a four-digit year, while a mask that is refused falls back to
    // SHORT_DATE_MASK with its two digits.
    static QString dateTimeFormat(const QDateTime& date,
                                  const QString& mask = QStringLiteral("MM/DD/YYYY L:NN:SS A"));

    // Reads a date value or a date text (the month/day/year and year/month/day forms the servers
    // and this application write, ISO 8601, compact ISO and RFC 2822) as a local date-time; an
    // invalid date-time when it reads as none.
    static QDateTime toDate(const QVariant& value);
    // A local date-time from calendar fields that may run over, carried as a calendar does
    // (month counts from 0; day 0 is the last day of the month before).
    static QDateTime fromFields(qint64 year, qint64 month, qint64 day, qint64 hours = 0,
                                qint64 minutes = 0, qint64 seconds = 0, qint64 milliseconds = 0);
    // Local midnight of the date's calendar day.
    static QDateTime startOfDay(const QDateTime& date);

private:
    static qint64 wallClockDiff(const QDateTime& from, const QDateTime& to);
    // Does not check the mask: letters without a meaning come out as they stand, so masks from
    // callers go through the public format functions first.
    static QString formatMask(const QDateTime& date, const QString& mask);
};
