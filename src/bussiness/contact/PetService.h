/*
 * Provides patient lookups and searches in which the caller names the hospital and, except for the
 * document-type list, the user. The methods keep no state between calls; they pack their values in
 * row order and return the token from send().
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// A patient by id, the patients of a client, patient lists by document type and the patient search.
class PetService : public ServiceWrapperBase {
    Q_OBJECT
public:
    // These two strings are for callers: no method here reads them or checks an option against
    // them.
    static inline const QString BY_HAS_NOTE = QStringLiteral("ByHasNote");
    static inline const QString BY_HAS_TASK = QStringLiteral("ByHasTask");

    explicit PetService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* DoSearch(Arg hospitalId, Arg userName, Arg searchText, Arg option) {
        return send(__func__, {hospitalId, userName, searchText, option});
    }
    // Differs from DoSearch only in the name that __func__ yields, which selects another table
    // row.
    AsyncToken* DoResponseSearch(Arg hospitalId, Arg userName, Arg searchText, Arg option) {
        return send(__func__, {hospitalId, userName, searchText, option});
    }
    AsyncToken* GetPetById(Arg hospitalId, Arg userName, Arg petId) {
        return send(__func__, {hospitalId, userName, petId});
    }
    AsyncToken* GetPetNamesByOwnerId(Arg hospitalId, Arg userName, Arg ownerId, Arg text) {
        return send(__func__, {hospitalId, userName, ownerId, text});
    }
    // The owner is passed as clientId here, and page is required, while GetPetNamesByOwnerId takes
    // a text in that last place.
    AsyncToken* GetPetsByOwnerId(Arg hospitalId, Arg userName, Arg clientId, Arg page) {
        return send(__func__, {hospitalId, userName, clientId, page});
    }
    AsyncToken* GetPetListByDocumentType(Arg hospitalId, Arg documentType) {
        return send(__func__, {hospitalId, documentType});
    }
};
