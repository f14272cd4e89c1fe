#include "bussiness/contact/BSWatchlistService.h"

BSWatchlistService::BSWatchlistService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("BSWatchlistService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& BSWatchlistService::operations() {
    static const OperationTable table{
        {"GetStatusEnumeration", "", "$user"},
        {"LoadWatchlist", "userName:sz=$user"},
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
    return table;
}
