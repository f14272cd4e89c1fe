/*
 * Supplies the base with the service name and the parameter table of the report calls; the table
 * is a function-local static, so it is built once and the returned reference stays valid.
 */
#include "bussiness/halverns/MailingAddressServices.h"

MailingAddressServices::MailingAddressServices(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("MailingAddressServices"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& MailingAddressServices::operations() {
    static const OperationTable table{
        {"GetNCOAReport", "hospitalId:i first:b second:b page:a"},
        {"UploadNCOAReport", "report:s"},
        {"UpdateNCOAReportStatus", "hospitalId:i ids:l reviewed:b"},
        {"UpdateAllNCOAReportStatus", "hospitalId:i ids:l reviewed:b"},
    };
    return table;
}
