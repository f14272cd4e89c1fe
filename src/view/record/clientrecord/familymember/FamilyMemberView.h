#pragma once

#include "helper/viewerbase/ViewBase.h"

class LazyArrayCollection;
class LoadingView;
class RetryButton;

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

    LazyArrayCollection* dataList() const { return m_dataList; }
    toolkit::ListView* list() const { return m_list; }

protected:
    void creationComplete() override;

private:
    void loadPage();
    void pageLoaded();
    void scrolled();
    void rowSelected(const QVariant& row);

    LazyArrayCollection* m_dataList;
    toolkit::ListView* m_list;
    LoadingView* m_loading;
    strandkit::DelegateInvoker* m_diLoadPetByClient;
    RetryButton* m_retry;
};
