#pragma once

#include "helper/viewerbase/ViewDashbord.h"

class GroupDetail;
class ReviewGroupPanel;
namespace toolkit {
class ListView;
}

// "Follow Up": the follow-ups of one patient group, pending ones until the toggle shows all.
// Ticked pending follow-ups are completed and ticked completed ones set back to pending, one
// call each; the screen goes back once every call was accepted, else it says how many failed.
class FollowUpDashboardDetail : public ViewDashbord {
    Q_OBJECT

public:
    explicit FollowUpDashboardDetail(QWidget* parent = nullptr);

    GroupDetail* group() const;
    toolkit::ListView* list() const;

protected:
    void creationComplete() override;

private:
    ReviewGroupPanel* m_panel;
};
