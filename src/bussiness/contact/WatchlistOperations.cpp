/*
 * Holds the rows and the remote object common to the watch-list services; a derived class passes
 * in its own name and finished table.
 */
#include "bussiness/contact/WatchlistOperations.h"

WatchlistOperations::WatchlistOperations(const QString& className, const OperationTable& table,
                                         QObject* parent)
    : ServiceWrapperBase(className, table, parent)
    , service(remote(0)) {}

// Returns a new list, so a caller can append to it. Wire order differs from call order:
// AddWatchlist takes handlerName first but lists hospitalId first.
QList<OperationDef> WatchlistOperations::sharedRows() {
    return {
        {"GetStatusEnumeration", "", "$user"},
        {"AddWatchlist", "handlerName:s petId:i hospitalId:ih userName:sz=$user",
         "hospitalId userName handlerName petId"},
        {"AddWatchlistMultipleStatus",
         "handlerName:s petId:i statuses:l hospitalId:ih userName:sz=$user",
         "hospitalId userName handlerName petId statuses"},
        {"UpdateWatchlistStatus", "watchlistId:i statusNames:l hospitalId:ih",
         "hospitalId watchlistId statusNames"},
        {"RemoveWatchlist", "number:i hospitalId:ih", "hospitalId number"},
        {"RemoveWatchlistStatus", "number:i"},
    };
}
