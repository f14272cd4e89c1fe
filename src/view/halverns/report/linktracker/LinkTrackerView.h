#pragma once

#include "helper/viewerbase/ViewBase.h"

class PagedListController;
class QLabel;

namespace toolkit {
class ListView;
}

// "Link Tracker": the hospital's tracked web-site links, fifteen a page as the list is
// scrolled, under the busy strip while a page loads. A tap opens the row's address, if it is
// one the system may open (web, "tel:", "mailto:"); anything else is refused with a notice.
class LinkTrackerView : public ViewBase {
    Q_OBJECT

public:
    explicit LinkTrackerView(QWidget* parent = nullptr);

    // The scheme, "://" and host of an address; an address without a host as it stands.
    static QString pathOf(const QString& urlLink);

    toolkit::ListView* list() const { return m_list; }
    PagedListController* paging() const { return m_paging; }

protected:
    void creationComplete() override;
    void deactivate() override;

private:
    toolkit::ListView* m_list;
    QLabel* m_noData;
    PagedListController* m_paging;
};
