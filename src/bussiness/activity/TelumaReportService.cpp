/*
 * Defines two operations that each take one list from the caller and name no session value in
 * their rows.
 */
#include "bussiness/activity/TelumaReportService.h"

TelumaReportService::TelumaReportService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("TelumaReportService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& TelumaReportService::operations() {
    static const OperationTable table{
        {"GetDashboardData", "queries:l"},
        {"GetHospitalLastUpdatedInfo", "hospitalIds:l"},
    };
    return table;
}
