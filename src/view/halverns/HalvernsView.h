#pragma once

#include "view/apptools/MenuListView.h"

namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// "Halverns": the web-site administration areas the member holds the keys of, each with the
// number of items waiting there. The badges follow the model's counter record; the screen
// asks for the unassociated lab count first and then for the counters.
class HalvernsView : public MenuListView {
    Q_OBJECT

public:
    explicit HalvernsView(QWidget* parent = nullptr);

    // The row's badge sum over a counter record and the unassociated lab count; -1 for the
    // rows that carry no count.
    static int countOf(int id, const QVariant& counters, int unassociatedLab);

protected:
    QVariantList menuRows() const override;
    void openRow(int id) override;
    void rowsFiltered() override;

private:
    void applyCounts();
    void labCountArrived(strandkit::Task* task);
    void countersArrived(strandkit::Task* task);

    strandkit::DelegateInvoker* m_diLabCount;
    strandkit::DelegateInvoker* m_diCounters;
};
