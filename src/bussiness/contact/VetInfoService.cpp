/*
 * Declares the one-row table for the hospital user lookup and binds the service to remote object
 * 0.
 */
#include "bussiness/contact/VetInfoService.h"

VetInfoService::VetInfoService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("VetInfoService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& VetInfoService::operations() {
    static const OperationTable table{
        {"GetUserByHospital", "hospitalId:i"},
    };
    return table;
}
