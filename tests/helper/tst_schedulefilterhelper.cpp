/*
 * Checks the filter that decides which task rows a calendar shows on one day, and the parsing
 * helpers it rests on. Most tests go through shownOn(), which puts rows in a collection, attaches
 * a filter for one day and reads back the visible task ids in order. The filter also writes
 * NewStartDate, NewEndDate and SortDate on the rows it shows. Since Record copies share their
 * object, a test can read those fields from its own handle afterwards. Recurrence cases are tables
 * of rule, series start, day and expected answer.
 */
#include "TimeZoneTestMain.h"

#include "helper/ScheduleFilterHelper.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QDateTime local(int y, int m, int d, int h = 0, int mi = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, mi));
}

// Server dates arrive in UTC.
QVariant serverDate(const QDateTime& localTime) {
    return localTime.toUTC();
}

// Builds the first occurrence of a recurring task. The end is counted in elapsed hours from the
// start, and the RecurringId of 0 links the row to no other task.
Record series(int taskId, const QString& rule, const QDateTime& start, int hours = 1) {
    Record row;
    row.set("TaskId", taskId);
    row.set("IsRecurring", true);
    row.set("RecurringId", 0);
    row.set("RecurringRule", rule);
    row.set("AssignedDate", serverDate(start));
    row.set("DueDate", serverDate(start.addSecs(3600 * hours)));
    return row;
}

// Takes the dates as QVariant so that a test can pass server text, a UTC date or no value at all.
Record single(int taskId, const QVariant& start, const QVariant& end) {
    Record row;
    row.set("TaskId", taskId);
    row.set("IsRecurring", false);
    row.set("RecurringId", 0);
    row.set("AssignedDate", start);
    row.set("DueDate", end);
    return row;
}

QVariantList listOf(const QList<Record>& records) {
    QVariantList rows;
    for (const Record& record : records)
        rows.append(QVariant::fromValue(record));
    return rows;
}

QList<int> shownIds(const toolkit::ArrayCollection& collection) {
    QList<int> ids;
    for (const QVariant& row : collection.toList())
        ids.append(row.value<Record>().value("TaskId").toInt());
    return ids;
}

// The task ids a one-day filter shows on `day`.
QList<int> shownOn(const QList<Record>& records, const QDateTime& day) {
    toolkit::ArrayCollection collection(listOf(records));
    // Day and list are both set before the ids are read, so the collection is already filtered and
    // sorted. The filter is declared after the collection and so is destroyed before it.
    ScheduleFilterHelper filter;
    filter.startDateName = "AssignedDate";
    filter.endDateName = "DueDate";
    filter.setCurrentDate(day);
    filter.setDataProvider(&collection);
    return shownIds(collection);
}

// With a single row in the list, a non-empty result means that the rule has an occurrence on the
// day.
bool seriesShows(const QString& rule, const QDateTime& start, const QDateTime& day) {
    return !shownOn({series(1, rule, start)}, day).isEmpty();
}

} // namespace

class TestScheduleFilterHelper : public QObject {
    Q_OBJECT

private slots:
    void ruleDictionary();
    void dayList();
    void dateAndTimeTexts();
    void recurrence_data();
    void recurrence();
    void seriesDisplayFields();
    void seriesAcrossDaylightSaving_data();
    void seriesAcrossDaylightSaving();
    void exceptionReplacesOccurrence();
    void singleRowOverSeveralDays();
    void shownRowsSortedByTime();
    void additionalFilter();
    void settingTheSameDayOrListDoesNothing();
};

void TestScheduleFilterHelper::ruleDictionary() {
    const QVariantMap rule =
        ScheduleFilterHelper::getRuleDictionary("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH;COUNT=10;");
    QCOMPARE(rule.value("FREQ").toString(), QStringLiteral("WEEKLY"));
    QCOMPARE(rule.value("INTERVAL").toString(), QStringLiteral("2"));
    QCOMPARE(rule.value("BYDAY").toStringList(), (QStringList{"monday", "thursday"}));
    QCOMPARE(rule.value("COUNT").toString(), QStringLiteral("10"));
    QCOMPARE(rule.size(), 4);
    // An empty part between two semicolons is skipped and adds no entry.
    QCOMPARE(ScheduleFilterHelper::getRuleDictionary("FREQ=DAILY;;INTERVAL=2"),
             ScheduleFilterHelper::getRuleDictionary("FREQ=DAILY;INTERVAL=2"));
    // The value ends at a second equals sign, so "A=B=C" gives A the value B.
    QCOMPARE(ScheduleFilterHelper::getRuleDictionary("A=B=C;X=1").value("A").toString(),
             QStringLiteral("B"));
    // A lone pair without a semicolon leaves no entry for its key. The rules in the recurrence
    // table accordingly close with one.
    QVERIFY(!ScheduleFilterHelper::getRuleDictionary("X=1").contains("X"));
    QVERIFY(ScheduleFilterHelper::getRuleDictionary(QString()).isEmpty());
}

void TestScheduleFilterHelper::dayList() {
    // Codes are trimmed but must match exactly and in capitals: "xTU" and "su" are dropped. The
    // names keep the order of the rule, so saturday stands before friday.
    QCOMPARE(ScheduleFilterHelper::createDayList(" MO, xTU,SA ,su,FR"),
             (QStringList{"monday", "saturday", "friday"}));
    QCOMPARE(ScheduleFilterHelper::createDayList("SU,MO,TU,WE,TH,FR,SA").size(), 7);
}

void TestScheduleFilterHelper::dateAndTimeTexts() {
    // The UTC value has to become local before its time is cut off. West of Greenwich, 23:30 on 8
    // March is already 9 March in UTC.
    QCOMPARE(ScheduleFilterHelper::getDateOnly(serverDate(local(2026, 3, 8, 23, 30))),
             local(2026, 3, 8));
    QCOMPARE(ScheduleFilterHelper::getDateOnly("12/20/2026 2:30:00 PM"), local(2026, 12, 20));
    // Times are written in twelve-hour form without a leading zero, whatever form the text had.
    // Midnight reads 12:00 AM, and text that is no date gives an empty string.
    QCOMPARE(ScheduleFilterHelper::getTimeString("12/20/2026 14:30:00"), QStringLiteral("2:30 PM"));
    QCOMPARE(ScheduleFilterHelper::getTimeString(local(2026, 12, 20)), QStringLiteral("12:00 AM"));
    QCOMPARE(ScheduleFilterHelper::getShortDateString(local(2027, 1, 3)), QStringLiteral("1/3/27"));
    QVERIFY(ScheduleFilterHelper::getTimeString("later").isEmpty());
}

void TestScheduleFilterHelper::recurrence_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("day");
    QTest::addColumn<bool>("shown");
    // 1 June 2026 is a Monday.
    const QDateTime monday = local(2026, 6, 1, 9);
    // Days are counted from the series start: 3 June is 2 days on and 5 June is 4, both divisible
    // by 2, while 2 June is 1 day on. A day before the start has no occurrence.
    const QString everyOther = "FREQ=DAILY;INTERVAL=2;";
    QTest::newRow("daily/2 start Monday") << everyOther << monday << local(2026, 6, 1) << true;
    QTest::newRow("daily/2 Tuesday") << everyOther << monday << local(2026, 6, 2) << false;
    QTest::newRow("daily/2 Wednesday") << everyOther << monday << local(2026, 6, 3) << true;
    QTest::newRow("daily/2 Friday") << everyOther << monday << local(2026, 6, 5) << true;
    QTest::newRow("daily before start") << everyOther << monday << local(2026, 5, 30) << false;
    QTest::newRow("daily without interval") << "FREQ=DAILY;" << monday << local(2026, 6, 2) << true;

    // Weeks are blocks of seven days from the start date, not calendar weeks. From Wednesday 3
    // June, Monday 8 June is day 5 and still in block 0, so it shows. 10 and 15 June (days 7 and
    // 12) fall in the skipped block 1, and 17 and 22 June (days 14 and 19) in block 2.
    const QString weekly = "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;";
    const QDateTime wednesday = local(2026, 6, 3, 8);
    QTest::newRow("weekly/2 start Wednesday") << weekly << wednesday << local(2026, 6, 3) << true;
    QTest::newRow("weekly/2 Monday after") << weekly << wednesday << local(2026, 6, 8) << true;
    QTest::newRow("weekly/2 Tuesday") << weekly << wednesday << local(2026, 6, 9) << false;
    QTest::newRow("weekly/2 next Wednesday") << weekly << wednesday << local(2026, 6, 10) << false;
    QTest::newRow("weekly/2 next Monday") << weekly << wednesday << local(2026, 6, 15) << false;
    QTest::newRow("weekly/2 Wednesday +14") << weekly << wednesday << local(2026, 6, 17) << true;
    QTest::newRow("weekly/2 Monday +19") << weekly << wednesday << local(2026, 6, 22) << true;

    // A month without a 31st is passed over. The occurrence is neither pulled back to 28 February
    // or 30 April nor pushed on to 1 March.
    const QString monthly = "FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=31;";
    const QDateTime jan31 = local(2026, 1, 31, 10);
    QTest::newRow("monthly 31st, 28 Feb") << monthly << jan31 << local(2026, 2, 28) << false;
    QTest::newRow("monthly 31st, 1 Mar") << monthly << jan31 << local(2026, 3, 1) << false;
    QTest::newRow("monthly 31st, 31 Mar") << monthly << jan31 << local(2026, 3, 31) << true;
    QTest::newRow("monthly 31st, 30 Apr") << monthly << jan31 << local(2026, 4, 30) << false;
    QTest::newRow("monthly 31st, 31 May") << monthly << jan31 << local(2026, 5, 31) << true;
    // Without BYMONTHDAY the day of the month comes from the start date. February is one month on
    // and is skipped at interval 2; March is two months on.
    QTest::newRow("monthly/2 from 15 Jan, Feb")
        << "FREQ=MONTHLY;INTERVAL=2;" << local(2026, 1, 15) << local(2026, 2, 15) << false;
    QTest::newRow("monthly/2 from 15 Jan, Mar")
        << "FREQ=MONTHLY;INTERVAL=2;" << local(2026, 1, 15) << local(2026, 3, 15) << true;
    // A series begun on 29 February keeps day 29, so it shows on 29 March 2025 but not on the 28th
    // of a February that has no 29th.
    QTest::newRow("monthly from leap day, 29 Mar 2025")
        << "FREQ=MONTHLY;" << local(2024, 2, 29) << local(2025, 3, 29) << true;
    QTest::newRow("monthly from leap day, 28 Feb 2025")
        << "FREQ=MONTHLY;" << local(2024, 2, 29) << local(2025, 2, 28) << false;
    // Neither the day count nor the week count may restart with the year: 30 December plus 3 days
    // is 2 January, and 31 December plus 7 days is 7 January.
    QTest::newRow("daily/3 over the year end")
        << "FREQ=DAILY;INTERVAL=3;" << local(2026, 12, 30) << local(2027, 1, 2) << true;
    QTest::newRow("weekly over the year end")
        << "FREQ=WEEKLY;BYDAY=TH;" << local(2026, 12, 31) << local(2027, 1, 7) << true;

    // COUNT N gives N periods.
    const QDateTime june1 = local(2026, 6, 1, 7);
    const QString count3 = "FREQ=DAILY;INTERVAL=1;COUNT=3;";
    QTest::newRow("count 3, day 1") << count3 << june1 << local(2026, 6, 1) << true;
    QTest::newRow("count 3, day 3") << count3 << june1 << local(2026, 6, 3) << true;
    QTest::newRow("count 3, day 4") << count3 << june1 << local(2026, 6, 4) << false;
    // COUNT numbers the occurrences, not the days: 1, 3 and 5 June are the three, and 7 June would
    // be the fourth.
    QTest::newRow("count 3 of every other day, 5 June")
        << "FREQ=DAILY;INTERVAL=2;COUNT=3;" << june1 << local(2026, 6, 5) << true;
    QTest::newRow("count 3 of every other day, 7 June")
        << "FREQ=DAILY;INTERVAL=2;COUNT=3;" << june1 << local(2026, 6, 7) << false;
    // For a weekly rule the count is in weeks. From 1 June, the 8th lies in the second week and
    // the 15th in the third, beyond the limit.
    const QString weeklyCount = "FREQ=WEEKLY;BYDAY=MO;COUNT=2;";
    QTest::newRow("weekly count 2, week 2") << weeklyCount << june1 << local(2026, 6, 8) << true;
    QTest::newRow("weekly count 2, week 3") << weeklyCount << june1 << local(2026, 6, 15) << false;
    const QString monthlyCount = "FREQ=MONTHLY;COUNT=2;";
    QTest::newRow("monthly count 2, second")
        << monthlyCount << local(2026, 1, 15) << local(2026, 2, 15) << true;
    QTest::newRow("monthly count 2, third")
        << monthlyCount << local(2026, 1, 15) << local(2026, 3, 15) << false;
    // A COUNT without a value sets no limit, so the series still shows a full year later.
    QTest::newRow("empty count has no end")
        << "FREQ=DAILY;COUNT=;" << june1 << local(2027, 6, 1) << true;

    // The UNTIL day is included, although june1 starts at 07:00 and the rule names no time.
    // Comparing full timestamps with midnight of 10 June would lose that last day.
    const QString until = "FREQ=DAILY;UNTIL=06/10/2026;";
    QTest::newRow("until day itself") << until << june1 << local(2026, 6, 10) << true;
    QTest::newRow("after until") << until << june1 << local(2026, 6, 11) << false;

    // Rules that cannot be read show on no day.
    QTest::newRow("yearly") << "FREQ=YEARLY;" << june1 << local(2026, 6, 1) << false;
    // These rows test the start day itself, on which a readable daily rule would show. A false
    // answer thus comes from the rule and not from the date.
    QTest::newRow("no frequency") << "INTERVAL=1;" << june1 << local(2026, 6, 1) << false;
    QTest::newRow("weekly without days") << "FREQ=WEEKLY;" << june1 << local(2026, 6, 1) << false;
    QTest::newRow("interval 0") << "FREQ=DAILY;INTERVAL=0;" << june1 << local(2026, 6, 1) << false;
    QTest::newRow("interval no number")
        << "FREQ=DAILY;INTERVAL=x;" << june1 << local(2026, 6, 1) << false;
    // A fractional interval is cut to its whole part: 2.7 acts as 2, and 3 June is two days after
    // the start. Rounding up to 3 would hide it.
    QTest::newRow("interval with a fraction")
        << "FREQ=DAILY;INTERVAL=2.7;" << june1 << local(2026, 6, 3) << true;
    QTest::newRow("no rule") << QString() << june1 << local(2026, 6, 1) << false;
}

void TestScheduleFilterHelper::recurrence() {
    QFETCH(QString, rule);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, day);
    QFETCH(bool, shown);
    QCOMPARE(seriesShows(rule, start, day), shown);
    // The time of day of the filter's date does not matter.
    QCOMPARE(seriesShows(rule, start, day.addSecs(23 * 3600)), shown);
}

void TestScheduleFilterHelper::seriesDisplayFields() {
    const Record row = series(1, "FREQ=DAILY;", local(2026, 6, 1, 9, 30));
    // Filtering for 2 June moves both ends of the occurrence to that day: 9:30 plus the one-hour
    // length gives 10:30. The 15:00 in the filter date does not enter the texts.
    QCOMPARE(shownOn({row}, local(2026, 6, 2, 15)), (QList<int>{1}));
    QCOMPARE(row.value("NewStartDate").toString(), QStringLiteral("6/2/26 9:30 AM"));
    QCOMPARE(row.value("NewEndDate").toString(), QStringLiteral("6/2/26 10:30 AM"));
    QCOMPARE(row.value("SortDate").toDateTime(), local(2026, 6, 2, 9, 30));
}

void TestScheduleFilterHelper::seriesAcrossDaylightSaving_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("day");
    QTest::newRow("daily over the spring change")
        << "FREQ=DAILY;INTERVAL=7;" << local(2026, 3, 1, 9) << local(2026, 3, 8);
    // From midnight on 1 March to midnight on 9 March is 8 calendar days but 191 hours where the
    // clocks change. Dividing by 24 hours and cutting gives 7, which would miss an interval of 8.
    QTest::newRow("daily day after the spring change")
        << "FREQ=DAILY;INTERVAL=8;" << local(2026, 3, 1, 9) << local(2026, 3, 9);
    QTest::newRow("weekly over the spring change")
        << "FREQ=WEEKLY;BYDAY=MO;" << local(2026, 3, 2, 23) << local(2026, 3, 9);
    // Here the error runs the other way: where clocks go back on 1 November, the two days from 31
    // October last 49 hours.
    QTest::newRow("daily over the autumn change")
        << "FREQ=DAILY;INTERVAL=2;" << local(2026, 10, 31, 0, 30) << local(2026, 11, 2);
    // March to November is 8 months. The start lies before the spring change and the day after the
    // autumn one, so 22:00 must come out as 22:00.
    QTest::newRow("monthly over both changes")
        << "FREQ=MONTHLY;INTERVAL=8;" << local(2026, 3, 7, 22) << local(2026, 11, 7);
}

void TestScheduleFilterHelper::seriesAcrossDaylightSaving() {
    QFETCH(QString, rule);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, day);
    const Record row = series(1, rule, start);
    QCOMPARE(shownOn({row}, day), (QList<int>{1}));
    // The occurrence keeps its wall-clock time of day.
    QCOMPARE(row.value("SortDate").toDateTime(), QDateTime(day.date(), start.time()));
    // The day before has no occurrence in any of these rows, so a result that is one day early
    // fails here.
    QVERIFY(!seriesShows(rule, start, day.addDays(-1)));
}

void TestScheduleFilterHelper::exceptionReplacesOccurrence() {
    const Record daily = series(7, "FREQ=DAILY;", local(2026, 6, 1, 9));
    Record sameTimes =
        single(20, serverDate(local(2026, 6, 2, 9)), serverDate(local(2026, 6, 2, 10)));
    // The link is text while the TaskId of the series is the number 7, so the match must not
    // depend on the type.
    sameTimes.set("RecurringId", "7");
    // This row is linked as well, but its hours are 11 to 12 and not 9 to 10. It does not replace
    // the occurrence of 3 June, and both show.
    Record otherTimes =
        single(21, serverDate(local(2026, 6, 3, 11)), serverDate(local(2026, 6, 3, 12)));
    otherTimes.set("RecurringId", 7);
    const QList<Record> rows = {daily, sameTimes, otherTimes};
    QCOMPARE(shownOn(rows, local(2026, 6, 1)), (QList<int>{7}));
    QCOMPARE(shownOn(rows, local(2026, 6, 2)), (QList<int>{20}));
    // The single row sorts at its day's midnight, before the series' morning occurrence.
    QCOMPARE(shownOn(rows, local(2026, 6, 3)), (QList<int>{21, 7}));
    // A series row whose RecurringId names itself is no exception of itself.
    Record self = series(8, "FREQ=DAILY;", local(2026, 6, 1, 9));
    // Without this rule the row would hide itself, since its own times equal those of the
    // occurrence it names.
    self.set("RecurringId", 8);
    QCOMPARE(shownOn({self}, local(2026, 6, 1)), (QList<int>{8}));
}

void TestScheduleFilterHelper::singleRowOverSeveralDays() {
    // The start is server text and the end a UTC date, so one row covers both forms a date field
    // may take.
    const Record row = single(3, "06/01/2026 2:00:00 PM", serverDate(local(2026, 6, 3, 16)));
    for (int d = 1; d <= 3; ++d) {
        QCOMPARE(shownOn({row}, local(2026, 6, d, 12)), (QList<int>{3}));
        // A single row keeps its own first and last day on each day it spans. SortDate stays 1
        // June for all three, and the texts show midnight because the times of day are dropped.
        QCOMPARE(row.value("SortDate").toDateTime(), local(2026, 6, 1));
        QCOMPARE(row.value("NewStartDate").toString(), QStringLiteral("6/1/26 12:00 AM"));
        QCOMPARE(row.value("NewEndDate").toString(), QStringLiteral("6/3/26 12:00 AM"));
    }
    // One minute before the first day and the first midnight after the last day are both outside.
    // A row with no dates does not show either.
    QVERIFY(shownOn({row}, local(2026, 5, 31, 23, 59)).isEmpty());
    QVERIFY(shownOn({row}, local(2026, 6, 4)).isEmpty());
    QVERIFY(shownOn({single(4, QVariant(), QVariant())}, local(2026, 6, 4)).isEmpty());
}

void TestScheduleFilterHelper::shownRowsSortedByTime() {
    const QList<Record> rows = {
        series(1, "FREQ=DAILY;", local(2026, 6, 1, 15)),
        series(2, "FREQ=DAILY;", local(2026, 5, 20, 8)),
        single(3, serverDate(local(2026, 6, 2, 12)), serverDate(local(2026, 6, 2, 13)))};
    // The list was given as 1, 2, 3. The single row 3 sorts at midnight, then come the occurrences
    // at 08:00 and 15:00; that series 2 began in May plays no part.
    QCOMPARE(shownOn(rows, local(2026, 6, 2)), (QList<int>{3, 2, 1}));
}

void TestScheduleFilterHelper::additionalFilter() {
    toolkit::ArrayCollection collection(listOf({series(1, "FREQ=DAILY;", local(2026, 6, 1)),
                                                series(2, "FREQ=DAILY;", local(2026, 6, 1))}));
    ScheduleFilterHelper filter;
    filter.startDateName = "AssignedDate";
    filter.endDateName = "DueDate";
    // This condition is added to the date test and does not replace it. Both series fall on 5
    // June, so the result of one row comes from this condition.
    filter.additionalFilter = [](const QVariant& row) {
        return row.value<Record>().value("TaskId").toInt() == 2;
    };
    filter.setCurrentDate(local(2026, 6, 5));
    filter.setDataProvider(&collection);
    QCOMPARE(shownIds(collection), (QList<int>{2}));
}

void TestScheduleFilterHelper::settingTheSameDayOrListDoesNothing() {
    toolkit::ArrayCollection collection(listOf({series(1, "FREQ=DAILY;", local(2026, 6, 1))}));
    ScheduleFilterHelper filter;
    filter.startDateName = "AssignedDate";
    filter.endDateName = "DueDate";
    QSignalSpy dayChanges(&filter, &ScheduleFilterHelper::currentDateChange);
    QSignalSpy listChanges(&filter, &ScheduleFilterHelper::dataProviderChange);
    // Setting the list before any day is allowed. The second call passes the same pointer and must
    // emit nothing.
    filter.setDataProvider(&collection);
    filter.setDataProvider(&collection);
    QCOMPARE(listChanges.size(), 1);
    filter.setCurrentDate(local(2026, 5, 1));
    QCOMPARE(collection.length(), 0);
    filter.setCurrentDate(local(2026, 5, 1));
    QCOMPARE(dayChanges.size(), 1);
    // A new day filters the list again without its being set anew: the series starts on 1 June, so
    // it was hidden on 1 May and shows now.
    filter.setCurrentDate(local(2026, 6, 1));
    QCOMPARE(collection.length(), 1);
}

TIMEZONE_TEST_MAIN(TestScheduleFilterHelper)
#include "tst_schedulefilterhelper.moc"
