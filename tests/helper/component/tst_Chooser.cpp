/*
 * Drives the picker pop-up and the field that opens it with simulated taps and key strokes, then
 * checks rows, close data and signals. Each test builds records, wraps them in a list it owns on
 * the stack, and opens the picker either directly through Chooser::show or by tapping a
 * MultiSelectComponent. A choice comes back through the close callback as a record holding "item"
 * and "selectedIndex"; the field tests check how that becomes signals and text. The open picker is
 * reached through the static Chooser::chooser, and the density is global too, so cleanup has to
 * run between tests.
 */
#include "PickerTestHost.h"
#include "helper/component/Chooser.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/component/MultiSelectInputSkin.h"
#include "helper/component/PickerPictures.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Density.h"
#include "toolkit/ListView.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using toolkit::ArrayCollection;
using toolkit::PopUpCloseEvent;

namespace {

// The extra values go in after "Name", so a "Name" key in more would replace the first argument.
Record item(const QString& name, const QVariantMap& more = {}) {
    Record r;
    r.set("Name", name);
    for (auto it = more.begin(); it != more.end(); ++it)
        r.set(it.key(), it.value());
    return r;
}

// Keeps the order of the records, so a position in the braces of a test is also the list index and
// the row index.
QVariantList rows(const QList<Record>& records) {
    QVariantList list;
    for (const Record& r : records)
        list << QVariant::fromValue(r);
    return list;
}

// Returns the raw variant instead of a bool, so a comparison with QVariant(false) tells a written
// false from a key that was never set.
QVariant selectedOf(const ArrayCollection& list, int i) {
    return Record::from(list.getItemAt(i)).value("selected");
}

// Pending events run first so that the list can build and lay out its rows before one is asked
// for. Fetch the row anew for each use instead of keeping the pointer.
QWidget* rowOf(Chooser* picker, int index) {
    QCoreApplication::processEvents();
    return picker->list()->rendererAt(index);
}

} // namespace

class TestChooser : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, once the locals of the test
    // are gone. It puts the dpi back to 0, so a density set by one test doesn't reach the next,
    // and carries out deleteLater requests that would otherwise wait for an event loop.
    void cleanup() {
        toolkit::Density::setDpi(0);
        PickerTestHost::flushDeletes();
    }

    // Starts with two marks, on rows 0 and 3. Selecting 2 must clear both and also write false
    // into row 1, which had no "selected" value at all.
    void setSelectedIndexMarksExactlyOneRow() {
        ArrayCollection list(rows({item("A", {{"selected", true}}), item("B"), item("C"),
                                   item("D", {{"selected", true}})}));
        // The call hands back the same list it was given, changed in place, not a copy.
        QCOMPARE(Chooser::setSelectedIndex(&list, 2), &list);
        QCOMPARE(selectedOf(list, 0), QVariant(false));
        QCOMPARE(selectedOf(list, 1), QVariant(false));
        QCOMPARE(selectedOf(list, 2), QVariant(true));
        QCOMPARE(selectedOf(list, 3), QVariant(false));

        // -1 keeps the marks of an earlier opening.
        Chooser::setSelectedIndex(&list, -1);
        QCOMPARE(selectedOf(list, 2), QVariant(true));

        // An index beyond the list leaves every row unmarked.
        Chooser::setSelectedIndex(&list, 9);
        // Unlike -1, index 9 does clear: the mark on row 2 that survived the previous call is gone
        // afterwards.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(selectedOf(list, i), QVariant(false));
    }

    void showWithIndexDrawsTheCheckMarkAndTapClosesWithItemAndIndex() {
        PickerTestHost host;
        ArrayCollection list(rows({item("Dr. Adams"), item("Dr. Brown"), item("Dr. Clark")}));
        QVariant data;
        int calls = 0;
        Chooser* picker = Chooser::show(
            &list, "Doctor",
            [&](PopUpCloseEvent& e) {
                // Counted rather than flagged, so a callback that ran twice for one tap would fail
                // the test.
                ++calls;
                data = e.data;
            },
            "Name", 1);
        QCOMPARE(Chooser::chooser.data(), picker);
        QCOMPARE(picker->dataList(), &list);
        QCOMPARE(picker->heading()->text(), "Doctor");
        QCOMPARE(picker->list()->visibleRenderers().size(), 3);
        // Both rows have an icon label; the check mark is told by whether that label holds a
        // picture.
        QVERIFY(!rowOf(picker, 1)->findChild<QLabel*>("icon")->pixmap().isNull());
        QVERIFY(rowOf(picker, 0)->findChild<QLabel*>("icon")->pixmap().isNull());
        QCOMPARE(rowOf(picker, 0)->findChild<QLabel*>("label")->text(), "Dr. Adams");
        // Without a message field the rows have one line.
        QVERIFY(!rowOf(picker, 0)->findChild<QLabel*>("message")->isVisibleTo(picker));
        host.screenshot("Chooser");

        // The callback has run by the time the click returns, so no waiting is needed before the
        // checks.
        PickerTestHost::click(rowOf(picker, 2));
        QCOMPARE(calls, 1);
        const Record result = Record::from(data);
        QCOMPARE(result.value("selectedIndex").toInt(), 2);
        // Compares identity, not content: the caller gets the very record in its list, so changes
        // to it show there.
        QVERIFY(Record::from(result.value("item")).isSameObject(Record::from(list.getItemAt(2))));
    }

    void messageFieldGivesASecondLine() {
        PickerTestHost host;
        Record home;
        home.set("value", "555-0101");
        home.set("label", "Home Phone");
        ArrayCollection list(rows({home}));
        // Two meanings of "label" meet here: the row's label widget shows the record's "value"
        // field, while the record's "label" field goes to the message widget.
        Chooser* picker = Chooser::show(&list, "Select Phone Number", {}, "value", -1, "label");
        QCOMPARE(rowOf(picker, 0)->findChild<QLabel*>("label")->text(), "555-0101");
        QCOMPARE(rowOf(picker, 0)->findChild<QLabel*>("message")->text(), "Home Phone");
        host.screenshot("Chooser_twoLines");
        picker->close();
    }

    // The isAddItemLabel key sorts rows into three kinds: absent means an ordinary choice, false
    // an inert heading, and true a row that opens the entry form instead of closing the picker.
    void addNewRowSwitchesStateAndAddReturnsTheNewItem() {
        PickerTestHost host;
        ArrayCollection list(rows({item("Template 1"), item("Heading", {{"isAddItemLabel", false}}),
                                   item("Add new template", {{"isAddItemLabel", true}})}));
        QVariant data;
        bool closed = false;
        Chooser* picker = Chooser::show(&list, "Templates", [&](PopUpCloseEvent& e) {
            closed = true;
            data = e.data;
        });
        QCOMPARE(picker->currentState(), "default");
        QVERIFY(!picker->btnAdd()->isVisibleTo(picker));

        // A row whose isAddItemLabel is false does nothing.
        PickerTestHost::click(rowOf(picker, 1));
        QVERIFY(!closed);
        QCOMPARE(picker->currentState(), "default");

        PickerTestHost::click(rowOf(picker, 2));
        QVERIFY(!closed);
        QCOMPARE(picker->currentState(), "addnew");
        // The heading changes from "Templates" to the text of the tapped row.
        QCOMPARE(picker->heading()->text(), "Add new template");
        QVERIFY(picker->btnAdd()->isVisibleTo(picker));
        QVERIFY(!picker->list()->isVisibleTo(picker));
        QTest::keyClicks(picker->txtNewItem(), "Recall reminder");
        host.screenshot("Chooser_addnew");
        PickerTestHost::click(picker->btnAdd());
        QVERIFY(closed);
        const Record result = Record::from(data);
        // The new item has no place in the list, so its index is -1; callers tell it by isNewItem
        // and must not use the index for a lookup.
        QCOMPARE(result.value("selectedIndex").toInt(), -1);
        const Record created = Record::from(result.value("item"));
        QCOMPARE(created.value("Name").toString(), "Recall reminder");
        QCOMPARE(created.value("isNewItem"), QVariant(true));
    }

    // A null list opens an empty picker. Cancelling still runs the callback, with an invalid
    // variant as data, so callbacks have to check the data before reading a record from it.
    void cancelAndNoList() {
        PickerTestHost host;
        bool called = false;
        // Starts as a valid string, so the invalid value at the end can only have come from the
        // callback.
        QVariant data = "untouched";
        Chooser* picker = Chooser::show(nullptr, "Select...", [&](PopUpCloseEvent& e) {
            called = true;
            data = e.data;
        });
        QCOMPARE(picker->list()->visibleRenderers().size(), 0);
        PickerTestHost::click(picker->btnCancel());
        QVERIFY(called);
        QVERIFY(!data.isValid());
    }

    void checkMarkPictureFollowsDensity_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("size");
        QTest::newRow("160") << 160 << 32;
        QTest::newRow("240") << 240 << 48;
        QTest::newRow("320") << 320 << 64;
        // 213 lies between the listed densities and gets the 64 pixel picture of 320. Scaling in
        // proportion would give about 43, and the nearest density, 240, would give 48.
        QTest::newRow("213") << 213 << 64;
    }
    void checkMarkPictureFollowsDensity() {
        QFETCH(int, dpi);
        QFETCH(int, size);
        // Set before the host and the picker exist, so that they are built at this density.
        toolkit::Density::setDpi(dpi);
        QCOMPARE(PickerPictures::checkmark().width(), size);
        PickerTestHost host;
        ArrayCollection list(rows({item("A")}));
        Chooser* picker = Chooser::show(&list, "x", {}, "Name", 0);
        // The label stays 32 by 32 at each tested dpi; only the pixel size of the picture behind
        // it changes.
        QCOMPARE(rowOf(picker, 0)->findChild<QLabel*>("icon")->size(), QSize(32, 32));
        picker->close();
    }

    void fieldShowsBlankPromptThenItem() {
        PickerTestHost host;
        auto* field = host.add<MultiSelectComponent>();
        // The blank text is a single space, not an empty string.
        QCOMPARE(field->text(), " ");
        QSignalSpy prompts(field, &MultiSelectComponent::promptChange);
        field->setPrompt("Select status");
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(field->text(), " "); // the prompt shows only with the next list
        ArrayCollection list(rows({item("Open"), item("Closed")}));
        QSignalSpy providers(field, &MultiSelectComponent::dataproviderChange);
        field->setDataProvider(&list);
        QCOMPARE(providers.count(), 1);
        QCOMPARE(field->text(), "Select status");
        QSignalSpy indexes(field, &MultiSelectComponent::selectedIndexChange);
        field->setSelectedIndex(0);
        QCOMPARE(indexes.count(), 1);
        QCOMPARE(field->text(), "Open");
        QVERIFY(Record::from(field->selectedItem()).isSameObject(Record::from(list.getItemAt(0))));

        // -1 keeps the text and the item.
        field->setSelectedIndex(-1);
        // Still 1 from the selection of row 0: passing -1 raises no signal.
        QCOMPARE(indexes.count(), 1);
        QCOMPARE(field->text(), "Open");
        QVERIFY(field->selectedItem().isValid());
        host.screenshot("MultiSelectComponent");
    }

    void pickThroughTheFieldRaisesChangeWithTheItem() {
        PickerTestHost host;
        auto* field = host.add<MultiSelectComponent>();
        field->setPrompt("Interval");
        ArrayCollection list(
            rows({item("Daily"), item("Weekly"), item("Monthly"), item("Yearly")}));
        field->setDataProvider(&list);
        field->setSelectedIndex(0);
        QStringList order;
        QVariant changed;
        // Connected after the initial setSelectedIndex(0), so the recorded order holds only what
        // the tap causes.
        connect(field, &MultiSelectComponent::selectedIndexChange, this,
                [&] { order << "selectedIndexChange"; });
        connect(field, &MultiSelectComponent::change, this, [&](const QVariant& item) {
            order << "change";
            changed = item;
        });
        PickerTestHost::click(field->inputDisplay());
        // The field opens the picker itself and returns no pointer, so the test takes it from the
        // static member.
        Chooser* picker = Chooser::chooser;
        QVERIFY(picker);
        QCOMPARE(picker->heading()->text(), "Interval");
        // Opening with the field's index marks the current item and unmarks the others.
        QCOMPARE(selectedOf(list, 0), QVariant(true));
        QCOMPARE(selectedOf(list, 3), QVariant(false));
        host.screenshot("MultiSelectComponent_picker");
        PickerTestHost::click(rowOf(picker, 2));
        // The index signal comes first, so a handler of change can already read the new
        // selectedIndex.
        QCOMPARE(order, QStringList({"selectedIndexChange", "change"}));
        QCOMPARE(field->selectedIndex(), 2);
        QCOMPARE(field->text(), "Monthly");
        QVERIFY(Record::from(changed).isSameObject(Record::from(list.getItemAt(2))));
    }

    // A newly entered item travels only through change. The field stays on index 0 with "Client
    // A", because "Client B" isn't in its list; adding and selecting it is left to the receiver.
    void addNewPathThroughTheFieldKeepsTheChoice() {
        PickerTestHost host;
        auto* field = host.add<MultiSelectComponent>();
        ArrayCollection list(rows({item("Client A"), item("New...", {{"isAddItemLabel", true}})}));
        field->setDataProvider(&list);
        field->setSelectedIndex(0);
        QSignalSpy indexes(field, &MultiSelectComponent::selectedIndexChange);
        QVariant changed;
        connect(field, &MultiSelectComponent::change, this,
                [&](const QVariant& item) { changed = item; });
        PickerTestHost::click(field->imgCombo());
        PickerTestHost::click(rowOf(Chooser::chooser, 1));
        QTest::keyClicks(Chooser::chooser->txtNewItem(), "Client B");
        PickerTestHost::click(Chooser::chooser->btnAdd());
        QCOMPARE(Record::from(changed).value("Name").toString(), "Client B");
        QCOMPARE(Record::from(changed).value("isNewItem"), QVariant(true));
        QCOMPARE(field->selectedIndex(), 0);
        QCOMPARE(field->text(), "Client A");
        QCOMPARE(indexes.count(), 0);
    }

    void cancelThroughTheFieldChangesNothing() {
        PickerTestHost host;
        auto* field = host.add<MultiSelectComponent>();
        ArrayCollection list(rows({item("A"), item("B")}));
        field->setDataProvider(&list);
        field->setSelectedIndex(1);
        int events = 0;
        // Both signals feed one counter, connected after the setup, so a final 0 means that
        // cancelling raised neither.
        connect(field, &MultiSelectComponent::change, this, [&] { ++events; });
        connect(field, &MultiSelectComponent::selectedIndexChange, this, [&] { ++events; });
        PickerTestHost::click(field->imgCombo());
        PickerTestHost::click(Chooser::chooser->btnCancel());
        QCOMPARE(events, 0);
        QCOMPARE(field->text(), "B");
    }

    // Index 2 fits the first list, with indexes 0 to 2, but not the second, which has only index
    // 0. The field then falls back to the prompt instead of keeping "C". No host is needed, as
    // nothing is tapped or shown.
    void indexOutsideANewListShowsThePrompt() {
        MultiSelectComponent field;
        field.setPrompt("Pick");
        ArrayCollection longList(rows({item("A"), item("B"), item("C")}));
        field.setDataProvider(&longList);
        field.setSelectedIndex(2);
        ArrayCollection shortList(rows({item("X")}));
        field.setDataProvider(&shortList);
        QCOMPARE(field.text(), "Pick");
    }
};

// Generates the main function with the application object that widgets need. The moc include after
// it is required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestChooser)
#include "tst_Chooser.moc"
