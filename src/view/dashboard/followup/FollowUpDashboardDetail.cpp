/*
 * Shows one group's follow-ups in a panel and ties its two buttons to opposite status changes.
 * Each Mark bundles a service operation, a test for the follow-ups it takes, and a function that
 * makes one argument list per follow-up. The group's marker receives both marks in the
 * constructor, and the rows arrive later in creationComplete.
 */
#include "view/dashboard/followup/FollowUpDashboardDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/GroupDetail.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "view/dashboard/ReviewGroupPanel.h"
#include "view/dashboard/ReviewGroupScreen.h"
#include "view/dashboard/followup/FollowUpDashboard.h"
#include "view/dashboard/followup/FollowUpRenderer.h"

#include <QPushButton>

FollowUpDashboardDetail::FollowUpDashboardDetail(QWidget* parent)
    : ViewDashbord(parent)
    , m_panel(new ReviewGroupPanel(
          this, [] { return new FollowUpRenderer; }, tr("Show Completed"), tr("Hide Completed"),
          tr("Mark Complete"), tr("Unmark Complete"))) {
    setTitle(tr("Follow Up"));

    ReviewMarker::Mark complete;
    complete.what = tr("Completing the follow-ups");
    complete.operation = bindOperation(ServiceLocator::getInstance()->followServices,
                                       &FollowService::UpdateFollowStatus);
    // The marks here work on single follow-ups, not on groups as on the dashboard, so the status
    // test looks at the item itself.
    complete.takes = ReviewGroupScreen::inStatus(QStringLiteral("Pending"));
    complete.nothingTicked = tr("Please tick the items to mark as completed.");
    complete.calls = [](const QVariantList& follows) {
        return FollowUpDashboard::statusCalls(follows, QStringLiteral("Complete"));
    };
    // group() goes through m_panel, so the panel has to be built in the initializer list before
    // this point.
    complete.accepted = group()->goBackWith(QVariant(), tr("Marked as completed"));
    group()->marker()->addMark(m_panel->markButton(), complete);

    ReviewMarker::Mark pending;
    pending.what = tr("Setting the follow-ups back to pending");
    // Going back to pending uses another service than completing, and its arguments differ:
    // hospital key, follow-up id and status, without the user name. The dashboard's statusCalls
    // therefore cannot be reused here.
    pending.operation = bindOperation(ServiceLocator::getInstance()->bsFollowServices,
                                      &BSFollowServices::UpdateFollow);
    pending.takes = ReviewGroupScreen::inStatus(QStringLiteral("Complete"));
    pending.nothingTicked = QStringLiteral("Please check your item to unmark completed");
    pending.calls = [](const QVariantList& follows) {
        QList<QVariantList> calls;
        for (const QVariant& follow : follows)
            calls << QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                  Record::from(follow).value(QStringLiteral("FollowId")),
                                  QStringLiteral("Pending")};
        return calls;
    };
    pending.accepted = complete.accepted;
    group()->marker()->addMark(m_panel->unmarkButton(), pending);
}

GroupDetail* FollowUpDashboardDetail::group() const {
    return m_panel->group();
}

toolkit::ListView* FollowUpDashboardDetail::list() const {
    return m_panel->list();
}

// data() is the group record the dashboard passed when opening the screen; its Follows, already
// shaped there, become the panel's rows.
void FollowUpDashboardDetail::creationComplete() {
    m_panel->open(Record::from(data()).value(QStringLiteral("Follows")).toList());
}
