/*
 * Checks a field for choosing several items of a list, the picker it opens and the picker's rows
 * with their check marks. Choice and marks are separate state: the field holds the chosen items,
 * while a mark is a "selected" value written into the list's own records, which field and picker
 * share. Opening the picker writes marks, taps flip them, and Set turns the marked items into the
 * new choice. Many tests therefore look at both, since the two can differ, for example after
 * Cancel.
 */
#include "PickerTestHost.h"
#include "helper/component/MultiSelectInputSkin.h"
#include "helper/component/combobox/MultiComboBoxRenderer.h"
#include "helper/component/combobox/MultiComboBoxRendererComponent.h"
#include "helper/component/combobox/MultiSelectChooser.h"
#include "helper/component/combobox/MultiSelectComboBox.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using toolkit::ArrayCollection;
using toolkit::PopUpCloseEvent;

namespace {

// The record gets a name but no "selected" value, so its mark stays invalid until the code under
// test writes one.
QVariant item(const QString& name) {
    Record r;
    r.set("Name", name);
    return QVariant::fromValue(r);
}

// Gives an invalid QVariant for a row that was never marked, which the tests keep apart from an
// explicit false.
QVariant mark(const QVariant& row) {
    return Record::from(row).value("selected");
}

// Pending events are handled first, as the list may still have to lay out its rows. The cast is
// unchecked, so the index must belong to a row that is currently shown by a MultiComboBoxRenderer.
MultiComboBoxRendererComponent* rowComponent(MultiSelectChooser* picker, int index) {
    QCoreApplication::processEvents();
    return static_cast<MultiComboBoxRenderer*>(picker->list()->rendererAt(index))->rowComponent();
}

// A tap flips the mark, so a second one on the same row takes it off again.
void tapCheck(MultiSelectChooser* picker, int index) {
    PickerTestHost::click(rowComponent(picker, index)->imgCheck());
}

// A field over three kinds, as the upcoming appointments screen has it.
struct Kinds {
    Kinds()
        : list(QVariantList{item("Appointments"), item("Tasks"), item("Follow Ups")}) {}
    // The returned value refers to the same record as the list does, so marks written later can be
    // read through it.
    QVariant at(int i) const { return list.getItemAt(i); }
    // The fields get the address of this list, not a copy, so their marks end up in these records.
    ArrayCollection list;
};

} // namespace

class TestMultiSelectComboBox : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { PickerTestHost::flushDeletes(); }

    void setSelectedItemsMarksByNameAndNeverUnmarks() {
        Kinds kinds;
        // Two list items named alike: choosing one marks both.
        QVariant twin = item("Tasks");
        kinds.list.addItem(twin);
        MultiSelectComboBox field;
        field.setPrompt("Show");
        field.setDataProvider(&kinds.list);
        QCOMPARE(field.text(), "Show");
        QSignalSpy changes(&field, &MultiSelectComboBox::selectedItemsChange);
        field.setSelectedItems({kinds.at(1)});
        QCOMPARE(changes.count(), 1);
        QCOMPARE(field.text(), "Tasks");
        QCOMPARE(mark(kinds.at(1)), QVariant(true));
        QCOMPARE(mark(twin), QVariant(true));
        // An item that is not chosen is left without a mark here; it does not get a false.
        QVERIFY(!mark(kinds.at(0)).isValid());

        field.setSelectedItems({kinds.at(0), kinds.at(2)});
        // The text depends on the size of the choice: none shows the prompt, one shows the item's
        // name, and two or more show the count.
        QCOMPARE(field.text(), "2 items selected");
        // A smaller choice leaves the earlier marks in place.
        field.setSelectedItems({kinds.at(0)});
        QCOMPARE(mark(kinds.at(2)), QVariant(true));
        QCOMPARE(mark(kinds.at(1)), QVariant(true));
        field.setSelectedItems({});
        QCOMPARE(field.text(), "Show");
        // Each of the four calls raised the signal, the one with an empty choice included.
        QCOMPARE(changes.count(), 4);
    }

    void chooseWhereMarksExactlyWhatItTakes() {
        Kinds kinds;
        MultiSelectComboBox field;
        field.setPrompt("Show");
        field.setDataProvider(&kinds.list);
        // Marks the first two items, so that the filter below has one mark to keep, one to clear
        // and one to add.
        field.setSelectedItems({kinds.at(0), kinds.at(1)});
        // Unlike a choice of items, the marks of the items it leaves are cleared.
        field.chooseWhere([](const QVariant& row) {
            return Record::from(row).value("Name").toString() != "Tasks";
        });
        QCOMPARE(field.text(), "2 items selected");
        QCOMPARE(field.selectedItems().size(), 2);
        QVERIFY(ArrayCollection::sameRow(field.selectedItems().at(0), kinds.at(0)));
        QVERIFY(ArrayCollection::sameRow(field.selectedItems().at(1), kinds.at(2)));
        QCOMPARE(mark(kinds.at(0)), QVariant(true));
        // "Tasks" was marked before and is now an explicit false, not an invalid value.
        QCOMPARE(mark(kinds.at(1)), QVariant(false));
        QCOMPARE(mark(kinds.at(2)), QVariant(true));
        // A filter that takes nothing clears the marks of the whole list and brings the prompt
        // back.
        field.chooseWhere([](const QVariant&) { return false; });
        QCOMPARE(field.text(), "Show");
        QCOMPARE(mark(kinds.at(0)), QVariant(false));

        // Without a list nothing is chosen.
        MultiSelectComboBox bare;
        bare.setPrompt("Users");
        bare.chooseWhere([](const QVariant&) { return true; });
        QVERIFY(bare.selectedItems().isEmpty());
    }

    void withoutAListTextAndMarksStay() {
        MultiSelectComboBox field;
        field.setPrompt("Users");
        Kinds kinds;
        field.setSelectedItems({kinds.at(0)});
        // As long as there is no list, the field shows neither the prompt nor the choice, and the
        // chosen item is not marked. The choice is still remembered, as the text shows once the
        // list is there.
        QCOMPARE(field.text(), " ");
        QVERIFY(!mark(kinds.at(0)).isValid());
        // The list arriving afterwards shows the one chosen item.
        field.setDataProvider(&kinds.list);
        QCOMPARE(field.text(), "Appointments");
    }

    void selectedIndexChoosesExactlyThatItem() {
        Kinds kinds;
        MultiSelectComboBox field;
        field.setPrompt("Category");
        field.setDataProvider(&kinds.list);
        QStringList order;
        QStringList textsSeen;
        // Size and text are taken while the signal is being raised, to show what a listener sees
        // at that moment.
        connect(&field, &MultiSelectComboBox::selectedItemsChange, this, [&] {
            order << "selectedItemsChange:" + QString::number(field.selectedItems().size());
            textsSeen << field.text();
        });
        connect(&field, &MultiSelectComboBox::selectedIndexChange, this,
                [&] { order << "selectedIndexChange"; });
        field.setSelectedIndex(1);
        // The old choice is emptied first and announced with size 0. The new item is then put in
        // without a second "selectedItemsChange", so a listener to that signal alone sees an empty
        // choice and the prompt.
        QCOMPARE(order, QStringList({"selectedItemsChange:0", "selectedIndexChange"}));
        QCOMPARE(textsSeen, QStringList({"Category"}));
        QCOMPARE(field.selectedItems().size(), 1);
        QVERIFY(ArrayCollection::sameRow(field.selectedItems().first(), kinds.at(1)));
        QCOMPARE(field.text(), "Tasks");
        QVERIFY(!mark(kinds.at(1)).isValid()); // marked only when the picker opens
        // An index of -1 does not clear the field: the text of the earlier choice stays.
        field.setSelectedIndex(-1);
        QCOMPARE(field.text(), "Tasks");
    }

    void setSelectedItemsOfTheChooserGoesByIdentity() {
        Kinds kinds;
        // Copies of a Record share their values, so setting the mark on this temporary one changes
        // the item in the list.
        Record(Record::from(kinds.at(2))).set("selected", true);
        // An equal name in another object is not the same item.
        MultiSelectChooser::setSelectedItems(&kinds.list,
                                             QVariantList{item("Appointments"), kinds.at(1)});
        // An item outside the choice gets an explicit false if it had no mark, like this one, but
        // a mark that was already true is kept, as with the third item below.
        QCOMPARE(mark(kinds.at(0)), QVariant(false));
        QCOMPARE(mark(kinds.at(1)), QVariant(true));
        QCOMPARE(mark(kinds.at(2)), QVariant(true));
        // Without a choice the list is left untouched.
        Kinds fresh;
        // No choice at all is not the same as an empty one: here not even a false is written.
        MultiSelectChooser::setSelectedItems(&fresh.list, std::nullopt);
        QVERIFY(!mark(fresh.at(0)).isValid());
    }

    void setReturnsMarkedItemsInListOrder() {
        PickerTestHost host;
        auto* field = host.add<MultiSelectComboBox>();
        field->setPrompt("Surveys");
        Kinds kinds;
        field->setDataProvider(&kinds.list);
        QVariantList changed;
        int changes = 0;
        connect(field, &MultiSelectComboBox::change, this, [&](const QVariantList& items) {
            ++changes;
            changed = items;
        });
        PickerTestHost::click(field->imgCombo());
        MultiSelectChooser* picker = MultiSelectChooser::chooser;
        QVERIFY(picker);
        QCOMPARE(picker->heading()->text(), "Surveys");
        QCOMPARE(picker->dataList(), &kinds.list);
        // Opening gives unmarked items an explicit false.
        QCOMPARE(mark(kinds.at(0)), QVariant(false));
        // The third item is ticked before the first, so the order checked below can only come from
        // the list and not from the taps.
        tapCheck(picker, 2);
        tapCheck(picker, 0);
        QVERIFY(rowComponent(picker, 2)->showsChecked());
        host.screenshot("MultiSelectChooser");
        PickerTestHost::click(picker->btnSet());
        QCOMPARE(changes, 1);
        QCOMPARE(changed.size(), 2);
        QVERIFY(ArrayCollection::sameRow(changed.at(0), kinds.at(0)));
        QVERIFY(ArrayCollection::sameRow(changed.at(1), kinds.at(2)));
        QCOMPARE(field->text(), "2 items selected");
        host.screenshot("MultiSelectComboBox");

        // Unticking both and Set gives an empty choice, the prompt and a "change".
        PickerTestHost::click(field->inputDisplay());
        // The pointer is read again from the static member, because the local variable above
        // belongs to the opening that Set has already closed.
        tapCheck(MultiSelectChooser::chooser, 0);
        tapCheck(MultiSelectChooser::chooser, 2);
        PickerTestHost::click(MultiSelectChooser::chooser->btnSet());
        QCOMPARE(changes, 2);
        QVERIFY(changed.isEmpty());
        QCOMPARE(field->text(), "Surveys");
    }

    void cancelKeepsToggledMarksButNotTheChoice() {
        PickerTestHost host;
        auto* field = host.add<MultiSelectComboBox>();
        Kinds kinds;
        field->setDataProvider(&kinds.list);
        field->setSelectedItems({kinds.at(0)});
        int changes = 0;
        connect(field, &MultiSelectComboBox::change, this, [&] { ++changes; });
        PickerTestHost::click(field->imgCombo());
        // The tap writes straight into the list's record. Cancel does not undo that; it only keeps
        // the field from taking the marks over.
        tapCheck(MultiSelectChooser::chooser, 1);
        PickerTestHost::click(MultiSelectChooser::chooser->btnCancel());
        QCOMPARE(changes, 0);
        QCOMPARE(field->text(), "Appointments");
        QCOMPARE(field->selectedItems().size(), 1);
        QCOMPARE(mark(kinds.at(1)), QVariant(true));
        // The next opening shows the toggled mark and Set returns it too.
        PickerTestHost::click(field->imgCombo());
        QVERIFY(rowComponent(MultiSelectChooser::chooser, 1)->showsChecked());
        PickerTestHost::click(MultiSelectChooser::chooser->btnSet());
        // Set collects every marked item: the one chosen at the start and the one ticked before
        // the Cancel.
        QCOMPARE(field->selectedItems().size(), 2);
    }

    void rowCheckFlipsTheMarkAndBubblesItemChecked() {
        Record bare;
        bare.set("Name", "Sunday");
        QWidget holder;
        // The holder owns the row as its parent and deletes it, so the row is created with new and
        // never deleted here.
        auto& row = *new MultiComboBoxRendererComponent(&holder);
        // The row's data shares its values with the local record, which is why the taps can be
        // checked on that record afterwards.
        row.setData(QVariant::fromValue(bare));
        QVERIFY(!row.showsChecked());
        QCOMPARE(row.label()->text(), "Sunday");
        QVariantList checked;
        // The listener sits on the parent, so it hears the event only if it bubbles up from the
        // row. Its data is the new state of the mark.
        toolkit::Events::listen(&holder, "ItemChecked", [&](toolkit::Event& e) {
            QVERIFY(e.bubbles());
            checked << e.data;
        });
        ReleaseCounter releases;
        releases.watch(&row);
        holder.show();
        PickerTestHost::click(row.imgCheck());
        // A missing mark counts as unchecked, so the first tap gives true and the second an
        // explicit false.
        QCOMPARE(bare.value("selected"), QVariant(true));
        QVERIFY(row.showsChecked());
        PickerTestHost::click(row.imgCheck());
        QCOMPARE(bare.value("selected"), QVariant(false));
        QCOMPARE(checked, QVariantList({true, false}));
        QCOMPARE(releases.count, 0); // the check's tap goes no further
    }

    void fieldWithoutAListOpensAnEmptyPicker() {
        PickerTestHost host;
        auto* field = host.add<MultiSelectComboBox>();
        field->setPrompt("None");
        // Starts with one element, so finding it empty at the end proves that Set raised "change"
        // even without a list.
        QVariantList changed{1};
        connect(field, &MultiSelectComboBox::change, this,
                [&](const QVariantList& items) { changed = items; });
        PickerTestHost::click(field->imgCombo());
        QCOMPARE(MultiSelectChooser::chooser->list()->visibleRenderers().size(), 0);
        PickerTestHost::click(MultiSelectChooser::chooser->btnSet());
        QVERIFY(changed.isEmpty());
        QCOMPARE(field->text(), "None");
    }
};

QTEST_MAIN(TestMultiSelectComboBox)
#include "tst_MultiSelectComboBox.moc"
