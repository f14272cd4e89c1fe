/*
 * Connects the client queries to remote(0) and declares their parameters. Hospital and user come
 * from the caller in these rows, with nothing filled in from the session.
 */
#include "bussiness/contact/ClientService.h"

ClientService::ClientService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("ClientService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& ClientService::operations() {
    // The table is built on the first call and then shared by all instances, so it cannot hold
    // anything that depends on one object.
    static const OperationTable table{
        {"DoSearch", "hospitalId:i userName:s searchText:s option:s"},
        {"DoResponseSearch", "hospitalId:i userName:s searchText:s option:s"},
        {.method = "GetClientList", .params = "number:i text:s", .wireName = "GetPetById"},
        {"GetClientDetail", "hospitalId:i userName:s clientId:i"},
        {"GetClientStats", "hospitalId:i clientId:i"},
        {"GetClientListByDocumentType", "hospitalId:i documentType:s"},
        {"GetDuplicateEmail", "hospitalId:i page:a"},
    };
    return table;
}
