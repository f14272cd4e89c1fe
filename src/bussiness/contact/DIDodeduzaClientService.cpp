/*
 * Declares client operations that need little from the caller: the rows mark hospitalId with h, so
 * that the selected hospital stands in for a missing one, and some add a user value on the way
 * out.
 */
#include "bussiness/contact/DIDodeduzaClientService.h"

DIDodeduzaClientService::DIDodeduzaClientService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("DIDodeduzaClientService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& DIDodeduzaClientService::operations() {
    // With hospital 3 selected, GetClientDetail(7) goes out as 3, $userNumber, 7, and
    // DoSearch("rex") as 3, $user, "rex", "option3".
    static const OperationTable table{
        {"GetClientDetail", "clientId:i hospitalId:ih", "hospitalId $userNumber clientId"},
        {"GetClientListByDocumentType", "hospitalId:ih documentType:i=0"},
        {"GetClientStats", "clientId:i hospitalId:ih", "hospitalId $userNumber clientId"},
        {"DoSearch", "searchText:s option:s=\"option3\" hospitalId:dh",
         "hospitalId $user searchText option"},
    };
    return table;
}
