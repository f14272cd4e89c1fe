/*
 * Exposes the postcard calls as thin methods that pass their own name and arguments to send(). All
 * state is in the base and in the one remote object taken at construction, so the methods have no
 * order among themselves that this class enforces.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

// A forward declaration is enough, as only a pointer to the type is held here.
class RemoteObject;

// Reminder postcards: entries and approval, recipients, recipient batches and hospital groups.
class PostCardServices : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit PostCardServices(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetEntryPostcard(Arg hospitalId, Arg first, Arg second, Arg page) {
        return send(__func__, {hospitalId, first, second, page});
    }
    AsyncToken* UpdateEntryPostcard(Arg entries) { return send(__func__, {entries}); }
    // Here first and second carry the code i in the table, unlike the b they have in the paged
    // lists of this class.
    AsyncToken* GeneratePostcardData(Arg first, Arg second, Arg flag) {
        return send(__func__, {first, second, flag});
    }
    AsyncToken* GetPostcardDetail(Arg hospitalId, Arg entryId, Arg page) {
        return send(__func__, {hospitalId, entryId, page});
    }
    AsyncToken* ExcludePostcardItem(Arg number, Arg ids) { return send(__func__, {number, ids}); }
    AsyncToken* IncludePostcardItem(Arg number, Arg ids) { return send(__func__, {number, ids}); }
    AsyncToken* SetEntryPostcardStatus(Arg entryIds, Arg approved) {
        return send(__func__, {entryIds, approved});
    }
    // The empty braces are still needed: they tell send() that the call has no arguments, matching
    // the entry without parameters.
    AsyncToken* GetPostcardGroupHospital() { return send(__func__, {}); }
    AsyncToken* UpdatePostcardGroupHospital(Arg group) { return send(__func__, {group}); }
    AsyncToken* AddHospitalToPostcardGroup(Arg groupId, Arg hospitalIds) {
        return send(__func__, {groupId, hospitalIds});
    }
    AsyncToken* RemoveHospitalFromPostcardGroup(Arg groupId, Arg hospitalIds) {
        return send(__func__, {groupId, hospitalIds});
    }
    AsyncToken* GetPostcardRecipientGroups(Arg hospitalId, Arg first, Arg second, Arg page) {
        return send(__func__, {hospitalId, first, second, page});
    }
    AsyncToken* UpdateRecipientStatusReviewByBatchID(Arg hospitalIds, Arg batchIds, Arg reviewed) {
        return send(__func__, {hospitalIds, batchIds, reviewed});
    }
    // A single batch is named by batchId with code s, whereas the review marking by batch takes
    // lists of hospitals and batches.
    AsyncToken* GetPostcardRecipientListByBatch(Arg hospitalId, Arg batchId, Arg first, Arg second,
                                                Arg page) {
        return send(__func__, {hospitalId, batchId, first, second, page});
    }
    AsyncToken* UpdateRecipientStatusReview(Arg recipientIds, Arg reviewed) {
        return send(__func__, {recipientIds, reviewed});
    }
    // Takes number in place of the entry ids that SetEntryPostcardStatus wants, so no list limits
    // the call on this side.
    AsyncToken* SetAllEntryPostcardStatus(Arg number, Arg approved) {
        return send(__func__, {number, approved});
    }
};
