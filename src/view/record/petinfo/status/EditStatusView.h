#pragma once

#include "helper/viewerbase/ViewBase.h"

class QLabel;
class QPushButton;
class RetryButton;

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// Chooses the watchlist statuses of the application's current patient: every status the
// server offers, after an "All" row, ticked where the patient has it; Save sends the ticked
// names and closes once the server has taken them.
class EditStatusView : public ViewBase {
    Q_OBJECT

public:
    explicit EditStatusView(QWidget* parent = nullptr);

    toolkit::ArrayCollection* dataList() const { return m_dataList; }
    QPushButton* btnSave() const { return m_btnSave; }

    // The StatusName of every ticked row, in list order.
    QStringList selectedNames() const;

protected:
    void activate() override;

private:
    void load();
    void statusesLoaded();
    void save();
    void saved();
    void saveFailed(const QString& reason);

    toolkit::ArrayCollection* m_dataList;
    toolkit::ListView* m_list;
    QLabel* m_noData;
    QPushButton* m_btnSave;
    RetryButton* m_retry;
    strandkit::DelegateInvoker* m_diGetStatusEnumeration;
    strandkit::DelegateInvoker* m_diUpdateWatchlistStatus;
};
