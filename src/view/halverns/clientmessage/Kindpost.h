#pragma once

#include "helper/viewerbase/ReviewMarker.h"
#include "toolkit/View.h"

class PagedListController;
class QPushButton;
namespace toolkit {
class ListView;
}

// The messages of one mailbox folder, ten a page as the list scrolls, newest first within a
// page, with pull to refresh. Ticked messages are removed (for good in the trash folder,
// after a question) or marked read or new; a tap opens the message. It hands back true once
// it changed messages or learned that the detail did.
class Kindpost : public toolkit::View {
    Q_OBJECT

public:
    static constexpr int RECORD_PER_PAGE = 10;

    explicit Kindpost(QWidget* parent = nullptr);

    PagedListController* paging() const { return m_paging; }
    toolkit::ListView* list() const { return m_list; }
    bool isRefresh() const { return m_isRefresh; }

protected:
    void creationComplete() override;
    void activate() override;

private:
    void confirmRemove();
    void openMessage(const QVariant& message);
    void changed();
    bool inTrash() const;

    QVariant m_selectedFolder;
    toolkit::ListView* m_list;
    PagedListController* m_paging;
    ReviewMarker* m_marks;
    ReviewMarker::Mark m_remove;
    QWidget* m_actionGroup;
    QPushButton* m_btnRemove;
    QPushButton* m_btnRead;
    QPushButton* m_btnNew;
    QPushButton* m_btnCompose;
    bool m_isRefresh = false;
};
