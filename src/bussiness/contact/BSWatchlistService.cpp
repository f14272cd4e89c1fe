/*
 * Extends the rows shared through WatchlistOperations with LoadWatchlist, where a missing userName
 * falls back to $user.
 */
#include "bussiness/contact/BSWatchlistService.h"

BSWatchlistService::BSWatchlistService(QObject* parent)
    : WatchlistOperations(QStringLiteral("BSWatchlistService"), operations(), parent) {}

const OperationTable& BSWatchlistService::operations() {
    static const OperationTable table(sharedRows() +
                                      QList<OperationDef>{{"LoadWatchlist", "userName:sz=$user"}});
    return table;
}
