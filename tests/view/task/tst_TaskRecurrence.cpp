/*
 * Checks that TaskRecurrence turns its fields into a rule text such as FREQ=DAILY;INTERVAL=3; and
 * takes them back from one. Tables of rows drive the tests: rule() is compared with a fixed text,
 * read() is applied to an object that already holds other values, and writing, reading and writing
 * again must end in the same text. The splitting of a rule into named parts by
 * ScheduleFilterHelper is tested separately.
 */
#include "helper/ScheduleFilterHelper.h"
#include "view/task/TaskRecurrence.h"

#include <QTest>

// Test table columns hold their values by meta type, so this stays at global scope and ahead of
// the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(TaskRecurrence)

namespace {
// The defaults describe a rule that never ends and repeats by day of the month, so a table row
// names only what it varies. The start date is fixed because monthly texts depend on it: the 15th
// yields BYMONTHDAY=15.
TaskRecurrence choice(int frequency, int interval, QStringList weekdays = {},
                      int ends = TaskRecurrence::Never, QString count = {}, QDate until = {},
                      int repeatBy = TaskRecurrence::DayOfMonth) {
    TaskRecurrence made;
    made.frequency = frequency;
    made.interval = interval;
    made.weekdays = weekdays;
    made.ends = ends;
    made.count = count;
    made.until = until;
    made.repeatBy = repeatBy;
    made.startsOn = QDate(2026, 3, 15); // a Sunday
    return made;
}
} // namespace

class TestTaskRecurrence : public QObject {
    Q_OBJECT

private slots:
    void writesTheRuleText_data() {
        QTest::addColumn<TaskRecurrence>("recurrence");
        QTest::addColumn<QString>("rule");
        using R = TaskRecurrence;
        QTest::newRow("daily every 3") << choice(R::Daily, 3) << "FREQ=DAILY;INTERVAL=3;";
        // The days go in as TH, MO and come out as MO,TH, so the text follows the order of the
        // week and not the order of ticking.
        QTest::newRow("weekly, Thursday ticked before Monday, 10 times")
            << choice(R::Weekly, 2, {"TH", "MO"}, R::AfterCount, "10")
            << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH;COUNT=10;";
        QTest::newRow("weekly without a weekday")
            << choice(R::Weekly, 1) << "FREQ=WEEKLY;INTERVAL=1;BYDAY=;";
        QTest::newRow("monthly by day of the month")
            << choice(R::Monthly, 1) << "FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=15;";
        QTest::newRow("monthly by day of the week")
            << choice(R::Monthly, 1, {}, R::Never, {}, {}, R::DayOfWeek)
            << "FREQ=MONTHLY;INTERVAL=1;BYWEEKNO=0;";
        QTest::newRow("until a date") << choice(R::Daily, 1, {}, R::OnDate, {}, QDate(2027, 1, 5))
                                      << "FREQ=DAILY;INTERVAL=1;UNTIL=01/05/2027;";
        QTest::newRow("weekdays only in weekly rules")
            << choice(R::Daily, 1, {"MO"}) << "FREQ=DAILY;INTERVAL=1;";
        QTest::newRow("empty count")
            << choice(R::Daily, 1, {}, R::AfterCount) << "FREQ=DAILY;INTERVAL=1;COUNT=;";
    }
    void writesTheRuleText() {
        QFETCH(TaskRecurrence, recurrence);
        QFETCH(QString, rule);
        QCOMPARE(recurrence.rule(), rule);
    }

    void parsesServedRules_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QVariantMap>("parts");
        QTest::newRow("double semicolon")
            << "FREQ=DAILY;;INTERVAL=2;" << QVariantMap{{"FREQ", "DAILY"}, {"INTERVAL", "2"}};
        // The expected list holds monday alone: neither the lower-case th nor XX gives an entry,
        // and MO becomes a full day name.
        QTest::newRow("day codes trimmed, unknown dropped")
            << "FREQ=WEEKLY;BYDAY=MO, th,XX;"
            << QVariantMap{{"FREQ", "WEEKLY"}, {"BYDAY", QStringList{"monday"}}};
        QTest::newRow("a later part replaces")
            << "FREQ=DAILY;FREQ=WEEKLY;" << QVariantMap{{"FREQ", "WEEKLY"}};
        QTest::newRow("text after a second = dropped")
            << "COUNT=3=4;" << QVariantMap{{"COUNT", "3"}};
    }
    void parsesServedRules() {
        QFETCH(QString, rule);
        QFETCH(QVariantMap, parts);
        QVariantMap read = ScheduleFilterHelper::getRuleDictionary(rule);
        // The maps are compared as QVariants, so BYDAY is first brought to a QStringList,
        // whichever list type the helper stored.
        if (read.contains("BYDAY"))
            read["BYDAY"] = read["BYDAY"].toStringList();
        QCOMPARE(read, parts);
    }

    void readsRulesBack_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QStringList>("weekdays");
        QTest::addColumn<int>("repeatBy");
        QTest::addColumn<int>("ends");
        QTest::addColumn<QString>("count");
        using R = TaskRecurrence;
        QTest::newRow("weekly") << "FREQ=WEEKLY;INTERVAL=2;BYDAY=TH,MO;COUNT=10;" << int(R::Weekly)
                                << 2 << QStringList{"MO", "TH"} << int(R::DayOfMonth)
                                << int(R::AfterCount) << "10";
        QTest::newRow("count wins over until")
            << "FREQ=DAILY;INTERVAL=1;UNTIL=01/05/2027;COUNT=4;" << int(R::Daily) << 1
            << QStringList{} << int(R::DayOfMonth) << int(R::AfterCount) << "4";
        QTest::newRow("empty count")
            << "FREQ=DAILY;INTERVAL=1;COUNT=;" << int(R::Daily) << 1 << QStringList{}
            << int(R::DayOfMonth) << int(R::AfterCount) << "";
        QTest::newRow("by week number wins")
            << "FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=4;BYWEEKNO=2;" << int(R::Monthly) << 3
            << QStringList{} << int(R::DayOfWeek) << int(R::Never) << "";
        // Text that is no number gives 1, while the number 40 in the next row is refused and
        // leaves the 5 that was set beforehand.
        QTest::newRow("interval not a number")
            << "FREQ=DAILY;INTERVAL=x;" << int(R::Daily) << 1 << QStringList{} << int(R::DayOfMonth)
            << int(R::Never) << "";
        QTest::newRow("interval out of range keeps the choice")
            << "FREQ=DAILY;INTERVAL=40;" << int(R::Daily) << 5 << QStringList{}
            << int(R::DayOfMonth) << int(R::Never) << "";
        QTest::newRow("weekly without days")
            << "FREQ=WEEKLY;INTERVAL=1;" << int(R::Weekly) << 1 << QStringList{}
            << int(R::DayOfMonth) << int(R::Never) << "";
        QTest::newRow("unknown frequency keeps the choice")
            << "FREQ=YEARLY;INTERVAL=1;" << int(R::Daily) << 1 << QStringList{}
            << int(R::DayOfMonth) << int(R::Never) << "";
    }
    void readsRulesBack() {
        QFETCH(QString, rule);
        // Starts with interval 5 and Saturday ticked, so that leftovers can be told from values
        // read: a weekly rule without BYDAY has to clear SA.
        TaskRecurrence read = choice(TaskRecurrence::Daily, 5, {"SA"});
        read.read(rule);
        QTEST(read.frequency, "frequency");
        QTEST(read.interval, "interval");
        // Weekdays matter only in a weekly rule. For other frequencies an empty list is compared,
        // so a remaining SA does not fail the row.
        QStringList weekdays =
            read.frequency == TaskRecurrence::Weekly ? read.weekdays : QStringList{};
        QTEST(weekdays, "weekdays");
        QTEST(read.repeatBy, "repeatBy");
        QTEST(read.ends, "ends");
        QTEST(read.count, "count");
    }

    void untilReadsBackAsTheSameDate() {
        TaskRecurrence read = choice(TaskRecurrence::Daily, 1);
        // The month comes first: 01/05/2027 is 5 January, not 1 May.
        read.read("FREQ=DAILY;INTERVAL=1;UNTIL=01/05/2027;");
        QCOMPARE(read.ends, int(TaskRecurrence::OnDate));
        QCOMPARE(read.until, QDate(2027, 1, 5));
    }

    void writeReadWriteGivesTheSameText_data() { writesTheRuleText_data(); }
    void writeReadWriteGivesTheSameText() {
        QFETCH(TaskRecurrence, recurrence);
        const QString written = recurrence.rule();
        TaskRecurrence again = choice(TaskRecurrence::Daily, 1);
        again.startsOn = recurrence.startsOn;
        again.read(written);
        // Texts are compared, not fields, because a field can be lost on the way: MO in a daily
        // rule is not written, so the second object cannot get it back.
        QCOMPARE(again.rule(), written);
    }
};

QTEST_MAIN(TestTaskRecurrence)
#include "tst_TaskRecurrence.moc"
