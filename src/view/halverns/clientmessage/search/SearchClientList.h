#pragma once

#include "helper/component/PickerPopUp.h"

#include <QPointer>

class PagedListController;
class QLabel;
class QPushButton;
namespace toolkit {
class ListView;
class ViewStates;
} // namespace toolkit

// The client search of the mail composer: the hospital's web-site clients matching a text,
// ten a page with previous and next buttons. A row's select button closes it with that row;
// cancel closes it without data (the commit flag is false either way).
//
//   SearchClientList::show(m_txtSearch->text(), QStringLiteral("Search Client"),
//                          [this](toolkit::PopUpCloseEvent& event) { take(event.data); });
class SearchClientList : public PickerPopUp {
    Q_OBJECT

public:
    static inline const QString DefaultTitle = QStringLiteral("Select...");
    static constexpr int PAGE_SIZE = 10;

    // The pop-up opened last.
    static QPointer<SearchClientList> popup;
    static SearchClientList* show(const QString& searchText, const QString& title = DefaultTitle,
                                  CloseHandler closeHandler = {});

    explicit SearchClientList(QWidget* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text) { m_searchText = text; }
    // "default", "loading" or "no_data".
    QString currentState() const;
    int currentPage() const;
    int pageCount() const;

    // Page 1 of the search text.
    void search();

private:
    void previous();
    void next();
    void updateButtons();

    QString m_title;
    QString m_searchText;
    toolkit::ViewStates* m_states;
    toolkit::ListView* m_list;
    PagedListController* m_paging;
    QPushButton* m_btnPrevious;
    QPushButton* m_btnNext;
    QPushButton* m_btnCancel;
};
