#pragma once

#include "helper/viewerbase/ViewBase.h"

class QLabel;
class QPushButton;

// "Personal Event Detail": one event of the list, with delete (after a question) and edit.
// A delete counts only when the server confirms it; the screen then pops with
// REQUIRE_REFRESH, as it does right after an edit that was saved.
class PersonalEventDetail : public ViewBase {
    Q_OBJECT

public:
    explicit PersonalEventDetail(QWidget* parent = nullptr);

    // The detail's form of a start or end ("12/31/2026 2:30 PM").
    static QString fr(const QVariant& text);

protected:
    void creationComplete() override;
    void activate() override;

private:
    void confirmDelete();
    void deleted(strandkit::Task* call);
    void closeWithRefresh();

    strandkit::DelegateInvoker* m_dlDelete;
    QLabel* m_lblSummary;
    QLabel* m_lblType;
    QLabel* m_lblStart;
    QLabel* m_lblEnd;
    QLabel* m_lblDescription;
    QPushButton* m_btnEdit;
    QPushButton* m_btnDelete;
};
