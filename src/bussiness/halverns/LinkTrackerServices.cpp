/*
 * Hands the base the service name and a one-entry table of parameter types, then takes the remote
 * object numbered 0.
 */
#include "bussiness/halverns/LinkTrackerServices.h"

LinkTrackerServices::LinkTrackerServices(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("LinkTrackerServices"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& LinkTrackerServices::operations() {
    static const OperationTable table{
        {"GetTrackerList", "hospitalId:i fromDate:s toDate:s page:a"},
    };
    return table;
}
