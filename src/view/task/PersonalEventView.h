#pragma once

#include "toolkit/View.h"

#include <QDateTime>

class ButtonBar;
class DayStepper;
class PagedListController;
class QLabel;
class QPushButton;
namespace toolkit {
class ListView;
}

// "Personal Event": the member's own events at the current hospital for one day, page by
// page, with a type filter (all, personal, professional) and day steps. Kept alive under the
// screens it opens; it loads page 1 of the day again when one of them returns REQUIRE_REFRESH.
class PersonalEventView : public toolkit::View {
    Q_OBJECT

public:
    inline static const QString REQUIRE_REFRESH = QStringLiteral("requreiRefresh");
    inline static const QString PERSONAL_EVENT = QStringLiteral("Personal");
    inline static const QString PUBLIC_EVENT = QStringLiteral("Professional");

    explicit PersonalEventView(QWidget* parent = nullptr);

    QDateTime curDate() const { return m_curDate; }
    PagedListController* paging() const { return m_paging; }
    // Whether a row passes the type filter.
    bool additionalFilter(const QVariant& row) const;

protected:
    void creationComplete() override;
    void activate() override;

private:
    void showDay(const QDateTime& day);

    QDateTime m_curDate;
    DayStepper* m_dayBar;
    ButtonBar* m_btFilter;
    toolkit::ListView* m_list;
    PagedListController* m_paging;
    QLabel* m_loading;
    QLabel* m_empty;
    QPushButton* m_btnAdd;
};
