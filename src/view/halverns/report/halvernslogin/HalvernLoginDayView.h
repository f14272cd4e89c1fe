#pragma once

#include "helper/viewerbase/ViewBase.h"

class LoadingView;
class PagedListController;
class QLabel;

namespace toolkit {
class ListView;
}

// "Login Detail": the clients who signed in to the web site on one day, within one group of
// the logins report, ten a page, paged on scrolling to the end. Opened with {selectedDayValue,
// selectedMonthIndex, selectedYearValue, filterType, indexKey, option}; hands that same object
// back when it is left.
class HalvernLoginDayView : public ViewBase {
    Q_OBJECT

public:
    explicit HalvernLoginDayView(QWidget* parent = nullptr);

    QVariant returnObject() const override { return data(); }

    toolkit::ListView* list() const { return m_list; }
    PagedListController* paging() const { return m_paging; }

    // Each row's group and its number of logins that day; each entry of its `Dates` the
    // client's name, address, id and the day as a date.
    static QVariantList prepareRows(const QVariantList& rows, const QString& group);
    // "Viewing Page 1 of 1", "Viewing Pages 2 of 3".
    static QString pageTitle(int loaded, int pageCount);

protected:
    void creationComplete() override;

private:
    QVariantList pageArguments(int page, int pageSize) const;
    void pageArrived();

    toolkit::ListView* m_list;
    QLabel* m_noData;
    LoadingView* m_loading;
    PagedListController* m_paging;
};
