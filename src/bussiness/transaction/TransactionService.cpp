#include "bussiness/transaction/TransactionService.h"

TransactionService::TransactionService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("TransactionService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& TransactionService::operations() {
    static const OperationTable table{
        {"GetWhiteboardRecord", "hospitalId:i days:i page:a"},
        {"GetInvoiceHistory", "hospitalId:i clientId:i petId:i page:a"},
    };
    return table;
}
