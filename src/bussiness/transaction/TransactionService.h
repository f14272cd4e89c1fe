#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The whiteboard and a patient's invoice history.
class TransactionService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit TransactionService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetWhiteboardRecord(Arg hospitalId, Arg days, Arg page) {
        return send(__func__, {hospitalId, days, page});
    }
    AsyncToken* GetInvoiceHistory(Arg hospitalId, Arg clientId, Arg petId, Arg page) {
        return send(__func__, {hospitalId, clientId, petId, page});
    }
};
