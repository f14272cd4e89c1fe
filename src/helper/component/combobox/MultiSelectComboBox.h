#pragma once

#include "helper/component/ComboField.h"

#include <QPointer>
#include <QVariantList>

#include <functional>

namespace toolkit {
class ArrayCollection;
}

// The multi-select field of filters and forms. The choice lives on the list items themselves
// (a Boolean `selected` on each record); `selectedItems` holds the chosen items.
//
//   field->setDataProvider(kinds);          // not owned; give the list first
//   field->setSelectedItems(markedKinds);   // marks every list item named like a chosen one
//   connect(field, &MultiSelectComboBox::change, this, [](const QVariantList& items) { ... });
//
// `text` is the prompt while nothing is chosen, the item's name for one item and
// `multiselectedText` for more, its "%1" the number chosen ("3 items selected"). A tap opens
// MultiSelectChooser; Set makes the marked items the choice and raises "change" with them. The
// field only ever sets marks to true: a mark becomes false only by the user's tap on its check
// picture.
class MultiSelectComboBox : public ComboField {
    Q_OBJECT
    Q_PROPERTY(QVariantList selectedItems READ selectedItems WRITE setSelectedItems NOTIFY
                   selectedItemsChange)
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChange)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField)

public:
    explicit MultiSelectComboBox(QWidget* parent = nullptr);

    toolkit::ArrayCollection* dataProvider() const { return m_dataProvider; }
    void setDataProvider(toolkit::ArrayCollection* list);

    QVariantList selectedItems() const { return m_selectedItems; }
    void setSelectedItems(const QVariantList& items);
    // Makes the list items `chosen` takes, in list order, the choice: they are marked and every
    // other item's mark is cleared.
    void chooseWhere(const std::function<bool(const QVariant&)>& chosen);

    int selectedIndex() const { return m_selectedIndex; }
    // Makes the item at `index` the only chosen one (it is marked when the picker opens).
    void setSelectedIndex(int index);

    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& field) { m_labelField = field; }

    QString multiselectedText() const { return m_multiselectedText; }
    void setMultiselectedText(const QString& text) { m_multiselectedText = text; }

    void openPicker() override;

signals:
    void dataproviderChange();
    void selectedItemsChange();
    void selectedIndexChange();
    void change(const QVariantList& items);

private:
    QString manyText(qsizetype count) const;

    QPointer<toolkit::ArrayCollection> m_dataProvider;
    QVariantList m_selectedItems;
    int m_selectedIndex = -1;
    QString m_labelField = QStringLiteral("Name");
    QString m_multiselectedText;
};
