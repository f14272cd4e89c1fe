/*
 * Declares the rows for the health log and last login calls and binds the service to remote object
 * 0.
 */
#include "bussiness/halverns/BSHalvernsService.h"

BSHalvernsService::BSHalvernsService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("BSHalvernsService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& BSHalvernsService::operations() {
    static const OperationTable table{
        {"GetHealthLog", "first:i second:i"},
        {"GetLastLogin", "number:i text:s"},
    };
    return table;
}
