/*
 * Checks the date a report stands on: built from a day, sent as a request, and changed by the text
 * of a label. The week and the month index count from 0 inside, while the month in the request
 * counts from 1. A label that cannot be read must be refused and leave all four parts as they
 * were. The rows for picking a year or a month are checked last.
 */
#include "helper/viewerbase/DrillDate.h"
#include "platform/amf/Record.h"
#include "vo/halverns/ReportDateParamVo.h"

#include <QTest>

class TestDrillDate : public QObject {
    Q_OBJECT

private slots:
    void todayGivesDayWeekMonthAndYear_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("week");
        QTest::newRow("1 January") << QDate(2026, 1, 1) << 0;
        QTest::newRow("8 January") << QDate(2026, 1, 8) << 1;
        // 15 March 2024 is day 75 of a leap year: 74 days have passed since 1 January, ten full
        // weeks and four days, so the week is 10.
        QTest::newRow("15 March") << QDate(2024, 3, 15) << 10;
    }
    void todayGivesDayWeekMonthAndYear() {
        QFETCH(QDate, today);
        QFETCH(int, week);
        const DrillDate at = DrillDate::of(today);
        QCOMPARE(at.day, today.day());
        QCOMPARE(at.week, week);
        QCOMPARE(at.monthIndex, today.month() - 1);
        QCOMPARE(at.year, today.year());
    }

    void requestSendsTheMonthOneBased() {
        DrillDate at = DrillDate::of(QDate(2025, 12, 24));
        // December is monthIndex 11 inside and goes out as 12.
        const ReportDateParamVo record = at.request(ReportDateParamVo::EXACT_MONTH);
        QCOMPARE(record.Option, "ExactMonth");
        QCOMPARE(record.Level, 0);
        QCOMPARE(record.ExactDayValue, 24);
        QCOMPARE(record.ExactMonthValue, 12);
        QCOMPARE(record.ExactYearValue, 2025);
        QVERIFY(record.Filter.isNull());
        QCOMPARE(record.RangeValue, 0);
    }

    void labelsSetWhatTheySay_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QList<int>>("dayWeekMonthYear");
        // What the date holds before the label is read: 20 July 2020, so month index 6, with the
        // week set to 7.
        const QList<int> unchanged{20, 7, 6, 2020};
        QTest::newRow("month") << "month"
                               << "Mar 2015" << true << QList<int>{20, 7, 2, 2015};
        QTest::newRow("month, any case") << "month"
                                         << "dec 2016" << true << QList<int>{20, 7, 11, 2016};
        // The year 2017 is readable here, yet it is not taken either: a label counts whole or not
        // at all.
        QTest::newRow("unknown month reads as none") << "month"
                                                     << "Foo 2017" << false << unchanged;
        QTest::newRow("month without a year") << "month"
                                              << "Mar" << false << unchanged;
        QTest::newRow("week") << "week"
                              << "Week-3" << true << QList<int>{20, 3, 6, 2020};
        QTest::newRow("week that is no number") << "week"
                                                << "Week-x" << false << unchanged;
        QTest::newRow("week without hyphen") << "week"
                                             << "Week 3" << false << unchanged;
        // Month first, then day: 3/15/2024 gives day 15 and month index 2. The week stays 7, as it
        // is not worked out again from the new day.
        QTest::newRow("day") << "day"
                             << "3/15/2024" << true << QList<int>{15, 7, 2, 2024};
        QTest::newRow("day with a time")
            << "day"
            << "11/2/2023 12:00:00 AM" << true << QList<int>{2, 7, 10, 2023};
        QTest::newRow("ISO day") << "day"
                                 << "2024-02-29" << true << QList<int>{29, 7, 1, 2024};
        QTest::newRow("no day") << "day"
                                << "Week-2" << false << unchanged;
        QTest::newRow("year") << "year"
                              << "2019" << true << QList<int>{20, 7, 6, 2019};
        QTest::newRow("no year") << "year"
                                 << "All Site" << false << unchanged;
    }
    void labelsSetWhatTheySay() {
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(bool, read);
        QFETCH(QList<int>, dayWeekMonthYear);
        DrillDate at = DrillDate::of(QDate(2020, 7, 20));
        // Set by hand to a value 20 July would not give, so that a label touching the week by
        // mistake shows up.
        at.week = 7;
        bool taken = false;
        if (kind == "month")
            taken = at.takeMonthLabel(label);
        else if (kind == "week")
            taken = at.takeWeekLabel(label);
        else if (kind == "day")
            taken = at.takeDayLabel(label);
        else
            taken = at.takeYearLabel(label);
        QCOMPARE(taken, read);
        // The extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE((QList<int>{at.day, at.week, at.monthIndex, at.year}), dayWeekMonthYear);
    }

    void yearAndMonthRows() {
        const QVariantList years = DrillDate::yearRows(2026);
        // The rows run from the given year down to 2001: 2026 - 2001 + 1 = 26.
        QCOMPARE(years.size(), 26);
        QCOMPARE(Record::from(years.first()).value("Label").toInt(), 2026);
        QCOMPARE(Record::from(years.last()).value("Label").toInt(), 2001);
        // Two years ahead: the current year is the third row.
        const QVariantList ahead = DrillDate::yearRows(2028);
        QCOMPARE(ahead.size(), 28);
        QCOMPARE(DrillDate::yearIndex(ahead, 2026), 2);
        // A year without a row falls back to the first row.
        QCOMPARE(DrillDate::yearIndex(ahead, 1999), 0);

        const QVariantList months = DrillDate::monthRows();
        QCOMPARE(months.size(), 12);
        QCOMPARE(Record::from(months[0]).value("Label").toString(), "January");
        QCOMPARE(Record::from(months[11]).value("id").toInt(), 11);
        // The two names replace the default fields id and Label: the first holds the index from 0,
        // the second the month's name.
        const Record named = Record::from(DrillDate::monthRows("value", "month").value(4));
        QCOMPARE(named.value("month").toString(), "May");
        QCOMPARE(named.value("value").toInt(), 4);
    }
};

QTEST_MAIN(TestDrillDate)
#include "tst_DrillDate.moc"
