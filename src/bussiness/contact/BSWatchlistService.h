#pragma once

#include "bussiness/contact/WatchlistOperations.h"

// The watch list with an unpaged load and no ratings.
class BSWatchlistService : public WatchlistOperations {
    Q_OBJECT
public:
    explicit BSWatchlistService(QObject* parent = nullptr);
    static const OperationTable& operations();

    AsyncToken* LoadWatchlist(Arg userName = {}) { return send(__func__, {userName}); }
};
