/*
 * Shows a choice of several items as one line of text and lets the user change it in a pop-up. The
 * choice is kept twice, as m_selectedItems and as `selected` marks on the list's items, and
 * setSelectedItems() brings text and marks up to date from a new choice. A choice or index given
 * before the list is remembered and shown once setDataProvider() is called.
 */
#include "helper/component/combobox/MultiSelectComboBox.h"

#include "helper/component/ItemFields.h"
#include "helper/component/combobox/MultiSelectChooser.h"
#include "toolkit/ArrayCollection.h"

namespace {
const QString Selected = QStringLiteral("selected");
}

MultiSelectComboBox::MultiSelectComboBox(QWidget* parent)
    : ComboField(parent)
    , m_multiselectedText(tr("%1 items selected")) {}

QString MultiSelectComboBox::manyText(qsizetype count) const {
    // A custom text without the marker is used as it stands, since arg() would have nothing to
    // replace.
    return m_multiselectedText.contains(QLatin1String("%1")) ? m_multiselectedText.arg(count)
                                                             : m_multiselectedText;
}

void MultiSelectComboBox::setSelectedItems(const QVariantList& items) {
    m_selectedItems = items;
    // An empty choice resets only the text; marks already on the list's items stay.
    if (items.isEmpty()) {
        setText(promptOrBlank());
    } else if (m_dataProvider) {
        setText(items.size() > 1 ? manyText(items.size())
                                 : ItemFields::text(items.first(), m_labelField));
        // Items are matched by name: every list item named like a chosen one is marked.
        QStringList names;
        for (const QVariant& item : items)
            names << ItemFields::text(item, m_labelField);
        for (int i = 0; i < m_dataProvider->length(); ++i) {
            const QVariant item = m_dataProvider->getItemAt(i);
            if (names.contains(ItemFields::text(item, m_labelField)))
                ItemFields::set(item, Selected, true);
        }
    }
    emit selectedItemsChange();
}

// Writes true or false to every item before passing on the taken ones, so marks from an earlier
// choice do not linger.
void MultiSelectComboBox::chooseWhere(const std::function<bool(const QVariant&)>& chosen) {
    QVariantList items;
    if (m_dataProvider) {
        for (const QVariant& item : m_dataProvider->toList()) {
            const bool take = chosen(item);
            ItemFields::set(item, Selected, take);
            if (take)
                items << item;
        }
    }
    setSelectedItems(items);
}

void MultiSelectComboBox::setSelectedIndex(int index) {
    // The index is remembered even when it can't be applied yet, so setDataProvider() can use it
    // later. An index of -1 leaves the present choice alone.
    m_selectedIndex = index;
    if (!m_dataProvider || index == -1 || index >= m_dataProvider->length())
        return;
    setSelectedItems({});
    const QVariant item = m_dataProvider->getItemAt(index);
    m_selectedItems.append(item);
    setText(ItemFields::text(item, m_labelField));
    emit selectedIndexChange();
}

void MultiSelectComboBox::setDataProvider(toolkit::ArrayCollection* list) {
    m_dataProvider = list;
    // Items already chosen take precedence over a remembered index, which is used only while
    // nothing is chosen and if it fits the new list.
    if (m_selectedItems.size() > 1) {
        setText(manyText(m_selectedItems.size()));
    } else if (m_selectedItems.size() == 1) {
        setText(ItemFields::text(m_selectedItems.first(), m_labelField));
    } else if (m_selectedIndex != -1 && list && m_selectedIndex < list->length()) {
        const QVariant item = list->getItemAt(m_selectedIndex);
        m_selectedItems = {item};
        setText(ItemFields::text(item, m_labelField));
    } else {
        setText(promptOrBlank());
    }
    emit dataproviderChange();
}

void MultiSelectComboBox::openPicker() {
    QPointer<MultiSelectComboBox> self(this);
    MultiSelectChooser::show(
        m_dataProvider, prompt(),
        [self](toolkit::PopUpCloseEvent& event) {
            // Cancel brings no data and changes nothing. Set with no marks brings an empty but
            // valid list, which clears the choice and still emits change().
            if (!self || !event.data.isValid())
                return;
            const QVariantList items = event.data.toList();
            self->setSelectedItems(items);
            emit self->change(items);
        },
        m_labelField, m_selectedItems);
}
