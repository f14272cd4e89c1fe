#pragma once

#include "helper/component/PickerPopUp.h"

#include <QPointer>
#include <QVariantList>

#include <optional>

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit
class QPushButton;

// The multi-select picker pop-up over the caller's own list and items: every row has a check
// picture that flips the item's `selected` mark. Set ("btnSet") closes with the marked items in
// list order (a QVariantList, empty when none is marked); Cancel closes without data but leaves
// the marks toggled meanwhile on the items.
class MultiSelectChooser : public PickerPopUp {
    Q_OBJECT

public:
    static inline const QString DefaultTitle = QStringLiteral("Select...");

    static QPointer<MultiSelectChooser> chooser;

    static MultiSelectChooser* show(toolkit::ArrayCollection* list,
                                    const QString& title = DefaultTitle,
                                    CloseHandler closeHandler = {},
                                    const QString& labelField = QStringLiteral("Name"),
                                    const std::optional<QVariantList>& selectedItems = {});

    // Without `chosen` the list is left untouched. Otherwise items without a mark get false,
    // then each item that is one of `chosen` (the same object) gets true; marks already set stay.
    static toolkit::ArrayCollection* setSelectedItems(toolkit::ArrayCollection* list,
                                                      const std::optional<QVariantList>& chosen);

    explicit MultiSelectChooser(QWidget* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& field);
    std::optional<QVariantList> selectedItems() const { return m_selectedItems; }
    void setSelectedItems(const std::optional<QVariantList>& items) { m_selectedItems = items; }

    toolkit::ArrayCollection* dataList() const;
    void setDataList(toolkit::ArrayCollection* list); // not owned

    // The marked items, in list order.
    QVariantList markedItems() const;

    toolkit::ListView* list() const { return m_list; }
    QPushButton* btnSet() const { return m_btnSet; }
    QPushButton* btnCancel() const { return m_btnCancel; }

private:
    QString m_title = DefaultTitle;
    QString m_labelField = QStringLiteral("Name");
    std::optional<QVariantList> m_selectedItems;
    QPointer<toolkit::ArrayCollection> m_dataList;
    toolkit::ArrayCollection* m_emptyList;
    toolkit::ListView* m_list;
    QPushButton* m_btnSet;
    QPushButton* m_btnCancel;
};
