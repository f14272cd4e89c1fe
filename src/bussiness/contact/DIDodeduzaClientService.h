/*
 * Lets callers ask for client data by client id or search text alone. Parameters with = {} reach
 * send() as empty Args in their usual places, and the defaults in the row take over there.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Client operations of the practice system that fill in the hospital and the user number
// themselves.
class DIDodeduzaClientService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit DIDodeduzaClientService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetClientDetail(Arg clientId, Arg hospitalId = {}) {
        return send(__func__, {clientId, hospitalId});
    }
    // Both values are optional but positional, so giving only a documentType means writing {} for
    // the hospital first.
    AsyncToken* GetClientListByDocumentType(Arg hospitalId = {}, Arg documentType = {}) {
        return send(__func__, {hospitalId, documentType});
    }
    AsyncToken* GetClientStats(Arg clientId, Arg hospitalId = {}) {
        return send(__func__, {clientId, hospitalId});
    }
    // option sits before hospitalId, so choosing a hospital while keeping the default option takes
    // DoSearch(text, {}, 12).
    AsyncToken* DoSearch(Arg searchText, Arg option = {}, Arg hospitalId = {}) {
        return send(__func__, {searchText, option, hospitalId});
    }
};
