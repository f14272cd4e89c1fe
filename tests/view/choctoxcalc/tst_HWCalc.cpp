/*
 * Checks the heartworm calculator at three levels. The month rule and the date parser are called
 * directly as static functions, the date checks go through the form's two date pickers, and the
 * window and markers are read from the result view once the service has answered. The result view
 * is reached either from the form or by opening it with the year, month and day of both tests. A
 * fresh app for each test and data row means that the pickers carry no date over.
 */
#include "CalcTestApp.h"

#include "helper/component/DateSelectComponent.h"
#include "view/choctoxcalc/HWCalc.h"
#include "view/choctoxcalc/HWCalcResult.h"
#include "view/components/DateWindowSlider.h"
#include "view/components/SliderArrow.h"

// The heartworm calculator: the date checks, the window and dates from the service, the
// markers in the order of the dates, and an answer it cannot read.
class TestHWCalc : public QObject {
    Q_OBJECT
    std::unique_ptr<CalcTestApp> t;

    // An invalid QDate leaves its picker untouched, which is how the rows without a date test the
    // missing choice.
    void setDates(const QDate& negative, const QDate& positive) {
        if (negative.isValid())
            t->find<DateSelectComponent>("negDate")->setSelectedDate(negative.startOfDay());
        if (positive.isValid())
            t->find<DateSelectComponent>("posDate")->setSelectedDate(positive.startOfDay());
    }
    // Gives a marker's position on the window slider, looked up by the marker's name.
    double place(const char* marker) {
        return t->find<DateWindowSlider>("winSlider")->marker(QLatin1String(marker))->position();
    }

private slots:
    void init() {
        t = std::make_unique<CalcTestApp>();
        QVERIFY(t->signedIn);
    }
    void cleanup() { t.reset(); }

    // The rule goes by the calendar and not by a number of days: 15 March to 15 April counts, one
    // day less does not. The December rows cross a year end, where the month number falls from 12
    // to 1. Equal dates, or a positive test before the negative one, are not apart.
    void monthApart_data() {
        QTest::addColumn<QDate>("negative");
        QTest::addColumn<QDate>("positive");
        QTest::addColumn<bool>("apart");
        QTest::newRow("31 Jan to 28 Feb") << QDate(2024, 1, 31) << QDate(2024, 2, 28) << false;
        QTest::newRow("31 Jan to 1 Mar") << QDate(2024, 1, 31) << QDate(2024, 3, 1) << true;
        QTest::newRow("15 Mar to 15 Apr") << QDate(2024, 3, 15) << QDate(2024, 4, 15) << true;
        QTest::newRow("15 Mar to 14 Apr") << QDate(2024, 3, 15) << QDate(2024, 4, 14) << false;
        QTest::newRow("20 Dec to 10 Jan") << QDate(2023, 12, 20) << QDate(2024, 1, 10) << false;
        QTest::newRow("20 Dec to 20 Jan") << QDate(2023, 12, 20) << QDate(2024, 1, 20) << true;
        QTest::newRow("same day") << QDate(2024, 3, 15) << QDate(2024, 3, 15) << false;
        QTest::newRow("positive first") << QDate(2024, 5, 15) << QDate(2024, 3, 15) << false;
    }
    void monthApart() {
        QFETCH(QDate, negative);
        QFETCH(QDate, positive);
        QFETCH(bool, apart);
        QCOMPARE(HWCalc::aMonthApart(negative, positive), apart);
    }

    void dateChecks_data() {
        // The checks compare with the current date, so the rows are built from today; fixed dates
        // would stop testing the limit.
        const QDate today = QDate::currentDate();
        QTest::addColumn<QDate>("negative");
        QTest::addColumn<QDate>("positive");
        QTest::addColumn<QString>("message");
        QTest::newRow("no negative")
            << QDate() << today << "You must choose a date of the last negative test";
        QTest::newRow("no positive")
            << today.addMonths(-3) << QDate() << "You must choose a date of the positive test.";
        // Here the negative test also lies after the positive one, yet the message about the
        // future date is the one expected.
        QTest::newRow("negative tomorrow")
            << today.addDays(1) << today
            << "The last known -ve result date must be today or earlier.";
        QTest::newRow("positive tomorrow")
            << today.addMonths(-3) << today.addDays(1)
            << "The last known +ve result date must be today or earlier.";
        // Today itself is allowed. An empty message stands for a row that passes without an alert.
        QTest::newRow("positive today passes") << today.addMonths(-3) << today << "";
    }
    void dateChecks() {
        QFETCH(QDate, negative);
        QFETCH(QDate, positive);
        QFETCH(QString, message);
        t->open("HWCalc");
        setDates(negative, positive);
        // Remembered before the press, so that the last check can tell whether the view changed:
        // it must change when there is no message and stay when there is one.
        const toolkit::View* input = t->active();
        t->press("btnCalculate");
        QCOMPARE(CalcTestApp::alertText(), message);
        QCOMPARE(t->active() != input, message.isEmpty());
    }

    // The earliest date is the negative test less 7 months, 15 June 2023, and the latest is the
    // positive test less 5 months, 15 April 2024. Between them lie 305 days, 29 February included.
    void windowAndMarkers() {
        t->open("HWCalc");
        setDates(QDate(2024, 1, 15), QDate(2024, 9, 15));
        t->app->screenshot("calc_hw_input");
        t->press("btnCalculate");
        QVERIFY(t->waitForAnswer());
        QCOMPARE(t->text("negTestDate"), QStringLiteral("Date of last negative test: 01/15/2024"));
        QCOMPARE(t->text("resultWindow"), QStringLiteral("Susceptibility Window: 305 days"));
        QCOMPARE(t->text("earlyDate"),
                 QStringLiteral("Earliest possible infection date: 06/15/2023"));
        QCOMPARE(t->text("lateDate"), QStringLiteral("Latest possible infection date: 04/15/2024"));
        // The negative test (15 Jan) lies before the latest infection date (15 Apr).
        QCOMPARE(place("arrow_2"), 60.0);
        // The four places 60, 220, 420 and 580 are filled in date order: earliest infection,
        // negative test, latest infection, positive test.
        QCOMPARE(place("arrow2_2"), 220.0);
        QCOMPARE(place("arrow"), 420.0);
        QCOMPARE(place("arrow2"), 580.0);
        // The band runs from the earliest to the latest infection date, 420 - 60 = 360.
        QCOMPARE(t->find<DateWindowSlider>("winSlider")->bandWidth(), 360.0);
        t->app->screenshot("calc_hw_result");
    }

    void negativeAfterLatestComesBetweenLatestAndPositive() {
        // Latest = positive - 5 months = 1 Apr; the negative test of 2 Apr lies after it.
        t->open("HWCalcResult", QVariantMap{{"negYear", 2024},
                                            {"negMonth", 4},
                                            {"negDay", 2},
                                            {"posYear", 2024},
                                            {"posMonth", 9},
                                            {"posDay", 1}});
        QVERIFY(t->waitForAnswer());
        // The latest date and the negative test have swapped places. They are one day apart but
        // still 200 units from each other, so the places show order and not distance in time. The
        // band now ends at 220, which makes it 220 - 60 = 160 wide.
        QCOMPARE(place("arrow"), 220.0);
        QCOMPARE(place("arrow2_2"), 420.0);
        QCOMPARE(t->find<DateWindowSlider>("winSlider")->bandWidth(), 160.0);
    }

    // The parser takes month, day and a four-digit year with slashes, without needing leading
    // zeros. Other layouts, a day that does not exist and empty text all give an invalid date,
    // which callers can test with isValid().
    void unreadableLatestDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("m/d/yyyy") << "5/3/2013" << true;
        QTest::newRow("two-digit year") << "5/3/13" << false;
        QTest::newRow("iso") << "2013-05-03" << false;
        QTest::newRow("no such day") << "2/30/2013" << false;
        QTest::newRow("missing") << "" << false;
    }
    void unreadableLatestDate() {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QCOMPARE(HWCalcResult::usDate(text).isValid(), readable);
    }
};

QTEST_MAIN(TestHWCalc)
#include "tst_HWCalc.moc"
