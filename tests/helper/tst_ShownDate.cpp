/*
 * Checks the one way in which dates and times are written for the user. Functions taking Qt date
 * values are tested directly in forms(), while those ending in Of take a raw server value, and
 * serverDates() runs them over a table of the forms a server may send. A value that cannot be read
 * as a date still yields text.
 */
#include "helper/ShownDate.h"

#include <QTest>

// A day, a time and both have one form each, whatever form the server wrote them in.
class TestShownDate : public QObject {
    Q_OBJECT

private slots:
    // Day and month have two digits, the hour has no leading zero, and the clock runs over twelve
    // hours, so 0:34 becomes 12:34 AM. Invalid dates give an empty string.
    void forms() {
        const QDateTime moment(QDate(2026, 12, 28), QTime(6, 47));
        QCOMPARE(ShownDate::day(moment), QString("12/28/2026"));
        QCOMPARE(ShownDate::time(moment), QString("6:47 AM"));
        QCOMPARE(ShownDate::time(QTime(15, 0)), QString("3:00 PM"));
        QCOMPARE(ShownDate::time(QTime(0, 34)), QString("12:34 AM"));
        QCOMPARE(ShownDate::dayAndTime(moment), QString("12/28/2026 6:47 AM"));
        QCOMPARE(ShownDate::day(QDate()), QString());
        QCOMPARE(ShownDate::dayAndTime(QDateTime()), QString());
    }

    void serverDates_data() {
        QTest::addColumn<QVariant>("server");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("both");
        QTest::newRow("month first with seconds")
            << QVariant("12/28/2026 06:47:00 AM") << "12/28/2026"
            << "6:47 AM"
            << "12/28/2026 6:47 AM";
        // The short year 26 is read as 2026, not 1926. A day without a time counts as midnight, so
        // its time shows as 12:00 AM.
        QTest::newRow("a day of two-digit year") << QVariant("12/28/26") << "12/28/2026"
                                                 << "12:00 AM"
                                                 << "12/28/2026 12:00 AM";
        QTest::newRow("iso") << QVariant("2026-03-02") << "03/02/2026"
                             << "12:00 AM"
                             << "03/02/2026 12:00 AM";
        QTest::newRow("lab form") << QVariant("2026/12/20 09:15") << "12/20/2026"
                                  << "9:15 AM"
                                  << "12/20/2026 9:15 AM";
        QTest::newRow("a date value")
            << QVariant(QDateTime(QDate(2026, 1, 5), QTime(15, 30))) << "01/05/2026"
            << "3:30 PM"
            << "01/05/2026 3:30 PM";
        // Text that is no date is passed on without its markup, and the three functions give the
        // same result.
        QTest::newRow("no date: shown as sent") << QVariant("<b>Soon</b>") << "Soon"
                                                << "Soon"
                                                << "Soon";
        QTest::newRow("nothing") << QVariant() << ""
                                 << ""
                                 << "";
    }
    void serverDates() {
        QFETCH(QVariant, server);
        QFETCH(QString, day);
        QFETCH(QString, time);
        QFETCH(QString, both);
        QCOMPARE(ShownDate::dayOf(server), day);
        QCOMPARE(ShownDate::timeOf(server), time);
        QCOMPARE(ShownDate::dayAndTimeOf(server), both);
    }
};

QTEST_MAIN(TestShownDate)
#include "tst_ShownDate.moc"
