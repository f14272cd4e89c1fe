/*
 * Adds list loading and star ratings to the inherited watch-list calls, sending them through the
 * same base and remote object.
 */
#pragma once

#include "bussiness/contact/WatchlistOperations.h"

// The watch list of followed patients, their statuses and the star ratings kept beside it.
class WatchlistService : public WatchlistOperations {
    Q_OBJECT
public:
    explicit WatchlistService(QObject* parent = nullptr);
    static const OperationTable& operations();

    AsyncToken* LoadWatchlist(Arg userName, Arg page) { return send(__func__, {userName, page}); }
    AsyncToken* GetStarRating(Arg number, Arg hospitalId = {}) {
        return send(__func__, {number, hospitalId});
    }
    // hospitalId comes last so that callers may omit it, though the operation's wire order puts it
    // first. The order here must follow the row's params.
    AsyncToken* UpdateStarRating(Arg first, Arg second, Arg text, Arg hospitalId = {}) {
        return send(__func__, {first, second, text, hospitalId});
    }
    AsyncToken* GetRatingHistories(Arg number, Arg page, Arg hospitalId = {}) {
        return send(__func__, {number, page, hospitalId});
    }
};
