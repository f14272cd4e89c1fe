#pragma once

#include "helper/viewerbase/ViewBase.h"

#include <QVariant>

class LoadingView;
class MultiSelectComponent;
class PagedListController;
class RetryButton;
class QLabel;

namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// "Review Details": the review comments of one review site of the hospital, 20 a page, with a
// picker of the sites. Opened with a site's row, it shows that site (by `CodeName`), else the
// first one. Each pick loads the site's sync-log record and its first page together; the list
// asks for the next page at its end, one page at a time.
class ReviewDetails : public ViewBase {
    Q_OBJECT

public:
    static constexpr int perPage = 20;

    explicit ReviewDetails(QWidget* parent = nullptr);

    MultiSelectComponent* cmbMenu() const { return m_cmbMenu; }
    toolkit::ListView* list() const { return m_list; }
    PagedListController* paging() const { return m_paging; }
    QVariant selectedItem() const { return m_selectedItem; }
    QLabel* syncLabel() const { return m_lblSync; }

protected:
    void creationComplete() override;
    void deactivate() override;

private:
    void loadSources();
    void sourcesArrived();
    void loadSource(const QVariant& source);
    void showSyncText(const QString& text);
    strandkit::Task* pageTask(int page, int pageSize);
    strandkit::DelegateInvoker* commentCall(int page, int pageSize, QObject* owner) const;

    toolkit::ArrayCollection* m_dataList;
    MultiSelectComponent* m_cmbMenu;
    QLabel* m_lblSync;
    toolkit::ListView* m_list;
    QLabel* m_noData;
    LoadingView* m_loading;
    PagedListController* m_paging;
    strandkit::DelegateInvoker* m_getEngineHosp;
    RetryButton* m_sourcesRetry;
    QVariant m_selectedItem;
};
