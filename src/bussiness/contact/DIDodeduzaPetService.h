/*
 * Gives patient, treatment and whiteboard data one C++ surface, where a call does no more than
 * pack its values and pass them to send() under its own name. Methods with hospitalId = {} can
 * leave the hospital to the table. Where a method has no such parameter, the hospital is either
 * among the caller's plain values or added by the row, as for GetDiagnoseHeader.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Patient, watch-list, medical, treatment, whiteboard, check-in and reminder operations of the
// practice system.
class DIDodeduzaPetService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit DIDodeduzaPetService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;
    // DoSearch is the one operation whose row points at this object, and the choice is made by
    // channel, not in the method body.
    RemoteObject* const newservice;

    // petIds travels as a single list value, and the row moves the hospital and $user ahead of it.
    AsyncToken* GetMultiplePetById(Arg petIds, Arg hospitalId = {}) {
        return send(__func__, {petIds, hospitalId});
    }
    AsyncToken* GetPetsByOwnerId(Arg ownerId, Arg hospitalId = {}) {
        return send(__func__, {ownerId, hospitalId});
    }
    AsyncToken* GetDeceasedPetsByOwnerId(Arg ownerId, Arg hospitalId = {}) {
        return send(__func__, {ownerId, hospitalId});
    }
    AsyncToken* GetPetById(Arg petId, Arg hospitalId = {}) {
        return send(__func__, {petId, hospitalId});
    }
    AsyncToken* GetDeceasedPetById(Arg petId, Arg hospitalId = {}) {
        return send(__func__, {petId, hospitalId});
    }
    // Reaches the same remote operation as LoadWatchlist, but the hospital may be omitted and
    // comes after the watch id in the C++ call.
    AsyncToken* LoadWatchlistByWatchId(Arg watchId, Arg hospitalId = {}) {
        return send(__func__, {watchId, hospitalId});
    }
    // hospitalId comes first here, so a documentType alone has to be written as
    // GetPetListByDocumentType({}, 2).
    AsyncToken* GetPetListByDocumentType(Arg hospitalId = {}, Arg documentType = {}) {
        return send(__func__, {hospitalId, documentType});
    }
    AsyncToken* GetMedicalRecords(Arg number, Arg hospitalId = {}) {
        return send(__func__, {number, hospitalId});
    }
    // The values stay in the row's params order. Reordering them here to match what is sent would
    // shuffle them twice, since the row already moves text between first and second.
    AsyncToken* GetTreatmentRecords(Arg first, Arg second, Arg third, Arg text,
                                    Arg hospitalId = {}) {
        return send(__func__, {first, second, third, text, hospitalId});
    }
    AsyncToken* GetTreatmentType() { return send(__func__, {}); }
    AsyncToken* DoSearch(Arg searchText, Arg option = {}, Arg hospitalId = {}) {
        return send(__func__, {searchText, option, hospitalId});
    }
    AsyncToken* LoadWatchlist(Arg first, Arg second) { return send(__func__, {first, second}); }
    AsyncToken* GetPetList(Arg hospitalId = {}) { return send(__func__, {hospitalId}); }
    AsyncToken* GetDiagnoseHeader() { return send(__func__, {}); }
    // Sends the same kind of request as GetPetById, with the hospital fixed to the session's key.
    AsyncToken* GetPetDetail(Arg petId) { return send(__func__, {petId}); }
    AsyncToken* GetWboardRecords(Arg first, Arg second, Arg third, Arg fourth) {
        return send(__func__, {first, second, third, fourth});
    }
    AsyncToken* GetCheckIn(Arg first, Arg second) { return send(__func__, {first, second}); }
    AsyncToken* GetRecentMedicalByDate(Arg number, Arg fromDate, Arg toDate, Arg first,
                                       Arg second) {
        return send(__func__, {number, fromDate, toDate, first, second});
    }
    // Sent under the remote name UpdateMultiple, while the two treatment updates below keep their
    // C++ names.
    AsyncToken* UpdateRecentMedicalStatus(Arg statusList) { return send(__func__, {statusList}); }
    AsyncToken* UpdateMultipleTreatmentRecordStatus(Arg statusList) {
        return send(__func__, {statusList});
    }
    // Takes the same list as UpdateMultipleTreatmentRecordStatus, and only __func__ tells the two
    // operations apart.
    AsyncToken* UpdateMultipleTreatmentStatus(Arg statusList) {
        return send(__func__, {statusList});
    }
    AsyncToken* UpdateRecentTreatmentStatus(Arg first, Arg second, Arg third, Arg text1,
                                            Arg text2) {
        return send(__func__, {first, second, third, text1, text2});
    }
    AsyncToken* GetReminders(Arg first, Arg second, Arg third, Arg fourth) {
        return send(__func__, {first, second, third, fourth});
    }
    // list stands third, between text and text1. All parameters have the type Arg, so the compiler
    // does not notice two swapped arguments.
    AsyncToken* UpdateAllRecentMedicalStatus(Arg number, Arg text, Arg list, Arg text1, Arg text2,
                                             Arg text3) {
        return send(__func__, {number, text, list, text1, text2, text3});
    }
};
