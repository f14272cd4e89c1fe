#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The watch list with an unpaged load and no ratings.
class BSWatchlistService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit BSWatchlistService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetStatusEnumeration() { return send(__func__, {}); }
    AsyncToken* LoadWatchlist(Arg userName = {}) { return send(__func__, {userName}); }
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
};
