/*
 * Offers typed methods for reading, adding and deleting log entries, each of which hands its own
 * name and arguments to send() and returns the call's token.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The user's alert log and the log of the records the user has viewed.
class ApplicationLogService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit ApplicationLogService(QObject* parent = nullptr);
    // Static because the constructor passes it to the base class before the object itself exists.
    static const OperationTable& operations();

    // Channel 0 of this wrapper, owned by the base as a child object; null if the catalog gives
    // the class no remote-object endpoint there.
    RemoteObject* const service;

    AsyncToken* ClearAllAlertLogs() { return send(__func__, {}); }
    AsyncToken* RemoveAlertLogs(Arg alertIds) { return send(__func__, {alertIds}); }
    AsyncToken* DeleteMultipleLogActivity(Arg activityIds) { return send(__func__, {activityIds}); }
    AsyncToken* DeleteAllLogActivity() { return send(__func__, {}); }
    AsyncToken* GetAlertLog(Arg page) { return send(__func__, {page}); }
    AsyncToken* GetAlertLogByRangeDate(Arg fromDate, Arg toDate, Arg page) {
        return send(__func__, {fromDate, toDate, page});
    }
    AsyncToken* AddAlertLog(Arg text) { return send(__func__, {text}); }
    AsyncToken* AddLogActivity(Arg patientId, Arg clientId, Arg hospitalId, Arg handlerName) {
        return send(__func__, {patientId, clientId, hospitalId, handlerName});
    }
    AsyncToken* GetLogActivity(Arg days, Arg page) { return send(__func__, {days, page}); }
};
