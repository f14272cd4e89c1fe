/*
 * Connects the patient queries to remote(0). The rows use neither session values nor defaults, so
 * what the caller passes is all that is described for sending.
 */
#include "bussiness/contact/PetService.h"

PetService::PetService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("PetService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& PetService::operations() {
    // A row's first string has to equal the C++ method name, because send() is called with
    // __func__.
    static const OperationTable table{
        {"DoSearch", "hospitalId:i userName:s searchText:s option:s"},
        {"DoResponseSearch", "hospitalId:i userName:s searchText:s option:s"},
        {"GetPetById", "hospitalId:i userName:s petId:i"},
        {"GetPetNamesByOwnerId", "hospitalId:i userName:s ownerId:i text:s"},
        {"GetPetsByOwnerId", "hospitalId:i userName:s clientId:i page:a"},
        {"GetPetListByDocumentType", "hospitalId:i documentType:s"},
    };
    return table;
}
