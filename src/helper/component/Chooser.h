#pragma once

#include "helper/component/PickerPopUp.h"

#include <QPointer>

namespace toolkit {
class ArrayCollection;
class ListView;
class ViewStates;
} // namespace toolkit
class QLineEdit;
class QPushButton;

// The single-choice picker pop-up over the caller's own list and items.
//
//   Chooser::show(phones, "Select Phone Number", [this](toolkit::PopUpCloseEvent& e) {
//       if (!e.data.isValid()) return;                    // cancelled
//       const Record choice = Record::from(e.data);       // {item, selectedIndex}
//       call(choice["item"]);
//   }, "value", -1, "label");
//
// A tap on a row closes with {item, selectedIndex}. A row whose `isAddItemLabel` is true
// switches to the "addnew" state (heading: that row's label); its add button ("btnAdd") closes
// with {item: {<labelField>: typed text, isNewItem: true}, selectedIndex: -1}. A row whose
// `isAddItemLabel` is false does nothing. Cancel closes without data.
class Chooser : public PickerPopUp {
    Q_OBJECT

public:
    static inline const QString DefaultTitle = QStringLiteral("Select...");
    static inline const QString DefaultLabelField = QStringLiteral("Name");
    static inline const QString DefaultState = QStringLiteral("default");
    static inline const QString AddNewState = QStringLiteral("addnew");

    // The picker opened last.
    static QPointer<Chooser> chooser;

    static Chooser* show(toolkit::ArrayCollection* list, const QString& title = DefaultTitle,
                         CloseHandler closeHandler = {},
                         const QString& labelField = DefaultLabelField, int selectedIndex = -1,
                         const QString& messageField = QString());

    // Marks the item at `index` (`selected` true, every other item false; items without the
    // field get false first). -1 leaves every mark as it is. Returns the same list.
    static toolkit::ArrayCollection* setSelectedIndex(toolkit::ArrayCollection* list, int index);

    explicit Chooser(QWidget* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& field) { m_labelField = field; }
    // "" (the default of show) gives one-line rows.
    QString messageField() const { return m_messageField; }
    void setMessageField(const QString& field) { m_messageField = field; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index) { m_selectedIndex = index; }
    QString addNewItemLabel() const { return m_addNewItemLabel; }

    toolkit::ArrayCollection* dataList() const;
    void setDataList(toolkit::ArrayCollection* list); // not owned

    QString currentState() const;

    toolkit::ListView* list() const { return m_list; }
    QPushButton* btnCancel() const { return m_btnCancel; }
    QPushButton* btnAdd() const { return m_btnAdd; }
    QLineEdit* txtNewItem() const { return m_txtNewItem; }

private:
    void listSelectionChanged(int index);
    void addNewItem();
    void showHeading();

    QString m_title = DefaultTitle;
    QString m_labelField = DefaultLabelField;
    QString m_messageField;
    QString m_addNewItemLabel;
    int m_selectedIndex = -1;
    QPointer<toolkit::ArrayCollection> m_dataList;
    toolkit::ArrayCollection* m_emptyList;
    toolkit::ViewStates* m_states;
    toolkit::ListView* m_list;
    QWidget* m_addGroup;
    QLineEdit* m_txtNewItem;
    QPushButton* m_btnCancel;
    QPushButton* m_btnAdd;
};
