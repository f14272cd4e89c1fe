#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The watch-list requests that both watch-list services send alike: status choices, adding
// a patient with one or several statuses, changing statuses and removing.
class WatchlistOperations : public ServiceWrapperBase {
    Q_OBJECT
public:
    RemoteObject* const service;

    AsyncToken* GetStatusEnumeration() { return send(__func__, {}); }
    AsyncToken* AddWatchlist(Arg handlerName, Arg petId, Arg hospitalId = {}, Arg userName = {}) {
        return send(__func__, {handlerName, petId, hospitalId, userName});
    }
    AsyncToken* AddWatchlistMultipleStatus(Arg handlerName, Arg petId, Arg statuses,
                                           Arg hospitalId = {}, Arg userName = {}) {
        return send(__func__, {handlerName, petId, statuses, hospitalId, userName});
    }
    AsyncToken* UpdateWatchlistStatus(Arg watchlistId, Arg statusNames, Arg hospitalId = {}) {
        return send(__func__, {watchlistId, statusNames, hospitalId});
    }
    AsyncToken* RemoveWatchlist(Arg number, Arg hospitalId = {}) {
        return send(__func__, {number, hospitalId});
    }
    AsyncToken* RemoveWatchlistStatus(Arg number) { return send(__func__, {number}); }

protected:
    WatchlistOperations(const QString& className, const OperationTable& table, QObject* parent);
    // The rows of the requests above, for the twins' tables.
    static QList<OperationDef> sharedRows();
};
