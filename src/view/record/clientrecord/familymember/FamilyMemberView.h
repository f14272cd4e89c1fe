#pragma once

#include "helper/viewerbase/ViewBase.h"

class LazyArrayCollection;
class LoadingView;
class PagedListController;

namespace toolkit {
class ListView;
}

// The patients of one client, page by page as the list scrolls, opened with the client
// record's data object {hospitalId, clientId, label}. Deceased patients show only when the
// desktop settings ask for them. A tap opens the patient record marked as from the family.
class FamilyMemberView : public ViewBase {
    Q_OBJECT

public:
    explicit FamilyMemberView(QWidget* parent = nullptr);

    LazyArrayCollection* dataList() const;
    toolkit::ListView* list() const { return m_list; }

protected:
    void creationComplete() override;

private:
    void rowSelected(const QVariant& row);

    toolkit::ListView* m_list;
    LoadingView* m_loading;
    PagedListController* m_paging;
};
