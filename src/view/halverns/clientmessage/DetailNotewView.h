#pragma once

#include "helper/viewerbase/ViewBase.h"

class PagedListController;
namespace toolkit {
class ListView;
}

// "Detail Notes": the staff notes of a message's inquiry, ten a page as the list scrolls,
// with pull to refresh. It only reads and hands nothing back.
class DetailNotewView : public ViewBase {
    Q_OBJECT

public:
    static constexpr int RECORD_PER_PAGE = 10;

    explicit DetailNotewView(QWidget* parent = nullptr);

    PagedListController* paging() const { return m_paging; }
    toolkit::ListView* list() const { return m_list; }

protected:
    void creationComplete() override;

private:
    toolkit::ListView* m_list;
    PagedListController* m_paging;
};
