/*
 * Names the follow-up operations with the parameters of each, and hands that table to the base
 * class through which the header's wrapper methods send their calls.
 */
#include "bussiness/treatment/FollowService.h"

FollowService::FollowService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("FollowService"), operations(), parent)
    , service(remote(0)) {}

// Static, because the constructor passes the table to the base before the object itself exists.
// The table is built on the first call and later calls return the same one.
const OperationTable& FollowService::operations() {
    static const OperationTable table{
        {"GetFollow", "hospitalId:i page:a"},
        {"GetFollowByDate", "hospitalId:i fromDate:s toDate:s first:b second:b page:a"},
        {"GetFollowByCriticalParam",
         "hospitalId:i fromDate:s toDate:s first:b second:b third:b page:a"},
        {"FilterFollowByParams",
         "hospitalId:i fromDate:s toDate:s first:b doctorIds:l second:b third:b page:a"},
        {"UpdateFollowStatus", "hospitalId:i userName:s followId:i status:s"},
        {"UpdateAllFollowStatus", "hospitalId:i text1:s list:l text2:s text3:s text4:s"},
    };
    return table;
}
