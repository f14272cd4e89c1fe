#pragma once

#include "helper/viewerbase/ViewBase.h"

class GroupDetail;
class HospitalSwitchGuard;
class LabResultOpener;
class QPushButton;
namespace toolkit {
class ListView;
}

// "Labwork": the tests of one patient group, pending ones until the toggle shows all; ticked
// tests are marked reviewed or back to pending, after which the screen goes back. Its tests'
// rows open their results, the records and the association screen.
class RecentlyUpdatedLabworkDetail : public ViewBase {
    Q_OBJECT

public:
    explicit RecentlyUpdatedLabworkDetail(QWidget* parent = nullptr);

    GroupDetail* group() const { return m_group; }
    toolkit::ListView* list() const { return m_list; }

    // The status records of tests: one UpdateLabRecentStatus each.
    static QVariantList statusItems(const QVariantList& tests, const QString& status);

protected:
    void creationComplete() override;

private:
    toolkit::ListView* m_list;
    QPushButton* m_btShow;
    QWidget* m_btContainer;
    QPushButton* m_btnMark;
    QPushButton* m_btnUnmark;
    GroupDetail* m_group;
    HospitalSwitchGuard* m_hospital;
    LabResultOpener* m_results;
};
