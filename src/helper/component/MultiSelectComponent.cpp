/*
 * Shows one entry of a list and lets the user choose another through the chooser. An index set
 * before the list is stored silently, and setDataProvider() shows its item when a long enough list
 * arrives. A pick goes through setSelectedIndex() before change is emitted, so listeners already
 * find the new index, item and text.
 */
#include "helper/component/MultiSelectComponent.h"

#include "helper/component/Chooser.h"
#include "helper/component/ItemFields.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"

MultiSelectComponent::MultiSelectComponent(QWidget* parent)
    : ComboField(parent) {}

// Uses the list unchecked; both callers make sure first that there is one.
void MultiSelectComponent::showItemAt(int index) {
    m_selectedItem = m_dataProvider->getItemAt(index);
    setText(ItemFields::text(m_selectedItem, m_labelField));
}

void MultiSelectComponent::setDataProvider(toolkit::ArrayCollection* list) {
    m_dataProvider = list;
    // An index beyond a new list shows the prompt rather than a row that is not there.
    if (m_selectedIndex != -1 && list && m_selectedIndex < list->length())
        showItemAt(m_selectedIndex);
    else
        setText(promptOrBlank());
    emit dataproviderChange();
}

void MultiSelectComponent::setSelectedIndex(int index) {
    m_selectedIndex = index;
    if (!m_dataProvider || index == -1)
        return;
    if (index < m_dataProvider->length())
        showItemAt(index);
    else {
        // The index itself is kept: with index 5 and a list of 3 the prompt shows, and a later
        // list of 8 shows its entry 5.
        m_selectedItem = QVariant();
        setText(promptOrBlank());
    }
    emit selectedIndexChange();
}

void MultiSelectComponent::clearSelection() {
    m_selectedIndex = -1;
    m_selectedItem = QVariant();
    setText(promptOrBlank());
    emit selectedIndexChange();
}

void MultiSelectComponent::openPicker() {
    // The field may be destroyed while the picker is open, so the callback holds a guarded pointer
    // and tests it.
    QPointer<MultiSelectComponent> self(this);
    Chooser::show(
        m_dataProvider, prompt(),
        [self](toolkit::PopUpCloseEvent& event) {
            if (!self || !event.data.isValid())
                return;
            const Record result = Record::from(event.data);
            const QVariant item = result.value(QStringLiteral("item"));
            // The presence of the field decides, not its value.
            if (ItemFields::has(item, QStringLiteral("isNewItem"))) {
                emit self->change(item);
                return;
            }
            self->setSelectedIndex(result.value(QStringLiteral("selectedIndex")).toInt());
            emit self->change(self->m_selectedItem);
        },
        m_labelField, m_selectedIndex);
}
