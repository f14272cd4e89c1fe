#pragma once

#include "helper/component/ComboField.h"

#include <QPointer>
#include <QVariant>

namespace toolkit {
class ArrayCollection;
}

// The single-choice drop-down field of filters and forms (the name is historical: it chooses
// one entry). Give it the list first, then an index within it:
//
//   field->setDataProvider(templates);      // not owned
//   field->setSelectedIndex(0);
//   connect(field, &MultiSelectComponent::change, this, [](const QVariant& item) { ... });
//
// A tap opens Chooser on the field's list and index. A pick sets `selectedIndex` (so
// `selectedItem` and `text` follow) and raises "change" with the item; a new entry typed in the
// picker's add-new state raises "change" with that new item ({<labelField>: text, isNewItem:
// true}) and leaves index, item and text as they were. Cancel changes and raises nothing.
class MultiSelectComponent : public ComboField {
    Q_OBJECT
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChange)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField)

public:
    explicit MultiSelectComponent(QWidget* parent = nullptr);

    toolkit::ArrayCollection* dataProvider() const { return m_dataProvider; }
    void setDataProvider(toolkit::ArrayCollection* list);

    int selectedIndex() const { return m_selectedIndex; }
    // -1 changes nothing but the stored index (text and selectedItem stay).
    void setSelectedIndex(int index);
    // Nothing chosen: the prompt shows, and no item is selected.
    void clearSelection();

    QVariant selectedItem() const { return m_selectedItem; }
    void setSelectedItem(const QVariant& item) { m_selectedItem = item; }

    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& field) { m_labelField = field; }

    void openPicker() override;

signals:
    void dataproviderChange();
    void selectedIndexChange();
    // The picked item, or the new item of the add-new path.
    void change(const QVariant& item);

private:
    void showItemAt(int index);

    QPointer<toolkit::ArrayCollection> m_dataProvider;
    int m_selectedIndex = -1;
    QVariant m_selectedItem;
    QString m_labelField = QStringLiteral("Name");
};
