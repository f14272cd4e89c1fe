/*
 * Binds the wrapper to its first channel and defines two operations, both of which send the
 * session's $user value ahead of the caller's arguments.
 */
#include "bussiness/activity/BSAlertLogService.h"

BSAlertLogService::BSAlertLogService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("BSAlertLogService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& BSAlertLogService::operations() {
    static const OperationTable table{
        {"GetAlertLog", "text1:s text2:s first:i second:i", "$user text1 text2 first second"},
        {"AddAlertLog", "text:s", "$user text"},
    };
    return table;
}
