/*
 * Lets the user mark several items of a list and hands the marked ones to a close handler. The
 * choice is held as a `selected` field on the items: setSelectedItems() prepares the marks, the
 * row renderers flip them, and markedItems() collects them when Set is pressed. show() runs these
 * preparations in order and then opens the pop-up.
 */
#include "helper/component/combobox/MultiSelectChooser.h"

#include "helper/component/ItemFields.h"
#include "helper/component/combobox/MultiComboBoxRenderer.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Selected = QStringLiteral("selected");
}

QPointer<MultiSelectChooser> MultiSelectChooser::chooser;

MultiSelectChooser* MultiSelectChooser::show(toolkit::ArrayCollection* list, const QString& title,
                                             CloseHandler closeHandler, const QString& labelField,
                                             const std::optional<QVariantList>& selectedItems) {
    auto* picker = new MultiSelectChooser;
    chooser = picker;
    picker->setTitle(title);
    picker->setLabelField(labelField);
    picker->setSelectedItems(selectedItems);
    // The marks are written before the list view gets the items, so its rows start with the right
    // pictures.
    picker->setDataList(setSelectedItems(list, selectedItems));
    if (closeHandler)
        picker->setCloseHandler(std::move(closeHandler));
    picker->openOverApplication();
    return picker;
}

toolkit::ArrayCollection*
MultiSelectChooser::setSelectedItems(toolkit::ArrayCollection* list,
                                     const std::optional<QVariantList>& chosen) {
    // No `chosen` at all differs from an empty one: an empty list still gives unmarked items an
    // explicit false.
    if (!list || !chosen)
        return list;
    for (int i = 0; i < list->length(); ++i) {
        const QVariant item = list->getItemAt(i);
        // Only a missing mark is filled in. With A marked true, B unmarked and C chosen, the
        // result is A true, B false and C true.
        if (!ItemFields::has(item, Selected))
            ItemFields::set(item, Selected, false);
        for (const QVariant& one : *chosen) {
            if (toolkit::ArrayCollection::sameRow(item, one)) {
                ItemFields::set(item, Selected, true);
                break;
            }
        }
    }
    return list;
}

MultiSelectChooser::MultiSelectChooser(QWidget* parent)
    : PickerPopUp(parent)
    , m_emptyList(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(panel())) {
    setObjectName(QStringLiteral("multiSelectChooser"));
    setPanelHeightRatio(0.9);
    m_list->setObjectName(QStringLiteral("list"));
    // The marks show the choice; the list's own selection plays no part.
    m_list->setAllowSelection(false);
    m_list->setItemRenderer<MultiComboBoxRenderer>();
    contentLayout()->addWidget(m_list, 1);
    m_btnSet = addButton(QStringLiteral("btnSet"), tr("Set"));
    m_btnCancel = addButton(QStringLiteral("btnCancel"), tr("Cancel"));
    connect(m_btnSet, &QPushButton::clicked, this, [this] { close(markedItems()); });
    // Closing without data is how the handler tells Cancel from a Set with nothing marked, which
    // passes an empty list.
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { close(); });
    heading()->setText(m_title);
}

void MultiSelectChooser::setLabelField(const QString& field) {
    m_labelField = field;
    m_list->setLabelField(field);
}

void MultiSelectChooser::setTitle(const QString& title) {
    m_title = title;
    heading()->setText(title);
}

// The list is not owned and may be destroyed while the pop-up is open; the chooser's own empty
// list then stands in, so callers never get null.
toolkit::ArrayCollection* MultiSelectChooser::dataList() const {
    return m_dataList ? m_dataList.data() : m_emptyList;
}

void MultiSelectChooser::setDataList(toolkit::ArrayCollection* list) {
    m_dataList = list;
    m_list->setLabelField(m_labelField);
    m_list->setDataProvider(dataList());
}

// Reads the marks afresh on each call, so the result includes marks that were on the items before
// the pop-up opened.
QVariantList MultiSelectChooser::markedItems() const {
    QVariantList marked;
    const toolkit::ArrayCollection* list = dataList();
    for (int i = 0; i < list->length(); ++i) {
        const QVariant item = list->getItemAt(i);
        if (ItemFields::isTrue(item, Selected))
            marked.append(item);
    }
    return marked;
}
