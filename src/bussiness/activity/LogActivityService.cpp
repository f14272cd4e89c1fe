/*
 * Defines three operations on the first channel; the two queries send $user first, while
 * AddLogActivity sends hospitalId ahead of it, whatever the order in the C++ signature.
 */
#include "bussiness/activity/LogActivityService.h"

LogActivityService::LogActivityService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("LogActivityService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& LogActivityService::operations() {
    static const OperationTable table{
        {"AddLogActivity", "patientId:i clientId:i hospitalId:i handlerName:s",
         "hospitalId $user patientId clientId handlerName"},
        {"GetLogActivity", "", "$user"},
        {"GetLogActivityByPage", "first:i second:i third:i", "$user first second third"},
    };
    return table;
}
