/*
 * Offers listing, searching, archiving, checking and adding of hospital notes through send(). Most
 * methods only forward their arguments, while AddNote is defined in the .cpp file because it looks
 * into the record and the session first.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Hospital notes of the practice data: the filtered list, notes of a client or patient, archiving
// and adding.
class OrvNoteService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit OrvNoteService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    // filter is passed whole, and the table row reads its fields by name, so the object needs the
    // field names used there.
    AsyncToken* FilterNote(Arg filter, Arg page) { return send(__func__, {filter, page}); }
    AsyncToken* SearchNote(Arg hospitalId, Arg text, Arg page) {
        return send(__func__, {hospitalId, text, page});
    }
    // Takes a list of ids and one flag, so a single call gives all the listed notes the same
    // archive state.
    AsyncToken* SetArchiveNote(Arg noteIds, Arg archived) {
        return send(__func__, {noteIds, archived});
    }
    AsyncToken* SetCheckedNote(Arg noteIds, Arg flag) { return send(__func__, {noteIds, flag}); }
    AsyncToken* GetAssociatedNotesByClient(Arg hospitalId, Arg clientId, Arg first, Arg second,
                                           Arg page) {
        return send(__func__, {hospitalId, clientId, first, second, page});
    }
    AsyncToken* GetAssociatedNotesByPet(Arg hospitalId, Arg petId, Arg first, Arg second,
                                        Arg page) {
        return send(__func__, {hospitalId, petId, first, second, page});
    }
    // A record passed by pointer may come back with its hospitalKey filled in; one passed by value
    // does not.
    AsyncToken* AddNote(Arg note);
    AsyncToken* GetNewlyUpdatedNote(Arg hospitalId, Arg text1, Arg text2) {
        return send(__func__, {hospitalId, text1, text2});
    }
};
