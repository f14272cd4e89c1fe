#pragma once

#include "view/apptools/MenuListView.h"

namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// "Appointment Tools": the groups Confirmations, Follow Up and Tasks that the member holds
// the keys of; the Confirmations row carries the web site's count of confirmed appointments.
class AppToolsView : public MenuListView {
    Q_OBJECT

public:
    explicit AppToolsView(QWidget* parent = nullptr);

    strandkit::DelegateInvoker* diGetDashboardInfoStats() const {
        return m_diGetDashboardInfoStats;
    }

protected:
    QVariantList menuRows() const override;
    void openRow(int id) override;
    void rowsFiltered() override;

private:
    void diGetDashboardInfoStats_completeHandler(strandkit::Task* task);

    strandkit::DelegateInvoker* m_diGetDashboardInfoStats;
};
