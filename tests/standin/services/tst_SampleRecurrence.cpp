/*
 * Checks on which days a repeating task falls, given its first day, a rule text and an expiry
 * date. One table-driven test asks SampleRecurrence about single days, and a second one asks about
 * windows of several days. All dates are fixed, so the results do not depend on the day of the
 * run.
 */
#include <QtTest>

#include "services/SampleRecurrence.h"

// The days a task series falls on, as the stand-in lists a day's tasks.
class SampleRecurrenceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty QDate in the expires column means that the series has no expiry.
    void aSeriesFallsOnTheDaysItsRuleGives_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDate>("expires");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("falls");
        // 2026-12-28 is a Monday.
        const QDate monday(2026, 12, 28);
        const QString mondayThursday = QStringLiteral("FREQ=WEEKLY;INTERVAL=1;BYDAY=MO,TH;");
        QTest::newRow("weekly, a Monday")
            << monday << mondayThursday << QDate() << monday.addDays(7) << true;
        QTest::newRow("weekly, a Thursday")
            << monday << mondayThursday << QDate() << monday.addDays(3) << true;
        QTest::newRow("weekly, a Wednesday")
            << monday << mondayThursday << QDate() << monday.addDays(2) << false;
        QTest::newRow("weekly, a Friday")
            << monday << mondayThursday << QDate() << monday.addDays(4) << false;
        // The first day is a Tuesday, which the rule does not name, and still counts.
        QTest::newRow("its first day, whatever the rule")
            << monday.addDays(1) << mondayThursday << QDate() << monday.addDays(1) << true;
        // Four days before the Monday is a Thursday, so the weekday fits and the start alone rules
        // it out.
        QTest::newRow("before its first day")
            << monday << mondayThursday << QDate() << monday.addDays(-4) << false;
        QTest::newRow("every other week, the week between")
            << monday << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO" << QDate() << monday.addDays(7) << false;
        // With an interval of 2 the weeks 0, 2, 4 and so on count from the first day: day 7 lies
        // in week 1 and is skipped, day 14 is in week 2.
        QTest::newRow("every other week")
            << monday << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO" << QDate() << monday.addDays(14) << true;
        // The doubled semicolon leaves an empty part in the rule, which must not disturb the parts
        // after it. Days 0, 2 and 4 fall, day 5 does not.
        QTest::newRow("every second day")
            << monday << "FREQ=DAILY;;INTERVAL=2;COUNT=10;" << QDate() << monday.addDays(4) << true;
        QTest::newRow("every second day, the day between")
            << monday << "FREQ=DAILY;;INTERVAL=2;COUNT=10;" << QDate() << monday.addDays(5)
            << false;
        // The first day is counted too, so six daily tasks cover the offsets 0 to 5.
        QTest::newRow("after its count")
            << monday << "FREQ=DAILY;INTERVAL=1;COUNT=6;" << QDate() << monday.addDays(6) << false;
        QTest::newRow("its last counted day")
            << monday << "FREQ=DAILY;INTERVAL=1;COUNT=6;" << QDate() << monday.addDays(5) << true;
        // January 1, 2027 is a Friday and is named in BYDAY, so just the UNTIL date, written month
        // first, excludes it.
        QTest::newRow("after its last day")
            << monday << "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;UNTIL=12/31/2026" << QDate()
            << QDate(2027, 1, 1) << false;
        QTest::newRow("after the series expired")
            << monday << "FREQ=DAILY;INTERVAL=1" << monday.addDays(3) << monday.addDays(4) << false;
        // An expiry earlier than the start is ignored; if it were applied, the series would have
        // no days at all.
        QTest::newRow("an expiry before its first day is none")
            << monday << "FREQ=DAILY;INTERVAL=1" << QDate(1, 1, 1) << monday.addDays(4) << true;
        QTest::newRow("monthly, its day") << monday << "FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=15"
                                          << QDate() << QDate(2027, 1, 15) << true;
        QTest::newRow("monthly, another day") << monday << "FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=15"
                                              << QDate() << QDate(2027, 1, 16) << false;
    }
    void aSeriesFallsOnTheDaysItsRuleGives() {
        QFETCH(QDate, first);
        QFETCH(QString, rule);
        QFETCH(QDate, expires);
        QFETCH(QDate, day);
        QFETCH(bool, falls);
        // The same day as start and end makes a window of one day, so both ends must be included.
        QCOMPARE(SampleRecurrence(first, rule, expires).fallsWithin(day, day), falls);
    }

    // A window holds a series when one of its days lies in it.
    void aWindowHoldsASeriesThatFallsInIt() {
        const QDate monday(2026, 12, 28);
        const SampleRecurrence series(monday, QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TH"));
        // Tuesday to Thursday holds the series by its last day alone, while Friday to Sunday lies
        // between the Thursday and the next Monday.
        QVERIFY(series.fallsWithin(monday.addDays(1), monday.addDays(3)));
        QVERIFY(!series.fallsWithin(monday.addDays(4), monday.addDays(6)));
    }
};

QTEST_MAIN(SampleRecurrenceTest)
#include "tst_SampleRecurrence.moc"
