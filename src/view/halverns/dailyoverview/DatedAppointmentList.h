#pragma once

#include "helper/viewerbase/ViewBase.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ListView.h"

class DateWindowBar;
class PagedListController;

// The daily-overview lists of a date range without doctors: the window (five days back to
// today unless picked), Go, pull to refresh and paging from page 1; Go and a pull start again
// from page 1. The screen is built anew each time it shows, so a return starts afresh.
class DatedAppointmentList : public ViewBase {
    Q_OBJECT

public:
    // The list operation takes (page record, from, to).
    DatedAppointmentList(const QString& title, strandkit::DelegateInvoker::Operation operation,
                         toolkit::ListView::RendererFactory rows, QWidget* parent = nullptr);

    PagedListController* paging() const { return m_paging; }
    DateWindowBar* windowBar() const { return m_window; }
    toolkit::ListView* list() const { return m_list; }

protected:
    void creationComplete() override;

private:
    toolkit::ListView* m_list;
    DateWindowBar* m_window;
    PagedListController* m_paging;
};
