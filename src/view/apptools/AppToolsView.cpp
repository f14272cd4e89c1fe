/*
 * Supplies the three-row tools menu and fetches the count shown on its first row.
 * MenuListView::filterRows asks menuRows for the table, filters it and calls rowsFiltered, which
 * starts the server call. The rows are shown at once without waiting for the answer; the
 * completion handler later writes the count into the kept rows and draws them again.
 */
#include "view/apptools/AppToolsView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/wrapper/UserPermissionWrapper.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "view/apptools/MenuRows.h"

AppToolsView::AppToolsView(QWidget* parent)
    : MenuListView(parent)
    , m_diGetDashboardInfoStats(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->applicationToolServices,
                        &ApplicationToolService::GetDashboardInfoStats),
          this)) {
    setTitle(tr("Appointment Tools"));
    m_diGetDashboardInfoStats->subscribe(&strandkit::Task::completed, this,
                                         &AppToolsView::diGetDashboardInfoStats_completeHandler);
}

QVariantList AppToolsView::menuRows() const {
    // The ids 0, 1 and 2 tie a row to its case in openRow, and id 0 also marks the row that gets
    // the count.
    return {MenuRows::row(QStringLiteral("Confirmations"), 0,
                          UserPermissionWrapper::ZRPA_APPOINTMENT_TOOLS_CONFIRMATION),
            MenuRows::row(QStringLiteral("Follow Up"), 1,
                          UserPermissionWrapper::ZRPA_APPOINTMENT_TOOLS_FOLLOWUP),
            MenuRows::row(QStringLiteral("Tasks"), 2,
                          UserPermissionWrapper::ZRPA_APPOINTMENT_TOOLS_TASKS)};
}

void AppToolsView::rowsFiltered() {
    // The arguments are set before each call, so a filter run after a hospital change asks for the
    // key then in use.
    m_diGetDashboardInfoStats->setArguments(QVariantList{model()->HOSPITAL_KEY()});
    m_diGetDashboardInfoStats->execute();
}

void AppToolsView::diGetDashboardInfoStats_completeHandler(strandkit::Task* task) {
    // Only counters the server vouches for reach the shared model and the badges.
    const QVariant answer = task->resultObject();
    if (!ServerAnswer::succeeded(answer))
        return;
    const QVariant counts = Record::from(answer).value(QStringLiteral("Result"));
    if (!Record::isRecord(counts))
        return;
    // Without this model the counts are not stored, but the badge below is still filled.
    if (HalvernsModel* halvern = model()->HALVERN())
        halvern->setdashboardInfoCount(counts);
    {
        const QVariant confirmed = Record::from(counts).value("AppointmentConfirmedCount");
        // rows() returns a copy of the list, yet its records are shared with the kept rows, so the
        // Count set here shows up in them. If Confirmations was filtered out, no row takes it.
        for (const QVariant& row : rows()) {
            Record record = Record::from(row);
            if (record.value(QStringLiteral("id")).toInt() == 0)
                record.set(QStringLiteral("Count"), confirmed.toInt());
        }
    }
    // Calling filterRows here instead would run rowsFiltered and send the request again after each
    // answer.
    showRows();
}

void AppToolsView::openRow(int id) {
    switch (id) {
    case 0:
        openScreen(QStringLiteral("ConfirmationsView"));
        break;
    case 1:
        openScreen(QStringLiteral("FollowUpView"));
        break;
    case 2:
        openScreen(QStringLiteral("TasksView"));
        break;
    default:
        break;
    }
}
