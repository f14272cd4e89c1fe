/*
 * Declares a wrapper for adding and querying activity entries, with each method forwarding to the
 * table row of the same name.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The activity log of viewed records, with its other queries.
class LogActivityService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit LogActivityService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* AddLogActivity(Arg patientId, Arg clientId, Arg hospitalId, Arg handlerName) {
        return send(__func__, {patientId, clientId, hospitalId, handlerName});
    }
    // Takes no arguments, unlike the method of this name in ApplicationLogService, which needs
    // days and page.
    AsyncToken* GetLogActivity() { return send(__func__, {}); }
    AsyncToken* GetLogActivityByPage(Arg first, Arg second, Arg third) {
        return send(__func__, {first, second, third});
    }
};
