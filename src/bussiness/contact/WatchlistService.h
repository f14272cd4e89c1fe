#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The watch list of followed patients, their statuses and the star ratings kept beside it.
class WatchlistService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit WatchlistService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetStatusEnumeration() { return send(__func__, {}); }
    AsyncToken* LoadWatchlist(Arg userName, Arg page) { return send(__func__, {userName, page}); }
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
    AsyncToken* GetStarRating(Arg number, Arg hospitalId = {}) {
        return send(__func__, {number, hospitalId});
    }
    AsyncToken* UpdateStarRating(Arg first, Arg second, Arg text, Arg hospitalId = {}) {
        return send(__func__, {first, second, text, hospitalId});
    }
    AsyncToken* GetRatingHistories(Arg number, Arg page, Arg hospitalId = {}) {
        return send(__func__, {number, page, hospitalId});
    }
};
