/*
 * Builds the watch-list table by joining the shared rows with four of its own.
 */
#include "bussiness/contact/WatchlistService.h"

WatchlistService::WatchlistService(QObject* parent)
    : WatchlistOperations(QStringLiteral("WatchlistService"), operations(), parent) {}

const OperationTable& WatchlistService::operations() {
    // UpdateStarRating turns four params into seven wire entries, with $user, $first and $last set
    // between first and second.
    static const OperationTable table(
        sharedRows() +
        QList<OperationDef>{
            {"LoadWatchlist", "userName:s page:a"},
            {"GetStarRating", "number:i hospitalId:ih", "hospitalId number"},
            {"UpdateStarRating", "first:i second:i text:s hospitalId:ih",
             "hospitalId first $user $first $last second text"},
            {"GetRatingHistories", "number:i page:a hospitalId:ih", "hospitalId number page"},
        });
    return table;
}
