/*
 * Lists follow-up groups for a date window and moves ticked follow-ups between Pending and
 * Complete. The constructor hands the inherited screen its query, row shaper and mark factory.
 * Fetched groups pass through shapeGroups, which adds the fields the row component draws. When
 * marking, tickedItems picks the follow-ups and statusCalls turns them into service arguments.
 */
#include "view/dashboard/followup/FollowUpDashboard.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "view/dashboard/followup/FollowUpRenderer.h"
#include "view/dashboard/medicalrecord/MedicalRecordView.h"

namespace {
const QString Follows = QStringLiteral("Follows");

// Describes one status change, from `from` to `to`. The lambdas capture the status names by value
// because they run after this function has returned.
ReviewMarker::Mark markAs(const QString& from, const QString& to, const QString& nothing) {
    ReviewMarker::Mark mark;
    mark.what = FollowUpDashboard::tr("Marking the follow-ups %1").arg(to.toLower());
    mark.operation = bindOperation(ServiceLocator::getInstance()->followServices,
                                   &FollowService::UpdateFollowStatus);
    mark.nothingTicked = nothing;
    // A lone group is wrapped in a list so that tickedItems judges it by the same rule as `calls`
    // does; a group with nothing ticked in `from` is not taken.
    mark.takes = [from](const QVariant& group) {
        return !ReviewListScreen::tickedItems({group}, Follows, from).isEmpty();
    };
    mark.calls = [from, to](const QVariantList& groups) {
        return FollowUpDashboard::statusCalls(ReviewListScreen::tickedItems(groups, Follows, from),
                                              to);
    };
    return mark;
}
} // namespace

FollowUpDashboard::FollowUpDashboard(QWidget* parent)
    : ReviewListScreen(
          tr("Follow-Up List"), tr("No follow-ups due."), [] { return new FollowUpRenderer; },
          parent) {
    windowBar()->setDefaultSpan(0, 2);
    setCaptions(tr("Show Completed"), tr("Hide Completed"), tr("Mark Complete"),
                tr("Unmark Complete"));
    setQuery(bindOperation(ServiceLocator::getInstance()->followServices,
                           &FollowService::GetFollowByDate),
             windowArguments());
    paging()->setRowShaper(&FollowUpDashboard::shapeGroups);
    paging()->setFailureText(tr("Loading the follow-ups"));

    // The factory is passed along with both status names instead of a finished mark, so one
    // function can describe either direction.
    setStatusMarks(markAs, QStringLiteral("Pending"), QStringLiteral("Complete"),
                   tr("Please tick the items to mark as completed."),
                   QStringLiteral("Please check your item to unmark completed"));

    connect(list(), &toolkit::ListView::itemClicked, this, [this](int, const QVariant& group) {
        // A group with a single follow-up opens nothing, as its row already draws that follow-up.
        if (Record::from(group).value(Follows).toList().size() > 1)
            openScreen(QStringLiteral("FollowUpDashboardDetail"), group);
    });
}

QVariantList FollowUpDashboard::shapeGroups(const QVariantList& groups) {
    for (const QVariant& entry : groups) {
        Record group = Record::from(entry);
        const QVariantList follows = group.value(Follows).toList();
        // QList::value(0) gives an invalid value for an empty list, so a group without follow-ups
        // also ends up with "No Doctor Preference".
        const QString doctor =
            Record::from(follows.value(0)).value(QStringLiteral("FollowDoctor")).toString();
        group.set(QStringLiteral("Doctor"),
                  doctor.isEmpty() ? QStringLiteral("No Doctor Preference") : doctor);
        for (const QVariant& value : follows) {
            Record follow = Record::from(value);
            follow.set(QStringLiteral("dateForm"),
                       MedicalRecordView::dateText(follow.value(QStringLiteral("FollowDue"))));
            follow.set(QStringLiteral("selected"), false);
        }
        // An empty group gets no `detail`, since first() must not be called on an empty list.
        if (!follows.isEmpty())
            group.set(QStringLiteral("detail"), follows.first());
    }
    // The incoming list itself is returned, so the fields set above reach the rows through Record
    // handles that share their contents with its entries.
    return groups;
}

// Each list is hospital key, user name, follow-up id and status, in that order; three follow-ups
// give three lists and none give an empty result. The detail screen builds its completing calls
// here too.
QList<QVariantList> FollowUpDashboard::statusCalls(const QVariantList& follows,
                                                   const QString& status) {
    ModelLocator* model = ModelLocator::getInstance();
    QList<QVariantList> calls;
    for (const QVariant& follow : follows)
        calls << QVariantList{model->HOSPITAL_KEY(), model->USER_DATA()->Username(),
                              Record::from(follow).value(QStringLiteral("FollowId")), status};
    return calls;
}
