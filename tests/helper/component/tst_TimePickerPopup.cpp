/*
 * Shows the time picker four times in one host and presses its buttons by object name. One handler
 * appends what each close hands back to a shared list, so the later checks read its last entry.
 */
#include "PickerTestHost.h"
#include "helper/component/TimePickerPopup.h"
#include "toolkit/PopUpCloseEvent.h"
#include "trellane/android/views/components/TimePickerComponent.h"

class TestTimePickerPopup : public QObject {
    Q_OBJECT

    static void press(const char* name) {
        // The static pointer is read afresh for each press, so show must have run before it.
        QTest::mouseClick(TimePickerPopup::popup->findChild<QPushButton*>(name), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private slots:
    void setHandsBackThePickedTimeAndCancelNothing() {
        PickerTestHost host;
        const QDateTime start(QDate(2026, 3, 5), QTime(14, 30, 59));
        QList<QVariant> closes;
        auto handler = [&closes](toolkit::PopUpCloseEvent& event) { closes << event.data; };
        TimePickerPopup::show(start, handler);
        QCOMPARE(TimePickerPopup::popup->picker()->currentTime(), start);
        press("btHourDown");
        press("btPM");
        host.screenshot("time_popup");
        press("btCancel");
        QCOMPARE(closes.size(), 1);
        // The picker was touched before Cancel, yet the close carries an invalid value and not the
        // edited time.
        QVERIFY(!closes.last().isValid());
        TimePickerPopup::show(start, handler);
        press("btSet"); // no step: the same time comes back
        QCOMPARE(closes.last().toDateTime(), start);
        TimePickerPopup::show(start, handler);
        press("btMinuteUp");
        press("btSet");
        // One step turns 14:30:59 into 14:31:59, so the date and the seconds survive.
        QCOMPARE(closes.last().toDateTime(), QDateTime(QDate(2026, 3, 5), QTime(14, 31, 59)));
        TimePickerPopup::show(start); // no handler: it still closes
        press("btSet");
        QTRY_VERIFY(!TimePickerPopup::popup || !TimePickerPopup::popup->isOpen());
    }
};

QTEST_MAIN(TestTimePickerPopup)
#include "tst_TimePickerPopup.moc"
