/*
 * Gives the base the postcard service's name and its table of calls, then takes one remote object.
 * The table has to agree with the header's methods in name, parameter count and parameter order,
 * since send() receives bare values.
 */
#include "bussiness/halverns/PostCardServices.h"

PostCardServices::PostCardServices(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("PostCardServices"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& PostCardServices::operations() {
    // Type codes belong to the single entry, not to the parameter name: hospitalId is i in
    // GetEntryPostcard but d in GetPostcardDetail, and first is b there but i in
    // GeneratePostcardData.
    static const OperationTable table{
        {"GetEntryPostcard", "hospitalId:i first:b second:b page:a"},
        {"UpdateEntryPostcard", "entries:l"},
        {"GeneratePostcardData", "first:i second:i flag:b"},
        {"GetPostcardDetail", "hospitalId:d entryId:d page:a"},
        {"ExcludePostcardItem", "number:d ids:l"},
        {"IncludePostcardItem", "number:d ids:l"},
        {"SetEntryPostcardStatus", "entryIds:l approved:b"},
        {"GetPostcardGroupHospital", "", ""},
        {"UpdatePostcardGroupHospital", "group:a"},
        {"AddHospitalToPostcardGroup", "groupId:d hospitalIds:l"},
        {"RemoveHospitalFromPostcardGroup", "groupId:d hospitalIds:l"},
        {"GetPostcardRecipientGroups", "hospitalId:d first:b second:b page:a"},
        {"UpdateRecipientStatusReviewByBatchID", "hospitalIds:l batchIds:l reviewed:b"},
        {"GetPostcardRecipientListByBatch", "hospitalId:d batchId:s first:b second:b page:a"},
        {"UpdateRecipientStatusReview", "recipientIds:l reviewed:b"},
        {"SetAllEntryPostcardStatus", "number:i approved:b"},
    };
    return table;
}
