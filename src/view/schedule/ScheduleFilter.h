#pragma once

#include "toolkit/ArrayCollection.h"
#include "toolkit/View.h"

class QPushButton;
class QTabBar;
namespace toolkit {
class ListView;
}

// "Appointment Filter" of the schedule. Opened with {scheduleType, filterType, doctors, rooms,
// boardingFilter}; patient mode ticks doctors, rooms or statuses on three tabs, boarding mode
// facilities. The lists shown are copies. Confirm stores the tab shown (statuses and doctor
// or room choices, never facilities) and hands the object back with reqRefresh "Refresh" and
// the edited list; cancel and the back key hand it back untouched with "noRefresh".
class ScheduleFilter : public toolkit::View {
    Q_OBJECT

public:
    explicit ScheduleFilter(QWidget* parent = nullptr);

    QString filter() const { return m_filter; }
    bool isChange() const { return m_isChange; }
    QVariantList ghostModel() const { return m_ghostModel; }

protected:
    void activate() override;

private:
    void fill();
    void showTab(int index);
    void confirm();
    QVariantList edited() const;

    QVariantMap m_opening;
    QString m_filter;
    bool m_isChange = false;
    QVariantList m_ghostModel;
    // The entries shown, copied from the opening (doctors, rooms or facilities).
    QVariantList m_copies;
    toolkit::ArrayCollection m_rows;
    QTabBar* m_tabs;
    toolkit::ListView* m_list;
    QPushButton* m_btnConfirm;
    QPushButton* m_btnCancel;
};
