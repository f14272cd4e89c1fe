/*
 * Shows the administration menu and keeps its badges up to date through two chained server calls.
 * rowsFiltered first applies what the model already holds, then asks for the lab count;
 * labCountArrived stores that in the model and starts the counter call, and countersArrived stores
 * the counters and redraws. Both results live in the shared HalvernsModel, so applyCounts can
 * rebuild the badges from it without a new request.
 */
#include "view/halverns/HalvernsView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/wrapper/UserPermissionWrapper.h"
#include "model/HalvernsModel.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "view/apptools/MenuRows.h"
#include "vo/PaginationParam.h"
#include "vo/dashboard/DashboardParamDto.h"

namespace {

// One menu entry. The id ties together the row, its case in countOf and the screen opened by
// openRow. The permission is a reference, so the string it is bound to must outlive the table.
struct Area {
    const char* label;
    int id;
    const QString& permission;
    const char* screen;
};

// The table is built on the first call and kept for the life of the program. Ids needn't be
// consecutive, but each must be unique, because openRow stops at the first match.
const QList<Area>& areas() {
    static const QList<Area> table{
        {"Client Messages", 0, UserPermissionWrapper::ZRPA_KINDPOST, "KindpostFolder"},
        {"Health Log", 2, UserPermissionWrapper::ZRPA_HEALTH_LOG, "halverns.HealthLog"},
        {"Survey", 3, UserPermissionWrapper::ZRPA_SURVEY, "MainSurveyView"},
        {"Client Access", 4, UserPermissionWrapper::ZRPA_CLIENT_ACCESS, "ClientAccessView"},
        {"Maintenance Tasks", 5, UserPermissionWrapper::ZRPA_MAINTENANCE_TASKS,
         "MaintenanceTaskView"},
        {"Reports", 6, UserPermissionWrapper::ZRPA_REPORTS, "HalvernReportView"},
        {"Postcard Management", 7, UserPermissionWrapper::ZRPA_POSTCARD_MANAGEMENT_HALVERNS,
         "PostcardManagementView"}};
    return table;
}

// A field that is missing or not a number adds 0.
int sum(const Record& counters, std::initializer_list<const char*> fields) {
    int total = 0;
    for (const char* field : fields)
        total += counters.value(QLatin1String(field)).toInt();
    return total;
}

} // namespace

HalvernsView::HalvernsView(QWidget* parent)
    : MenuListView(parent)
    , m_diLabCount(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->telumaReportServices,
                        &TelumaReportService::GetDashboardData),
          this))
    , m_diCounters(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->applicationToolServices,
                        &ApplicationToolService::GetDashboardInfoStats),
          this)) {
    setTitle(tr("Halverns"));
    m_diLabCount->subscribe(&strandkit::Task::completed, this, &HalvernsView::labCountArrived);
    m_diCounters->subscribe(&strandkit::Task::completed, this, &HalvernsView::countersArrived);
    // The model's signal also redraws the badges when the counters are changed from outside this
    // screen.
    if (HalvernsModel* halvern = model()->HALVERN())
        connect(halvern, &HalvernsModel::dashboardInfoCountChanged, this, [this] {
            applyCounts();
            showRows();
        });
}

QVariantList HalvernsView::menuRows() const {
    QVariantList rows;
    for (const Area& area : areas())
        rows.append(MenuRows::row(QString::fromLatin1(area.label), area.id, area.permission));
    return rows;
}

int HalvernsView::countOf(int id, const QVariant& counters, int unassociatedLab) {
    const Record record = Record::from(counters);
    // For id 5, field counts of 2, 1, 0 and 3 with 4 unassociated lab results give 10. Ids 3 and 6
    // fall to the default, where -1 keeps a row without a badge apart from a real count of 0.
    switch (id) {
    case 0:
        return sum(record, {"NewMessagesCount", "NewRequestCount"});
    case 2:
        return sum(record, {"PendingHealthLog"});
    case 4:
        return sum(record, {"LockedUser", "LoginFailed"});
    case 5:
        return sum(record, {"InvalidEmailFormatCount", "ActiveWithDeceasedDateCount",
                            "AddressLine2Count", "EmailBounceCount"}) +
               unassociatedLab;
    case 7:
        return sum(record, {"PostcardOnReviewedCount", "NCOAReportCount"});
    default:
        return -1;
    }
}

void HalvernsView::rowsFiltered() {
    applyCounts();
    DashboardParamDto query;
    query.HospitalId = static_cast<int>(model()->HOSPITAL_KEY());
    query.Username = model()->USER_DATA()->Username();
    query.UserId = static_cast<int>(model()->USER_DATA()->MemberId());
    query.Duration = 7;
    query.Pagination = QVariant::fromValue(PaginationParam{1, 10});
    query.IncludeDataObject = false;
    query.TabName = QStringLiteral("Unassociatedvevadiz");
    query.AllStatus = false;
    // The call takes one argument, which is itself a list holding one query; the explicit QVariant
    // keeps that inner list a single element of the argument list.
    m_diLabCount->setArguments(QVariantList{QVariant(QVariantList{QVariant::fromValue(query)})});
    m_diLabCount->execute();
}

void HalvernsView::applyCounts() {
    const HalvernsModel* halvern = model()->HALVERN();
    if (!halvern || !Record::isRecord(halvern->dashboardInfoCount()))
        return;
    for (const QVariant& row : rows()) {
        // The Record isn't put back into the row, so set has to act on the storage it shares with
        // it.
        Record record = Record::from(row);
        const int count = countOf(record.value(QStringLiteral("id")).toInt(),
                                  halvern->dashboardInfoCount(), halvern->countUnassociatedLab());
        if (count >= 0)
            record.set(QStringLiteral("Count"), count);
    }
}

void HalvernsView::labCountArrived(strandkit::Task* task) {
    const QVariant answer = task->resultObject();
    // On failure the chain ends here: the counters aren't requested and the badges keep their
    // earlier values.
    if (!ServerAnswer::succeeded(answer))
        return;
    // An answer without an element counts no unassociated results.
    const QVariantList result = Record::from(answer).value(QStringLiteral("Result")).toList();
    const int count =
        result.isEmpty() ? 0 : Record::from(result.first()).value(QStringLiteral("Count")).toInt();
    if (HalvernsModel* halvern = model()->HALVERN())
        halvern->setcountUnassociatedLab(count);
    // Asked for only now, so that the fresh lab count is already in the model when the counters
    // arrive and the badges are summed.
    m_diCounters->setArguments(QVariantList{model()->HOSPITAL_KEY()});
    m_diCounters->execute();
}

void HalvernsView::countersArrived(strandkit::Task* task) {
    const QVariant answer = task->resultObject();
    if (!ServerAnswer::succeeded(answer))
        return;
    const QVariant counters = Record::from(answer).value(QStringLiteral("Result"));
    if (!Record::isRecord(counters))
        return;
    HalvernsModel* halvern = model()->HALVERN();
    if (!halvern)
        return;
    halvern->setdashboardInfoCount(counters);
    // The lab count may have moved while the counter record stayed the same.
    applyCounts();
    showRows();
}

void HalvernsView::openRow(int id) {
    for (const Area& area : areas()) {
        if (area.id == id) {
            openScreen(QString::fromLatin1(area.screen));
            return;
        }
    }
}
