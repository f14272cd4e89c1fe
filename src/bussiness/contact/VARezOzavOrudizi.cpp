/*
 * Declares a user query for one hospital, where the h mark lets the selected hospital replace a
 * missing hospitalId.
 */
#include "bussiness/contact/VARezOzavOrudizi.h"

VARezOzavOrudizi::VARezOzavOrudizi(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("VARezOzavOrudizi"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& VARezOzavOrudizi::operations() {
    static const OperationTable table{
        {"GetUsersByHospital", "hospitalId:ih"},
    };
    return table;
}
