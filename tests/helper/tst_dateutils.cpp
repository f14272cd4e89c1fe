/*
 * Pins down date arithmetic, calendar lookups, mask formatting and the reading of date texts.
 * Inputs and expected values are built in local time, so clock changes are part of what is tested.
 * Where a result depends on them, the expectation asks TimeZoneTest::zoneHasDst(), which lets the
 * same tables serve a zone with daylight saving and one without. Each _data slot declares the
 * columns that the slot of the same name fetches by name and type, so a change to a column has to
 * be made in both.
 */
#include "TimeZoneTestMain.h"

#include "helper/DateUtils.h"

#include <QTest>

namespace {
// The month counts from 1 here, as in QDate, while DateUtils numbers months from 0 in its name
// lookups. Leaving out the time gives midnight, and no zone is passed, so the result is in local
// time.
QDateTime local(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, mi, s, ms));
}
} // namespace

class TestDateUtils : public QObject {
    Q_OBJECT

private slots:
    void dateDiff_data();
    void dateDiff();
    void dateAdd_data();
    void dateAdd();
    void weekOfYear_data();
    void weekOfYear();
    void calendarFacts();
    void nthWeekdayOfMonth_data();
    void nthWeekdayOfMonth();
    void namesAndNumbers();
    void isDate_data();
    void isDate();
    void format_data();
    void format();
    void zoneDesignation();
    void readsDateTexts_data();
    void readsDateTexts();
};

void TestDateUtils::dateDiff_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<qint64>("expected");
    const QString day = DateUtils::DAY_OF_MONTH, month = DateUtils::MONTH, year = DateUtils::YEAR;
    // With daylight saving, 7 to 9 March lasts 47 real hours, and dividing those by 24 would give
    // 1. The expected 2 requires counting by calendar time, so that a short or long day still
    // counts as one.
    QTest::newRow("days over the spring change")
        << day << local(2026, 3, 7) << local(2026, 3, 9) << qint64(2);
    QTest::newRow("days over the autumn change")
        << day << local(2026, 10, 31) << local(2026, 11, 2) << qint64(2);
    // Hours follow the same rule: the day of the spring change counts as 24, although 23 pass on
    // the clock.
    QTest::newRow("hours over the spring change")
        << DateUtils::HOURS << local(2026, 3, 8) << local(2026, 3, 9) << qint64(24);
    // Half a day back is -0.5, and the result is rounded down to -1, not towards zero.
    QTest::newRow("half a day backwards")
        << day << local(2026, 3, 9, 12) << local(2026, 3, 9) << qint64(-1);
    // 4 to 17 March is 13 days, which holds one full span of seven. The number of calendar weeks
    // touched does not matter.
    QTest::newRow("weeks are 7-day spans")
        << DateUtils::WEEK << local(2026, 3, 4) << local(2026, 3, 17) << qint64(1);
    QTest::newRow("milliseconds") << DateUtils::MILLISECONDS << local(2026, 1, 1)
                                  << local(2026, 1, 1, 0, 0, 1, 5) << qint64(1005);
    // A month counts once the day of the month is reached. From 31 January, 28 February falls
    // short and gives 0; 3 March is two months on by number, less one because 3 is below 31, which
    // gives 1.
    QTest::newRow("months 31 Jan to 28 Feb")
        << month << local(2026, 1, 31) << local(2026, 2, 28) << qint64(0);
    QTest::newRow("months 31 Jan to 3 Mar")
        << month << local(2026, 1, 31) << local(2026, 3, 3) << qint64(1);
    // Two years less nine months is 24 - 9 = 15, and day 20 is past day 15, so none is taken off.
    // In the next row day 10 is before day 20, so 12 drops to 11.
    QTest::newRow("months over a year end")
        << month << local(2024, 11, 15) << local(2026, 2, 20) << qint64(15);
    QTest::newRow("months short of the day")
        << month << local(2025, 3, 20) << local(2026, 3, 10) << qint64(11);
    QTest::newRow("months back 20 Feb to 15 Jan")
        << month << local(2026, 2, 20) << local(2026, 1, 15) << qint64(-1);
    // An incomplete month backwards gives 0, so months are cut towards zero, unlike the half day
    // above that became -1.
    QTest::newRow("months back 20 Jan to 10 Jan")
        << month << local(2026, 1, 20) << local(2026, 1, 10) << qint64(0);
    // Just 15 hours short of a full month by the clock, yet the result is 1, because the time of
    // day plays no part.
    QTest::newRow("months ignore the hours")
        << month << local(2026, 1, 15, 18) << local(2026, 2, 15, 9) << qint64(1);
    QTest::newRow("years leap day to 28 Feb")
        << year << local(2024, 2, 29) << local(2025, 2, 28) << qint64(0);
    QTest::newRow("years leap day to 1 Mar")
        << year << local(2024, 2, 29) << local(2025, 3, 1) << qint64(1);
    // From June 2026 back to July 2024 is 23 months, which holds one full year.
    QTest::newRow("years backwards")
        << year << local(2026, 6, 1) << local(2024, 7, 1) << qint64(-1);
    // A unit that dateDiff does not handle gives 0 and no error.
    QTest::newRow("unknown unit") << DateUtils::DAY_OF_WEEK << local(2026, 1, 1)
                                  << local(2026, 2, 1) << qint64(0);
}

void TestDateUtils::dateDiff() {
    QFETCH(QString, unit);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(qint64, expected);
    QCOMPARE(DateUtils::dateDiff(unit, from, to), expected);
}

void TestDateUtils::dateAdd_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QDateTime>("expected");
    // Days beyond the end of the month run over into the next one. 31 February 2026 is three days
    // past the 28th, giving 3 March; in the leap year 2024 it is two past the 29th, giving 2
    // March.
    QTest::newRow("31 Jan plus a month")
        << DateUtils::MONTH << qint64(1) << local(2026, 1, 31) << local(2026, 3, 3);
    QTest::newRow("31 Jan plus a month in a leap year")
        << DateUtils::MONTH << qint64(1) << local(2024, 1, 31) << local(2024, 3, 2);
    // January less two months goes below the first month and has to borrow a year: November 2025.
    QTest::newRow("month backwards over a year end")
        << DateUtils::MONTH << qint64(-2) << local(2026, 1, 15) << local(2025, 11, 15);
    QTest::newRow("leap day plus a year")
        << DateUtils::YEAR << qint64(1) << local(2024, 2, 29) << local(2025, 3, 1);
    // Adding days moves the calendar date and keeps the wall-clock time, even where the day has 23
    // or 25 hours. Adding 24 hours instead would shift the result by an hour.
    QTest::newRow("day keeps the time over the spring change")
        << DateUtils::DAY_OF_MONTH << qint64(1) << local(2026, 3, 7, 10, 15)
        << local(2026, 3, 8, 10, 15);
    QTest::newRow("day keeps the time over the autumn change")
        << DateUtils::DAY_OF_MONTH << qint64(2) << local(2026, 10, 31, 23, 0)
        << local(2026, 11, 2, 23, 0);
    QTest::newRow("weeks") << DateUtils::WEEK << qint64(2) << local(2026, 12, 24)
                           << local(2027, 1, 7);
    QTest::newRow("minutes carry")
        << DateUtils::MINUTES << qint64(90) << local(2026, 12, 31, 23) << local(2027, 1, 1, 0, 30);
    // Hours are added as elapsed time, unlike days. From 0:30, two hours end at 3:30 when the
    // clock jumps from 2:00 to 3:00, and at 2:30 in a zone without the change.
    QTest::newRow("hours into the hour the clocks skip")
        << DateUtils::HOURS << qint64(2) << local(2026, 3, 8, 0, 30)
        << (TimeZoneTest::zoneHasDst() ? local(2026, 3, 8, 3, 30) : local(2026, 3, 8, 2, 30));
    // An unsupported unit returns the date unchanged.
    QTest::newRow("weekday is no unit")
        << DateUtils::DAY_OF_WEEK << qint64(3) << local(2026, 5, 5) << local(2026, 5, 5);
}

void TestDateUtils::dateAdd() {
    QFETCH(QString, unit);
    QFETCH(qint64, amount);
    QFETCH(QDateTime, date);
    QFETCH(QDateTime, expected);
    QCOMPARE(DateUtils::dateAdd(unit, amount, date), expected);
}

void TestDateUtils::weekOfYear_data() {
    // The expected numbers follow ISO weeks: Monday to Sunday, each belonging to the year that
    // holds its Thursday. So 29 December 2025 is already in week 1, while 3 January 2027 is still
    // in week 53. Sunday 4 January 2026 closes week 1 and Monday the 5th opens week 2.
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<int>("week");
    QTest::newRow("1 Jan 2021, a Friday") << local(2021, 1, 1) << 53;
    QTest::newRow("29 Dec 2025, a Monday") << local(2025, 12, 29) << 1;
    QTest::newRow("31 Dec 2026, a Thursday") << local(2026, 12, 31) << 53;
    QTest::newRow("4 Jan 2026") << local(2026, 1, 4) << 1;
    QTest::newRow("5 Jan 2026") << local(2026, 1, 5) << 2;
    QTest::newRow("30 Dec 2024, a Monday") << local(2024, 12, 30) << 1;
    QTest::newRow("3 Jan 2027, a Sunday") << local(2027, 1, 3) << 53;
    // Times late in a Sunday guard against rounding that would push the day into the following
    // week.
    QTest::newRow("Sunday 31 Dec 2023 in the morning") << local(2023, 12, 31, 10) << 52;
    QTest::newRow("Sunday 28 Dec 2025 late") << local(2025, 12, 28, 23, 30) << 52;
    QTest::newRow("week of the spring change") << local(2026, 3, 8, 12) << 10;
}

void TestDateUtils::weekOfYear() {
    QFETCH(QDateTime, date);
    QFETCH(int, week);
    QCOMPARE(DateUtils::weekOfYear(date), week);
}

void TestDateUtils::calendarFacts() {
    // Weekdays are numbered from Sunday = 0 to Saturday = 6, and a minute before midnight still
    // belongs to the old day.
    QCOMPARE(DateUtils::dayOfWeek(local(2026, 3, 8)), 0);
    QCOMPARE(DateUtils::dayOfWeek(local(2026, 3, 7, 23, 59)), 6);
    QCOMPARE(DateUtils::dayOfYear(local(2026, 1, 1, 12)), 1);
    QCOMPARE(DateUtils::dayOfYear(local(2024, 12, 31, 23)), 366);
    // 31 + 28 + 9 = 68. The spring change falls the day before, so elapsed hours divided by 24 and
    // rounded down would come out one short.
    QCOMPARE(DateUtils::dayOfYear(local(2026, 3, 9)), 68);
    QCOMPARE(DateUtils::daysInMonth(local(2025, 12, 3)), 31);
    QCOMPARE(DateUtils::daysInMonth(local(2024, 2, 10)), 29);
    QCOMPARE(DateUtils::daysInMonth(local(2026, 2, 10)), 28);
    // Counts the Sunday-first calendar rows a month occupies. February 2026 starts on a Sunday and
    // fills exactly four. May starts on a Friday, so five blank days plus 31 make 36 cells, or six
    // rows. March also starts on a Sunday, and its 31 days need five.
    QCOMPARE(DateUtils::weeksInMonth(local(2026, 2, 10)), 4);
    QCOMPARE(DateUtils::weeksInMonth(local(2026, 5, 10)), 6);
    QCOMPARE(DateUtils::weeksInMonth(local(2026, 3, 10)), 5);
    QCOMPARE(DateUtils::daysInYear(local(2024, 6, 1)), 366);
    QCOMPARE(DateUtils::daysInYear(local(2026, 6, 1)), 365);
    // A century year is a leap year when 400 divides it: 2000 is, 2100 is not.
    QVERIFY(DateUtils::isLeapYear(local(2000, 1, 1)));
    QVERIFY(!DateUtils::isLeapYear(local(2100, 1, 1)));
    // Fridays fall on 1, 8, 15, 22 and 29 May, which makes five. A 28-day February holds each
    // weekday four times.
    QCOMPARE(DateUtils::totalDayOfWeekInMonth(DateUtils::FRIDAY, local(2026, 5, 20)), 5);
    QCOMPARE(DateUtils::totalDayOfWeekInMonth(DateUtils::MONDAY, local(2026, 2, 20)), 4);
}

void TestDateUtils::nthWeekdayOfMonth_data() {
    QTest::addColumn<int>("iteration");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QDateTime>("expected");
    // May 2026 begins on a Friday and holds five Fridays.
    QTest::newRow("first") << 1 << DateUtils::FRIDAY << local(2026, 5, 1);
    QTest::newRow("second") << 2 << DateUtils::FRIDAY << local(2026, 5, 8);
    // The fifth Friday is 1 + 4 * 7 = 29. Asking for a sixth gives the same date instead of
    // running into June.
    QTest::newRow("last is the fifth")
        << DateUtils::LAST << DateUtils::FRIDAY << local(2026, 5, 29);
    QTest::newRow("sixth gives the last") << 6 << DateUtils::FRIDAY << local(2026, 5, 29);
    // The month begins the day after a Thursday, so the first one comes six days later, on the
    // 7th.
    QTest::newRow("first Thursday") << 1 << DateUtils::THURSDAY << local(2026, 5, 7);
}

void TestDateUtils::nthWeekdayOfMonth() {
    QFETCH(int, iteration);
    QFETCH(QString, weekday);
    QFETCH(QDateTime, expected);
    // The reference moment is in the middle of the month at 15:00, while the expected values are
    // midnights: the month is taken from it, and its day and time are dropped.
    QCOMPARE(DateUtils::dayOfWeekIterationOfMonth(iteration, weekday, local(2026, 5, 17, 15)),
             expected);
}

void TestDateUtils::namesAndNumbers() {
    QCOMPARE(DateUtils::dayOfWeekAsString(local(2026, 3, 9)), QStringLiteral("Monday"));
    QCOMPARE(DateUtils::monthAsString(local(2026, 3, 9)), QStringLiteral("March"));
    QCOMPARE(DateUtils::dayOfWeekAsNumber("sunday"), 0);
    QCOMPARE(DateUtils::dayOfWeekAsNumber("saturday"), 6);
    // The lookup is case sensitive and knows the full lower-case names; anything else gives -1, so
    // callers have to check before using the number.
    QCOMPARE(DateUtils::dayOfWeekAsNumber("Sunday"), -1);
    QCOMPARE(DateUtils::monthAsNumber("december"), 11);
    QCOMPARE(DateUtils::monthAsNumber("Dec"), -1);
    // Turns numbers counted from 1 into numbers counted from 0. Values out of range, such as
    // weekday 8 or month 0, give 0, which cannot be told apart from a genuine first entry.
    QCOMPARE(DateUtils::toFlexDayOfWeek(1), 0);
    QCOMPARE(DateUtils::toFlexDayOfWeek(7), 6);
    QCOMPARE(DateUtils::toFlexDayOfWeek(8), 0);
    QCOMPARE(DateUtils::toFlexMonth(12), 11);
    QCOMPARE(DateUtils::toFlexMonth(0), 0);
    QCOMPARE(DateUtils::objDaysOfWeek().size(), 7);
    QCOMPARE(DateUtils::objMonth().value("june"), 5);
}

void TestDateUtils::isDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("words") << "last Tuesday" << false;
    // A well-formed date is still refused when it lies before 1970.
    QTest::newRow("before 1970") << "12/31/1969" << false;
    QTest::newRow("day") << "03/08/2026" << true;
    // On this day 2:30 AM is skipped in a zone with daylight saving, yet the text counts as a
    // date.
    QTest::newRow("day and time") << "3/8/2026 2:30 AM" << true;
}

void TestDateUtils::isDate() {
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(DateUtils::isDate(text), expected);
}

void TestDateUtils::format_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected");
    // 0 date, 1 time, 2 date and time; the moment is Saturday 7 March 2026, 14:05:09.
    QTest::newRow("short date") << 0 << DateUtils::SHORT_DATE_MASK << "03/07/26";
    QTest::newRow("medium date") << 0 << DateUtils::MEDIUM_DATE_MASK << "Mar 7, 2026";
    QTest::newRow("long date") << 0 << DateUtils::LONG_DATE_MASK << "March 7, 2026";
    QTest::newRow("full date") << 0 << DateUtils::FULL_DATE_MASK << "Saturday, March 7, 2026";
    // Mask letters work in either case; three of them give the short name of the day or month.
    QTest::newRow("lower-case letters") << 0 << "eee mmm d"
                                        << "Sat Mar 7";
    // A date mask containing something it does not allow is dropped as a whole and replaced by the
    // short date form, instead of being filled in partly. The time masks below do the same with
    // the short time form.
    QTest::newRow("date mask with a digit") << 0 << "MM/DD/YYYY 1"
                                            << "03/07/26";
    QTest::newRow("date mask with a time letter") << 0 << "MM/DD NN"
                                                  << "03/07/26";
    QTest::newRow("short time") << 1 << DateUtils::SHORT_TIME_MASK << "2:05 PM";
    QTest::newRow("medium time") << 1 << DateUtils::MEDIUM_TIME_MASK << "2:05:09 PM";
    // For 14:05, J counts the hours 0 to 23 and gives 14, while K counts 0 to 11 and gives 2.
    QTest::newRow("hours 0-23 and 0-11") << 1 << "J K"
                                         << "14 2";
    QTest::newRow("time mask with a date letter") << 1 << "L:NN D"
                                                  << "2:05 PM";
    // The null mask is a signal to the test to call dateTimeFormat without a mask. The default has
    // a four-digit year, whereas the fallback for a refused mask in the next row has two.
    QTest::newRow("date and time default") << 2 << QString() << "03/07/2026 2:05:09 PM";
    QTest::newRow("date and time fallback") << 2 << "YYYY_MM"
                                            << "03/07/26 2:05:09 PM";
}

void TestDateUtils::format() {
    QFETCH(int, kind);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    const QDateTime moment = local(2026, 3, 7, 14, 5, 9);
    const QString result = kind == 0       ? DateUtils::dateFormat(moment, mask)
                           : kind == 1     ? DateUtils::timeFormat(moment, mask)
                           : mask.isNull() ? DateUtils::dateTimeFormat(moment)
                                           : DateUtils::dateTimeFormat(moment, mask);
    QCOMPARE(result, expected);
}

void TestDateUtils::zoneDesignation() {
    const bool dst = TimeZoneTest::zoneHasDst();
    // January gives the winter offset. In a zone with daylight saving it must differ from July's,
    // -0500 against -0400; without it both are -0700.
    QCOMPARE(DateUtils::timeFormat(local(2026, 1, 15, 0, 30), "TZD"),
             dst ? QStringLiteral("GMT -0500") : QStringLiteral("GMT -0700"));
    QCOMPARE(DateUtils::timeFormat(local(2026, 7, 15, 12), DateUtils::LONG_TIME_MASK),
             dst ? QStringLiteral("12:00:00 PM GMT -0400")
                 : QStringLiteral("12:00:00 PM GMT -0700"));
    // Half past midnight separates the three ways of counting: H runs 1 to 24 and shows 24, K runs
    // 0 to 11 and shows 0, L runs 1 to 12 and shows 12.
    QCOMPARE(DateUtils::timeFormat(local(2026, 1, 15, 0, 30), "H K L"), QStringLiteral("24 0 12"));
}

void TestDateUtils::readsDateTexts_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("server day") << QVariant("12/20/2026") << local(2026, 12, 20);
    QTest::newRow("server day and time")
        << QVariant("12/20/2026 2:30:05 PM") << local(2026, 12, 20, 14, 30, 5);
    // A time without AM or PM is accepted as well, here as plain midnight.
    QTest::newRow("midnight copy") << QVariant("12/20/2026 0:00:00") << local(2026, 12, 20);
    // The two-digit year 26 is read as 2026. At twelve o'clock the AM or PM decides: 12:00 AM
    // becomes hour 0, and 12:15 PM in the next row stays at hour 12.
    QTest::newRow("short date and time") << QVariant("3/8/26 12:00 AM") << local(2026, 3, 8);
    QTest::newRow("noon") << QVariant("3/8/26 12:15 PM") << local(2026, 3, 8, 12, 15);
    QTest::newRow("lab day") << QVariant("2026/12/24") << local(2026, 12, 24);
    QTest::newRow("lab day and time") << QVariant("2026/12/20 09:15") << local(2026, 12, 20, 9, 15);
    // A month of 13 gives an invalid QDateTime and is not carried over into the next year, unlike
    // the overflow in dateAdd.
    QTest::newRow("impossible lab day") << QVariant("2026/13/24") << QDateTime();
    QTest::newRow("compact") << QVariant("20260610") << local(2026, 6, 10);
    QTest::newRow("iso local") << QVariant("2026-06-10T08:00:00") << local(2026, 6, 10, 8);
    // A value that already holds a date and time comes back unchanged.
    QTest::newRow("date value") << QVariant(local(2026, 6, 10, 8)) << local(2026, 6, 10, 8);
    // A time inside the skipped hour moves forward to 3:30, which matches the result dateAdd gives
    // for that hour.
    QTest::newRow("hour the clocks skip")
        << QVariant("3/8/2026 2:30 AM")
        << (TimeZoneTest::zoneHasDst() ? local(2026, 3, 8, 3, 30) : local(2026, 3, 8, 2, 30));
    // With 13 in the month position the text is rejected; it is not tried again with the day
    // first. A bare number in the next row is not read as a date either.
    QTest::newRow("impossible") << QVariant("13/01/2026") << QDateTime();
    QTest::newRow("number") << QVariant(42) << QDateTime();
}

void TestDateUtils::readsDateTexts() {
    QFETCH(QVariant, value);
    QFETCH(QDateTime, expected);
    QCOMPARE(DateUtils::toDate(value), expected);
}

TIMEZONE_TEST_MAIN(TestDateUtils)
#include "tst_dateutils.moc"
