/*
 * Sets up the login calls on remote(0) and lists both operations, with no session values added to
 * what the caller passes.
 */
#include "bussiness/application/MobileServices.h"

MobileServices::MobileServices(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("MobileServices"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& MobileServices::operations() {
    static const OperationTable table{
        {"LoginUser", "first:s second:s"},
        {"LoginUserWithSecutiryCode", "first:s second:s third:s"},
    };
    return table;
}
