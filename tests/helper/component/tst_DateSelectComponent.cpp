/*
 * Drives a date spinner, the pop-up picker built around it and the field that opens that picker
 * with synthetic mouse, wheel and key input, then checks the dates, texts and signals that come
 * out. Tests that open a picker first create a PickerTestHost and reach the open picker through
 * DateChooser::chooser or the pointer that show() returns. A pick travels from a spinner wheel to
 * the picker's own date, and reaches the caller or the field only through Set. The remaining tests
 * check pixel sizes, which depend on the dpi held by toolkit::Density.
 */
#include "PickerTestHost.h"
#include "helper/component/DateChooser.h"
#include "helper/component/DateSelectComponent.h"
#include "helper/component/DateSpinner.h"
#include "helper/component/MultiSelectInputSkin.h"
#include "helper/component/SpinnerWheel.h"
#include "toolkit/Density.h"
#include "trellane/android/views/components/DatePickerEvent.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using toolkit::PopUpCloseEvent;

// Qt Test runs the private slots as separate tests in the order they are declared. A slot ending
// in _data is not a test: it fills the table of rows for the slot of the same name without that
// ending.
class TestDateSelectComponent : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, and after each row of a data-driven one, even
    // when it failed. The dpi is static state, so without the reset the value of one row would
    // carry over into the next test.
    void cleanup() {
        toolkit::Density::setDpi(0);
        PickerTestHost::flushDeletes();
    }

    // Each row of a wheel is tapped to turn to it: a finger high at every density.
    void spinnerWheelRowsAreAFingerHigh_data() {
        QTest::addColumn<int>("dpi");
        for (int dpi : {160, 240, 320})
            QTest::newRow(qPrintable(QString::number(dpi))) << dpi;
    }
    void spinnerWheelRowsAreAFingerHigh() {
        QFETCH(int, dpi);
        // The dpi is set before the spinner is built, so sizes worked out during construction use
        // it as well.
        toolkit::Density::setDpi(dpi);
        DateSpinner spinner;
        spinner.show();
        QCoreApplication::processEvents();
        // QVERIFY2 leaves the test function at the first wheel that is too low, so the message has
        // to name that wheel and its height.
        for (SpinnerWheel* wheel : spinner.findChildren<SpinnerWheel*>())
            QVERIFY2(wheel->rowHeight() >= toolkit::Density::scaled(48),
                     qPrintable(wheel->objectName() + ": " + QString::number(wheel->rowHeight())));
    }

    void spinnerWheelsTurnByDragTapWheelAndKeys() {
        DateSpinner spinner;
        spinner.resize(300, 200);
        spinner.show();
        // The time goes down to milliseconds so that the check at the end notices any part of it
        // that a turn of a wheel drops.
        spinner.setSelectedDate(QDateTime(QDate(2026, 3, 5), QTime(9, 30, 15, 250)));
        // The spy is attached after the starting date is set, so only the turns below are counted.
        QSignalSpy changes(&spinner, &DateSpinner::change);
        SpinnerWheel* month = spinner.findChild<SpinnerWheel*>("monthWheel");
        SpinnerWheel* day = spinner.findChild<SpinnerWheel*>("dayWheel");
        SpinnerWheel* year = spinner.findChild<SpinnerWheel*>("yearWheel");
        QVERIFY(month && day && year);
        QCOMPARE(month->currentText(), "Mar");
        QCOMPARE(day->currentText(), "5");
        QCOMPARE(year->currentText(), "2026");

        // Dragging the day wheel up by two rows brings the 7th into the middle.
        const int rh = day->rowHeight();
        // This point is in the day wheel's coordinates but also serves for the tap on the month
        // wheel below, which works only while the two wheels are of like size.
        const QPoint start = day->rect().center();
        QTest::mousePress(day, Qt::LeftButton, {}, start);
        // The drag moves one row at a time, so the day goes from 5 to 6 to 7 and raises a change
        // at each row. The release at the last point adds none.
        QTest::mouseMove(day, start - QPoint(0, rh));
        QTest::mouseMove(day, start - QPoint(0, 2 * rh));
        QTest::mouseRelease(day, Qt::LeftButton, {}, start - QPoint(0, 2 * rh));
        QCOMPARE(spinner.selectedDate().date(), QDate(2026, 3, 7));

        // A tap on the row above the middle of the month wheel goes back one month.
        QTest::mouseClick(month, Qt::LeftButton, {}, start - QPoint(0, rh));
        QCOMPARE(spinner.selectedDate().date(), QDate(2026, 2, 7));

        // The mouse wheel and the keys turn the year.
        QWheelEvent up(QPointF(10, 10), year->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120),
                       Qt::NoButton, {}, Qt::NoScrollPhase, false);
        // An angle delta of -120 is one standard notch towards the user. It moves the year on from
        // 2026 to 2027, and the Up key below moves it back.
        QCoreApplication::sendEvent(year, &up);
        QCOMPARE(spinner.selectedDate().date(), QDate(2027, 2, 7));
        QTest::keyClick(year, Qt::Key_Up);
        QCOMPARE(spinner.selectedDate().date(), QDate(2026, 2, 7));

        // The time of day the wheels do not show is kept.
        QCOMPARE(spinner.selectedDate().time(), QTime(9, 30, 15, 250));
        QCOMPARE(changes.count(), 5); // two for the drag, one each for tap, wheel and key
    }

    void dayIsKeptWithinTheMonth() {
        DateSpinner spinner;
        spinner.setSelectedDate(QDateTime(QDate(2028, 1, 31), QTime(12, 0)));
        // 2028 is a leap year: going from 31 January to February lowers the day to 29, and the day
        // wheel shrinks to 29 entries with it.
        spinner.monthWheel()->step(1);
        QCOMPARE(spinner.selectedDate().date(), QDate(2028, 2, 29));
        QCOMPARE(spinner.dayWheel()->count(), 29);
        // 2027 has no 29 February, so a change of year has to lower the day too, here to 28.
        spinner.yearWheel()->step(-1);
        QCOMPARE(spinner.selectedDate().date(), QDate(2027, 2, 28));
        // The day wheel wraps from the last day of the month to the first.
        spinner.dayWheel()->step(1);
        QCOMPARE(spinner.selectedDate().date(), QDate(2027, 2, 1));
    }

    void confirmReturnsACopyAndLeavesTheCallersDate() {
        PickerTestHost host;
        const QDateTime given(QDate(2026, 3, 5), QTime(8, 15, 20, 5));
        QVariant returned;
        int calls = 0;
        // The callback holds references to local variables and runs when the picker closes, so
        // each picker opened here is also closed within this test.
        DateChooser* picker = DateChooser::show(given, "date", [&](PopUpCloseEvent& e) {
            ++calls;
            returned = e.data;
        });
        QCOMPARE(DateChooser::chooser.data(), picker);
        QCOMPARE(host.topPopUp(), picker);
        QCOMPARE(picker->date(), given);
        QCOMPARE(picker->geometry(), host.frame.rect());
        host.screenshot("DateChooser");
        PickerTestHost::click(picker->findChild<QPushButton*>("btnSet"));
        QCOMPARE(calls, 1);
        // Set without a turn must give back the very same value, milliseconds included.
        QCOMPARE(returned.toDateTime(), given);

        // Turning the spinner edits the picker's copy only.
        DateChooser* second =
            DateChooser::show(given, "date", [&](PopUpCloseEvent& e) { returned = e.data; });
        QSignalSpy dateChanges(second, &DateChooser::dateChange);
        // One step of three days, from the 5th to the 8th, counts as a single date change, not
        // three.
        second->spinner()->dayWheel()->step(3);
        QCOMPARE(dateChanges.count(), 1);
        QCOMPARE(second->date().date(), QDate(2026, 3, 8));
        PickerTestHost::click(second->btnSet());
        QCOMPARE(returned.toDateTime(), QDateTime(QDate(2026, 3, 8), QTime(8, 15, 20, 5)));
        QCOMPARE(given, QDateTime(QDate(2026, 3, 5), QTime(8, 15, 20, 5)));
    }

    void pickerWithoutADateOpensOnNowAndCancelGivesNoData() {
        PickerTestHost host;
        const QDateTime before = QDateTime::currentDateTime();
        bool called = false;
        // Starts as a valid value, so the check for an invalid one at the end proves that the
        // callback overwrote it.
        QVariant data = QStringLiteral("untouched");
        DateChooser* picker = DateChooser::show({}, "date", [&](PopUpCloseEvent& e) {
            called = true;
            data = e.data;
        });
        // The picker takes the time at some moment between the two readings of the clock; a second
        // is allowed on either side.
        QVERIFY(picker->date() >= before.addSecs(-1));
        QVERIFY(picker->date() <= QDateTime::currentDateTime().addSecs(1));
        // Cancel runs the callback too. The caller tells it from Set by the invalid data.
        PickerTestHost::click(picker->btnCancel());
        QVERIFY(called);
        QVERIFY(!data.isValid());
    }

    void newFieldShowsBlankThenPromptThenDate() {
        PickerTestHost host;
        auto* field = host.add<DateSelectComponent>();
        // A field with neither prompt nor date shows one space, not an empty string.
        QCOMPARE(field->text(), " ");
        QCOMPARE(field->text().length(), 1);
        QCOMPARE(field->inputDisplay()->text(), " ");
        QSignalSpy prompts(field, &DateSelectComponent::promptChange);
        field->setPrompt("Start date");
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(field->text(), "Start date");
        QSignalSpy dateChanges(field, &DateSelectComponent::dateChange);
        QSignalSpy changes(field, &DateSelectComponent::change);
        field->setSelectedDate(QDateTime(QDate(2026, 11, 9), QTime(10, 0)));
        QCOMPARE(field->text(), "11/09/2026");
        QCOMPARE(dateChanges.count(), 1);
        QCOMPARE(changes.count(), 0); // a screen's own setting is no "change"
        field->setPrompt("End date");
        // A date takes precedence over the prompt, so a prompt set later does not replace the
        // text.
        QCOMPARE(field->text(), "11/09/2026");
        host.screenshot("DateSelectComponent");
    }

    void pickThroughTheFieldRaisesDateChangeChangeDatePickerSetInOrder() {
        PickerTestHost host;
        auto* field = host.add<DateSelectComponent>();
        field->setSelectedDate(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        QStringList order;
        QDateTime eventDate;
        connect(field, &DateSelectComponent::dateChange, this, [&] { order << "dateChange"; });
        // The text is recorded along with the signal, which proves that the field already shows
        // the new date when "change" is raised.
        connect(field, &DateSelectComponent::change, this,
                [&] { order << "change:" + field->text(); });
        connect(field, &DateSelectComponent::datePickerSet, this, [&](DatePickerEvent& e) {
            order << e.type();
            QVERIFY(!e.bubbles());
            eventDate = e.date;
        });

        PickerTestHost::click(field->imgCombo());
        DateChooser* picker = DateChooser::chooser;
        QVERIFY(picker);
        QCOMPARE(picker->date().date(), QDate(2026, 3, 1));
        // Four steps from 1 March give 5 March, the date expected in the text, the event and the
        // field.
        picker->spinner()->dayWheel()->step(4);
        host.screenshot("DateSelectComponent_picker");
        PickerTestHost::click(picker->btnSet());

        QCOMPARE(order, QStringList({"dateChange", "change:03/05/2026", "datePickerSet"}));
        QCOMPARE(eventDate.date(), QDate(2026, 3, 5));
        QCOMPARE(field->selectedDate().date(), QDate(2026, 3, 5));
        const QStringList parts = field->text().split('/');
        QCOMPARE(parts, QStringList({"03", "05", "2026"}));
    }

    void cancelledPickChangesNothing() {
        PickerTestHost host;
        auto* field = host.add<DateSelectComponent>();
        field->setPrompt("From");
        // One counter serves all three signals, so a zero at the end rules out each of them.
        int events = 0;
        connect(field, &DateSelectComponent::dateChange, this, [&] { ++events; });
        connect(field, &DateSelectComponent::change, this, [&] { ++events; });
        connect(field, &DateSelectComponent::datePickerSet, this, [&] { ++events; });
        // A tap on the text box opens the picker too, on now for a field without a date.
        PickerTestHost::click(field->inputDisplay());
        QVERIFY(DateChooser::chooser);
        QVERIFY(qAbs(DateChooser::chooser->date().secsTo(QDateTime::currentDateTime())) < 5);
        // The year is turned first so that Cancel has an edit to discard.
        DateChooser::chooser->spinner()->yearWheel()->step(1);
        PickerTestHost::click(DateChooser::chooser->btnCancel());
        QCOMPARE(events, 0);
        QCOMPARE(field->text(), "From");
        QVERIFY(!field->selectedDate().isValid());
    }

    void fieldTapGoesNoFurther() {
        PickerTestHost host;
        auto* field = host.add<DateSelectComponent>();
        // The counter watches both the field and the view around it: the arrow has to consume the
        // tap itself, yet still open the picker.
        ReleaseCounter releases;
        releases.watch(host.view);
        releases.watch(field);
        PickerTestHost::click(field->imgCombo());
        QCOMPARE(releases.count, 0);
        QVERIFY(DateChooser::chooser);
        DateChooser::chooser->close();
    }

    void sizesFollowTheDensity_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("arrowMargin");
        QTest::addColumn<int>("verticalPadding");
        // The values do not all grow evenly with the dpi. The arrow margin already reaches 10 at
        // 240, and the 480 row expects the same numbers as the 320 row.
        QTest::newRow("160") << 160 << 4 << 5 << 7;
        QTest::newRow("240") << 240 << 6 << 10 << 11;
        QTest::newRow("320") << 320 << 8 << 10 << 14;
        QTest::newRow("480") << 480 << 8 << 10 << 14;
    }
    void sizesFollowTheDensity() {
        QFETCH(int, dpi);
        QFETCH(int, border);
        QFETCH(int, arrowMargin);
        QFETCH(int, verticalPadding);
        toolkit::Density::setDpi(dpi);
        QCOMPARE(PickerPopUp::getBorderWeight(), border);
        DateSelectComponent field;
        QCOMPARE(field.imageMarginRight(), arrowMargin);
        QCOMPARE(field.inputDisplay()->verticalPadding(), verticalPadding);
    }

    void inputSkinMeasuresByCharacterCount() {
        MultiSelectInputSkin skin;
        // As long as no character count is set, the width is a fixed 440.
        QCOMPARE(skin.measure().width(), 440);
        skin.setMaxChars(10);
        const QFontMetrics metrics(skin.textDisplay()->font());
        // With a count of 10 the width is ten times the advance of 'W' plus 2 * 8 + 4 = 20. If 'W'
        // were 12 wide, that would make 140.
        QCOMPARE(skin.measure().width(), metrics.horizontalAdvance('W') * 10 + 2 * 8 + 4);
        QCOMPARE(skin.measure().height(), metrics.height() + 2 * skin.verticalPadding() + 2);
    }
};

// The Q_OBJECT class is defined in this source file and not in a header, so the generated moc code
// has to be included below it.
QTEST_MAIN(TestDateSelectComponent)
#include "tst_DateSelectComponent.moc"
