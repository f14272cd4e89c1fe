#pragma once

#include "toolkit/PopUp.h"

#include <functional>

class MultiSelectComponent;
class PopUpDataEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
namespace toolkit {
class ArrayCollection;
class EmptyNotice;
class ListView;
} // namespace toolkit

// The patient picker: a keyword and an option search the current hospital's clients and
// patients; a patient closes the picker with its row, a client lists its patients first.
// The callback gets exactly one "itemSelected" event: detail Alert::YES with the row, or
// Alert::NO on cancel. Only the answer to the newest search or client choice is shown.
//
//   SearchPopup::show([this](PopUpDataEvent& event) {
//       if (event.detail == Alert::YES) takePatient(event.data);
//   });
class SearchPopup : public toolkit::PopUp {
    Q_OBJECT

public:
    using Callback = std::function<void(PopUpDataEvent&)>;
    static inline const QString ITEM_SELECTED = QStringLiteral("itemSelected");

    // The picker opened last, while it is open.
    static QPointer<SearchPopup> popup;
    static SearchPopup* show(Callback callback);

    // "default", "loading" or "clientpetdetail".
    QString currentState() const { return m_state; }
    bool isDeceasedVisible() const { return m_isDeceasedVisible; }
    toolkit::ArrayCollection* dataSource() const { return m_dataSource; }
    toolkit::ArrayCollection* dataSourceClientPet() const { return m_dataSourceClientPet; }
    static QVariantList searchOptions();
    // Clients always, patients by the deceased flag, lab results never.
    bool pickerFilter(const QVariant& row) const;

    void place(const QRect& area) override;
    void backKey() override {}

private:
    explicit SearchPopup(Callback callback);
    void search();
    void searchArrived(int serial, const QVariant& result, bool failed);
    void choose(const QVariant& row);
    void petsArrived(int serial, const QVariant& result, bool failed);
    void toggleDeceased();
    void back();
    void finish(quint32 detail, const QVariant& row);
    void setState(const QString& state);

    Callback m_callback;
    bool m_called = false;
    QString m_state;
    bool m_isDeceasedVisible = false;
    int m_serial = 0;
    QVariant m_selectedClient;
    toolkit::ArrayCollection* m_options;
    toolkit::ArrayCollection* m_dataSource = nullptr;
    toolkit::ArrayCollection* m_dataSourceClientPet = nullptr;
    QLineEdit* m_txSearch;
    MultiSelectComponent* m_cbOption;
    QPushButton* m_btnSearch;
    QPushButton* m_btnBack;
    QLabel* m_lblClient;
    QLabel* m_busy;
    QWidget* m_searchRow;
    QWidget* m_clientRow;
    QStackedWidget* m_lists;
    toolkit::ListView* m_list;
    toolkit::EmptyNotice* m_listNotice;
    toolkit::ListView* m_listClientPet;
    QPushButton* m_btnDeceased;
    QPushButton* m_btnCancel;
};
