/*
 * Drives the time picker through its public calls and by clicking its named buttons, then compares
 * the time, mode and texts it reports. The table-driven cases load a start time, take one step and
 * compare the date as well as the time, so a step that moved the day would fail. The last two
 * cases repeat the steps in New York time on a day with a skipped hour, where plain clock
 * arithmetic can land on a time that does not exist.
 */
#include "trellane/android/views/components/TimePickerComponent.h"
#include "trellane/android/views/components/TimePickerEvent.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

namespace {
// The fixed date lets a comparison of whole values show that wrapping past midnight keeps the day:
// 23:59 plus a minute must be 0:00 on 5 March, not on the 6th. No zone is given, so the value is
// in local time.
QDateTime at(int hour, int minute, int second = 0) {
    return QDateTime(QDate(2026, 3, 5), QTime(hour, minute, second));
}
} // namespace

class TestTimePickerComponent : public QObject {
    Q_OBJECT

private slots:
    // The digits are drawn at the display size, not at the body text's.
    void digitsShowAtTheDisplaySize() {
        TimePickerComponent picker;
        picker.setCurrentTime(at(9, 5));
        picker.show();
        QCoreApplication::processEvents();
        QCOMPARE(TimePickerComponent::displayFontSize(), 30); // tests run at 160 dpi
        for (const char* name : {"lblHour", "lblMinute"}) {
            auto* label = picker.findChild<QLabel*>(name);
            QVERIFY(label);
            // QFontInfo gives the size of the font actually in use, which can differ from the size
            // asked for.
            QCOMPARE(QFontInfo(label->font()).pixelSize(), TimePickerComponent::displayFontSize());
        }
    }

    void stepsWrapAndCarry_data() {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<QString>("mode");
        QTest::newRow("hour up past 23") << at(23, 40) << "btHourUp" << at(0, 40) << "AM";
        QTest::newRow("hour down past 0") << at(0, 40) << "btHourDown" << at(23, 40) << "PM";
        QTest::newRow("minute up carries") << at(10, 59) << "btMinuteUp" << at(11, 0) << "AM";
        QTest::newRow("minute down from midnight")
            << at(0, 0) << "btMinuteDown" << at(23, 59) << "PM";
        QTest::newRow("minute up to midnight") << at(23, 59) << "btMinuteUp" << at(0, 0) << "AM";
        QTest::newRow("AM to PM") << at(0, 15) << "btPM" << at(12, 15) << "PM";
        QTest::newRow("PM to AM") << at(12, 15) << "btPM" << at(0, 15) << "AM";
        QTest::newRow("evening to morning") << at(18, 5) << "btPM" << at(6, 5) << "AM";
        QTest::newRow("seconds stay") << at(14, 30, 59) << "btHourDown" << at(13, 30, 59) << "PM";
    }
    void stepsWrapAndCarry() {
        QFETCH(QDateTime, start);
        QFETCH(QString, button);
        QFETCH(QDateTime, expected);
        QFETCH(QString, mode);
        TimePickerComponent picker;
        picker.setCurrentTime(start);
        QTest::mouseClick(picker.findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(picker.currentTime(), expected);
        QCOMPARE(picker.timeMode(), mode);
        // The button's caption names the mode now in force, not the one a press would bring.
        QCOMPARE(picker.findChild<QPushButton*>("btPM")->text(), mode);
    }

    void showsTwelveOrTwentyFourHours() {
        TimePickerComponent picker;
        QCOMPARE(picker.timeMode(), QString("AM"));
        // Hour 0 is the edge case: it reads 12 with AM on the twelve-hour face and 00 with no
        // suffix in full day mode.
        picker.setCurrentTime(at(0, 15));
        QCOMPARE(picker.hourText(), QString("12"));
        QCOMPARE(picker.timeText(), QString("12:15 AM"));
        picker.setFullDayMode(true);
        QCOMPARE(picker.hourText(), QString("00"));
        QCOMPARE(picker.timeText(), QString("00:15"));
    }

    void setAndCancelFireTheirEvents() {
        TimePickerComponent picker;
        picker.setCurrentTime(at(9, 10));
        QStringList fired;
        QDateTime sent;
        // Both objects live in one thread, so the handlers run inside the click and their results
        // can be compared right after it.
        connect(&picker, &TimePickerComponent::timePickerSet, this, [&](TimePickerEvent& e) {
            fired << e.type();
            sent = e.time;
        });
        connect(&picker, &TimePickerComponent::timePickerCancel, this,
                [&](TimePickerEvent& e) { fired << e.type(); });
        QTest::mouseClick(picker.findChild<QPushButton*>("btSet"), Qt::LeftButton);
        QCOMPARE(sent, at(9, 10));
        QTest::mouseClick(picker.findChild<QPushButton*>("btCancel"), Qt::LeftButton);
        // Comparing the whole list also proves that neither button fired twice or fired the
        // other's event.
        QCOMPARE(fired, (QStringList{"timePickerSet", "timePickerCancel"}));
    }

    void stepsKeepTheDateAcrossADaylightSavingChange() {
        // 8 March 2026: New York skips from 2:00 to 3:00.
        const QTimeZone newYork("America/New_York");
        TimePickerComponent picker;
        picker.setCurrentTime(QDateTime(QDate(2026, 3, 8), QTime(1, 59), newYork));
        picker.incrementTime("minute");
        QCOMPARE(picker.currentTime().date(), QDate(2026, 3, 8));
        QVERIFY(picker.currentTime().time().hour() >= 2);
        // By 23:30 the clock change is over, and wrapping to 0:30 goes back to before it while the
        // date stays.
        picker.setCurrentTime(QDateTime(QDate(2026, 3, 8), QTime(23, 30), newYork));
        picker.incrementTime("hour");
        QCOMPARE(picker.currentTime().date(), QDate(2026, 3, 8));
        QCOMPARE(picker.currentTime().time(), QTime(0, 30));
    }

    void stepsSkipTheHourTheClocksMissOut_data() {
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QTime>("to");
        // Steps pass over 2:00 to 2:59 in their own direction: an hour down from 3:30 gives 1:30,
        // not 3:30 again.
        QTest::newRow("minute up into the gap") << QTime(1, 59) << "minute+" << QTime(3, 0);
        QTest::newRow("minute down out of it") << QTime(3, 0) << "minute-" << QTime(1, 59);
        QTest::newRow("hour down across it") << QTime(3, 30) << "hour-" << QTime(1, 30);
        QTest::newRow("hour up across it") << QTime(1, 30) << "hour+" << QTime(3, 30);
        // Twelve hours before 14:30 is 2:30, which is missing that day, so the time moves on by
        // the skipped hour to 3:30.
        QTest::newRow("PM to AM into it") << QTime(14, 30) << "mode" << QTime(3, 30);
    }
    void stepsSkipTheHourTheClocksMissOut() {
        QFETCH(QTime, from);
        QFETCH(QString, action);
        QFETCH(QTime, to);
        // 8 March 2026: New York skips from 2:00 to 3:00.
        const QTimeZone newYork("America/New_York");
        TimePickerComponent picker;
        picker.setCurrentTime(QDateTime(QDate(2026, 3, 8), from, newYork));
        // The last character is the direction and the rest is the unit, so minute+ calls
        // incrementTime with minute.
        if (action == "mode")
            picker.changeMode();
        else if (action.endsWith('+'))
            picker.incrementTime(action.chopped(1));
        else
            picker.decrementTime(action.chopped(1));
        QVERIFY(picker.currentTime().isValid());
        QCOMPARE(picker.currentTime().date(), QDate(2026, 3, 8));
        QCOMPARE(picker.currentTime().time(), to);
        // The picker's own hour must follow the moved time too: 3 after a minute up from 1:59.
        QCOMPARE(picker.hour(), to.hour());
    }
};

QTEST_MAIN(TestTimePickerComponent)
#include "tst_TimePickerComponent.moc"
