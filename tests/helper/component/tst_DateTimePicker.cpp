/*
 * Checks a pop-up for choosing a time, the field that opens it, and a row that joins a date field
 * and a time field into one value. The tests work the pop-up through press(), which needs one to
 * be open already, and then compare the value handed back on Set or Cancel. Starting times carry
 * 59 seconds, which shows where seconds are kept, in the pop-up and the time field, and where they
 * are dropped, in the joined row.
 */
#include "PickerTestHost.h"
#include "events/PopUpDataEvent.h"
#include "helper/alert/Alert.h"
#include "helper/component/DateChooser.h"
#include "helper/component/DateSelectComponent.h"
#include "helper/component/DateTimePicker.h"
#include "helper/component/MultiSelectInputSkin.h"
#include "helper/component/TimePicker.h"
#include "helper/component/TimePickerPopup.h"

#include <QLabel>

class TestDateTimePicker : public QObject {
    Q_OBJECT

    static void press(const char* name) {
        // The button is looked up by object name in the pop-up open at that moment, so the name
        // must exist there. Events are processed afterwards so that work queued by the click is
        // done before the next step.
        QTest::mouseClick(TimePickerPopup::popup->findChild<QPushButton*>(name), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private slots:
    void thePopUpReportsSetAndCancelAsTimeSetEvents() {
        PickerTestHost host;
        const QDateTime start(QDate(2026, 3, 5), QTime(14, 30, 59));
        QList<QPair<int, QVariant>> closes;
        // One handler serves both buttons, because Set and Cancel close with the same event type.
        // Only the detail, YES or NO, and the presence of data tell them apart.
        auto handler = [&closes](toolkit::PopUpCloseEvent& event) {
            auto* data = dynamic_cast<PopUpDataEvent*>(&event);
            QVERIFY(data);
            QCOMPARE(event.type(), TimePickerPopup::TIME_SET);
            closes.append({data->detail, event.data});
        };
        TimePickerPopup::show(start, handler);
        press("btSet");
        TimePickerPopup::show(start, handler);
        press("btCancel");
        QCOMPARE(closes.size(), 2);
        QCOMPARE(closes[0].first, int(Alert::YES));
        QCOMPARE(closes[0].second.toDateTime(), start);
        QCOMPARE(closes[1].first, int(Alert::NO));
        QVERIFY(!closes[1].second.isValid());
    }

    void aTimeFieldChangesOnlyOnSet() {
        PickerTestHost host;
        auto* field = host.add<TimePicker>();
        field->setValue(QDateTime(QDate(2026, 3, 5), QTime(14, 30, 59)));
        QCOMPARE(field->text(), QString("2:30 PM"));
        int changes = 0;
        connect(field, &TimePicker::change, this, [&changes] { ++changes; });
        PickerTestHost::click(field->inputDisplay());
        QVERIFY(TimePickerPopup::popup);
        // These steps stay inside the pop-up: after Cancel the field keeps 14:30:59 and raises no
        // change.
        press("btHourUp");
        press("btPM");
        press("btCancel");
        QCOMPARE(changes, 0);
        QCOMPARE(field->value(), QDateTime(QDate(2026, 3, 5), QTime(14, 30, 59)));
        QCOMPARE(field->text(), QString("2:30 PM"));
        PickerTestHost::click(field->imgCombo());
        press("btSet"); // no step: the same time, with a change
        QCOMPARE(changes, 1);
        QCOMPARE(field->value(), QDateTime(QDate(2026, 3, 5), QTime(14, 30, 59)));
        // 14:30 to 09:10: five hours down, twenty minutes down; the seconds stay.
        field->openPicker();
        for (int i = 0; i < 5; ++i)
            press("btHourDown");
        // From 30 down to 10 the minutes do not pass zero, so the hour reached above is not
        // affected.
        for (int i = 0; i < 20; ++i)
            press("btMinuteDown");
        press("btSet");
        QCOMPARE(field->value(), QDateTime(QDate(2026, 3, 5), QTime(9, 10, 59)));
        // The 25 steps raise nothing by themselves; Set adds a single change for all of them.
        QCOMPARE(changes, 2);
    }

    void theRowJoinsTheDateAndTheTime() {
        PickerTestHost host;
        auto* picker = host.add<DateTimePicker>();
        QStringList events;
        connect(picker, &DateTimePicker::selectedDateChange, this,
                [&events] { events << "selectedDateChange"; });
        connect(picker, &DateTimePicker::change, this, [&events] { events << "change"; });
        picker->setSelectedDate(QDateTime(QDate(2026, 3, 5), QTime(14, 30, 59, 120)));
        // A date set by code raises "selectedDateChange" alone. "change" joins it only when the
        // user picks something, as below.
        QCOMPARE(events, QStringList{"selectedDateChange"});
        // The joined value stops at the minute: 14:30:59.120 reads back as 14:30.
        QCOMPARE(picker->selectedDate(), QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
        events.clear();
        // A pick in the time field, then one in the date field.
        picker->txTime()->openPicker();
        press("btMinuteUp");
        press("btSet");
        QCOMPARE(events, (QStringList{"selectedDateChange", "change"}));
        QCOMPARE(picker->selectedDate(), QDateTime(QDate(2026, 3, 5), QTime(14, 31)));
        events.clear();
        picker->txDate()->openPicker();
        QVERIFY(DateChooser::chooser);
        // The midnight given here is ignored. The row takes only the day from the date field and
        // its 14:31 from the time field.
        DateChooser::chooser->setDate(QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
        host.screenshot("date_time_picker");
        QTest::mouseClick(DateChooser::chooser->findChild<QPushButton*>("btnSet"), Qt::LeftButton);
        QCOMPARE(events, (QStringList{"selectedDateChange", "change"}));
        QCOMPARE(picker->selectedDate(), QDateTime(QDate(2026, 4, 1), QTime(14, 31)));
        // Date only: midnight, and the time field is gone.
        int modeChanges = 0;
        connect(picker, &DateTimePicker::isDateOnlyChange, this, [&modeChanges] { ++modeChanges; });
        picker->setIsDateOnly(true);
        QCOMPARE(modeChanges, 1);
        QCOMPARE(picker->currentState(), DateTimePicker::DATE_ONLY);
        QVERIFY(!picker->txTime()->isVisible());
        QCOMPARE(picker->selectedDate(), QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
        // The time field kept its 14:31 while hidden, so leaving the date-only mode brings the
        // time back.
        picker->setIsDateOnly(false);
        QCOMPARE(picker->currentState(), DateTimePicker::DEFAULT);
        QCOMPARE(picker->selectedDate(), QDateTime(QDate(2026, 4, 1), QTime(14, 31)));
    }
};

QTEST_MAIN(TestDateTimePicker)
#include "tst_DateTimePicker.moc"
