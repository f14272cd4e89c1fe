/*
 * Defines the operation table that the base class uses to check, order and send this wrapper's
 * calls through its first channel.
 */
#include "bussiness/activity/ApplicationLogService.h"

ApplicationLogService::ApplicationLogService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("ApplicationLogService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& ApplicationLogService::operations() {
    // Rows give the method, its parameters and, where needed, the wire order. AddLogActivity(7, 3,
    // 12, name) is sent as 12, $user, 7, 3, name.
    static const OperationTable table{
        {"ClearAllAlertLogs", "", "$user"},
        {"RemoveAlertLogs", "alertIds:l"},
        {"DeleteMultipleLogActivity", "activityIds:l", "$user activityIds"},
        {"DeleteAllLogActivity", "", "$user"},
        {"GetAlertLog", "page:a", "$user page"},
        {"GetAlertLogByRangeDate", "fromDate:s toDate:s page:a", "$user fromDate toDate page"},
        {"AddAlertLog", "text:s", "$user text"},
        {"AddLogActivity", "patientId:i clientId:i hospitalId:i handlerName:s",
         "hospitalId $user patientId clientId handlerName"},
        {"GetLogActivity", "days:i page:a", "$user days page"},
    };
    return table;
}
