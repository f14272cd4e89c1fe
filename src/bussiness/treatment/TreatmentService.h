/*
 * Offers the treatment and medical record operations as methods that only gather their arguments
 * and pass them to the base's send(), which returns the token for the pending call. The name sent
 * is the method's own, through __func__, so it has to stay spelled as in operations(). All
 * parameters share the type Arg, so the compiler doesn't notice two swapped arguments; the order
 * in the table is the one to follow.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// A patient's treatment and visit entries, recently updated medical records and their review
// status.
class TreatmentService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit TreatmentService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    // The two unnamed texts come after searchText and before order; GetTreatmentRecord takes the
    // same call without the three texts.
    AsyncToken* FilterTreatmentRecord(Arg hospitalId, Arg petId, Arg searchText, Arg text1,
                                      Arg text2, Arg order, Arg page) {
        return send(__func__, {hospitalId, petId, searchText, text1, text2, order, page});
    }
    AsyncToken* GetTreatmentRecord(Arg hospitalId, Arg petId, Arg order, Arg page) {
        return send(__func__, {hospitalId, petId, order, page});
    }
    AsyncToken* GetMedicalRecord(Arg hospitalId, Arg petId, Arg page) {
        return send(__func__, {hospitalId, petId, page});
    }
    AsyncToken* GetRecentMedicalByDate(Arg hospitalId, Arg fromDate, Arg toDate, Arg list,
                                       Arg first, Arg second, Arg page) {
        return send(__func__, {hospitalId, fromDate, toDate, list, first, second, page});
    }
    // Sends an empty argument list; unlike the other reads here it takes no hospital and no page.
    AsyncToken* GetTreatmentType() { return send(__func__, {}); }
    AsyncToken* UpdateRecentMedicalStatus(Arg hospitalId, Arg accountId, Arg animalId, Arg clientId,
                                          Arg username, Arg status) {
        return send(__func__, {hospitalId, accountId, animalId, clientId, username, status});
    }
    // The whole list travels as one argument, matching the single l parameter in the table. No
    // hospital id goes beside it, unlike in the single-record update above.
    AsyncToken* UpdateMultipleRecentMedicalStatus(Arg statusList) {
        return send(__func__, {statusList});
    }
    // Starts with number where most updates start with hospitalId, and the list stands third,
    // between text and text1.
    AsyncToken* UpdateAllRecentMedicalStatus(Arg number, Arg text, Arg list, Arg text1, Arg text2,
                                             Arg text3) {
        return send(__func__, {number, text, list, text1, text2, text3});
    }
    AsyncToken* UpdateMedicalTreatmentStatus(Arg hospitalId, Arg animalId, Arg medicalId,
                                             Arg username, Arg status) {
        return send(__func__, {hospitalId, animalId, medicalId, username, status});
    }
    AsyncToken* UpdateMultipleMedicalTreatmentStatus(Arg statusList) {
        return send(__func__, {statusList});
    }
    // Same shape as UpdateMedicalTreatmentStatus, except that the third id is serviceId instead of
    // medicalId. Both are declared i, so mixing them up raises no type error.
    AsyncToken* UpdateTreatmentStatus(Arg hospitalId, Arg animalId, Arg serviceId, Arg username,
                                      Arg status) {
        return send(__func__, {hospitalId, animalId, serviceId, username, status});
    }
    AsyncToken* UpdateMultipleTreatmentStatus(Arg statusList) {
        return send(__func__, {statusList});
    }
};
