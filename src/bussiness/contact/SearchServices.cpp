/*
 * Ties the combined search to remote(0) and describes its single operation, whose five values all
 * come from the caller.
 */
#include "bussiness/contact/SearchServices.h"

SearchServices::SearchServices(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("SearchServices"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& SearchServices::operations() {
    static const OperationTable table{
        {"DoOptionalSearch", "hospitalId:d userName:s text:s searchText:s option:s"},
    };
    return table;
}
