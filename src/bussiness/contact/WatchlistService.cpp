#include "bussiness/contact/WatchlistService.h"

WatchlistService::WatchlistService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("WatchlistService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& WatchlistService::operations() {
    static const OperationTable table{
        {"GetStatusEnumeration", "", "$user"},
        {"LoadWatchlist", "userName:s page:a"},
        {"AddWatchlist", "handlerName:s petId:i hospitalId:ih userName:sz=$user",
         "hospitalId userName handlerName petId"},
        {"AddWatchlistMultipleStatus",
         "handlerName:s petId:i statuses:l hospitalId:ih userName:sz=$user",
         "hospitalId userName handlerName petId statuses"},
        {"UpdateWatchlistStatus", "watchlistId:i statusNames:l hospitalId:ih",
         "hospitalId watchlistId statusNames"},
        {"RemoveWatchlist", "number:i hospitalId:ih", "hospitalId number"},
        {"RemoveWatchlistStatus", "number:i"},
        {"GetStarRating", "number:i hospitalId:ih", "hospitalId number"},
        {"UpdateStarRating", "first:i second:i text:s hospitalId:ih",
         "hospitalId first $user $first $last second text"},
        {"GetRatingHistories", "number:i page:a hospitalId:ih", "hospitalId number page"},
    };
    return table;
}
