/*
 * Shows a pop-up list to pick one row from, with a second state for typing a new item. The static
 * show() builds the picker, marks the preselected item and opens it. A tap on a row then closes it
 * with a record, does nothing, or switches to the typing state, whose field and button close it
 * with a record of the same two keys. The view states decide which parts are on show, and the
 * heading follows the current state.
 */
#include "helper/component/Chooser.h"

#include "helper/component/ChooserRowRenderer.h"
#include "helper/component/ItemFields.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewStates.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Selected = QStringLiteral("selected");
const QString IsAddItemLabel = QStringLiteral("isAddItemLabel");
} // namespace

// Turns null by itself once the picker it points to is destroyed.
QPointer<Chooser> Chooser::chooser;

Chooser* Chooser::show(toolkit::ArrayCollection* list, const QString& title,
                       CloseHandler closeHandler, const QString& labelField, int selectedIndex,
                       const QString& messageField) {
    auto* picker = new Chooser;
    chooser = picker;
    picker->setTitle(title);
    picker->setLabelField(labelField);
    picker->setMessageField(messageField);
    picker->setSelectedIndex(selectedIndex);
    // The static overload with two arguments marks the list's items and hands the list back; the
    // call above only stores the index in the picker.
    picker->setDataList(setSelectedIndex(list, selectedIndex));
    if (closeHandler)
        picker->setCloseHandler(std::move(closeHandler));
    picker->openOverApplication();
    return picker;
}

toolkit::ArrayCollection* Chooser::setSelectedIndex(toolkit::ArrayCollection* list, int index) {
    if (!list || index == -1)
        return list;
    // An index past the end, such as 5 in a list of three, matches no item, so every mark ends up
    // false.
    for (int i = 0; i < list->length(); ++i) {
        const QVariant item = list->getItemAt(i);
        if (!ItemFields::has(item, Selected))
            ItemFields::set(item, Selected, false);
        ItemFields::set(item, Selected, i == index);
    }
    return list;
}

Chooser::Chooser(QWidget* parent)
    : PickerPopUp(parent)
    , m_emptyList(new toolkit::ArrayCollection(this))
    , m_states(new toolkit::ViewStates(this))
    , m_list(new toolkit::ListView(panel()))
    , m_addGroup(new QWidget(panel()))
    , m_txtNewItem(new QLineEdit(m_addGroup)) {
    setObjectName(QStringLiteral("chooser"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory(
        [this] { return static_cast<toolkit::ItemRenderer*>(new ChooserRowRenderer(this)); });
    contentLayout()->addWidget(m_list, 1);

    m_txtNewItem->setObjectName(QStringLiteral("txtNewItem"));
    auto* addColumn = new QVBoxLayout(m_addGroup);
    addColumn->setContentsMargins(0, 0, 0, 0);
    addColumn->addWidget(m_txtNewItem);
    addColumn->addStretch(1);
    contentLayout()->addWidget(m_addGroup, 1);

    m_btnCancel = addButton(QStringLiteral("btnCancel"), tr("Cancel"));
    m_btnAdd = addButton(QStringLiteral("btnAdd"), tr("Add"));

    m_states->addState(DefaultState);
    m_states->addState(AddNewState);
    // Cancel is in none of these lists because it serves both states.
    m_states->includeIn(m_list, {DefaultState});
    m_states->includeIn(m_addGroup, {AddNewState});
    m_states->includeIn(m_btnAdd, {AddNewState});
    m_states->onEnter(DefaultState, [this] {
        setPanelHeightRatio(0.9);
        showHeading();
    });
    m_states->onEnter(AddNewState, [this] {
        setPanelHeightRatio(0);
        showHeading();
        m_txtNewItem->setFocus();
    });
    // Comes after the parts and enter handlers are registered, so that the first state finds them
    // in place.
    m_states->setCurrentState(DefaultState);

    connect(m_list, &toolkit::ListView::selectionChanged, this, &Chooser::listSelectionChanged);
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(m_btnAdd, &QPushButton::clicked, this, &Chooser::addNewItem);
    connect(m_txtNewItem, &QLineEdit::returnPressed, this, &Chooser::addNewItem);
}

// While a new item is being typed the title is only stored; the heading shows it once the default
// state is back.
void Chooser::setTitle(const QString& title) {
    m_title = title;
    showHeading();
}

// Never null: without a list, or after the caller's list has been destroyed, the picker's own
// empty one stands in.
toolkit::ArrayCollection* Chooser::dataList() const {
    return m_dataList ? m_dataList.data() : m_emptyList;
}

void Chooser::setDataList(toolkit::ArrayCollection* list) {
    m_dataList = list;
    m_list->setDataProvider(dataList());
}

QString Chooser::currentState() const {
    return m_states->currentState();
}

void Chooser::showHeading() {
    heading()->setText(currentState() == AddNewState ? m_addNewItemLabel : m_title);
}

void Chooser::listSelectionChanged(int index) {
    if (index < 0)
        return;
    const QVariant item = dataList()->getItemAt(index);
    if (ItemFields::has(item, IsAddItemLabel)) {
        if (ItemFields::isTrue(item, IsAddItemLabel)) {
            // Stored before the state changes, because entering the add state reads it for the
            // heading.
            m_addNewItemLabel = ItemFields::text(item, m_labelField);
            m_states->setCurrentState(AddNewState);
        }
        return;
    }
    Record result;
    result.set(QStringLiteral("item"), item);
    result.set(QStringLiteral("selectedIndex"), index);
    close(QVariant::fromValue(result));
}

// Serves both the Add button and the Return key. The text goes out as typed, even when empty,
// under the label field, so the new item can be read like a listed one. Nothing is added to the
// list here; that is left to whoever receives the result.
void Chooser::addNewItem() {
    Record newItem;
    newItem.set(m_labelField, m_txtNewItem->text());
    newItem.set(QStringLiteral("isNewItem"), true);
    Record result;
    result.set(QStringLiteral("item"), QVariant::fromValue(newItem));
    result.set(QStringLiteral("selectedIndex"), -1);
    close(QVariant::fromValue(result));
}
