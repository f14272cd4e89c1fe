/*
 * Exposes client searches, lists, details and statistics as thin calls into send(). No operation
 * parameter here has a default, so callers supply hospitalId and userName wherever they are
 * listed.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Client details and statistics, client lists by document type, duplicate e-mail and the client
// search.
class ClientService : public ServiceWrapperBase {
    Q_OBJECT
public:
    // The class does not use these two strings itself, and the search methods forward their option
    // without checking it.
    static inline const QString BY_HAS_NOTE = QStringLiteral("ByHasNote");
    static inline const QString BY_HAS_TASK = QStringLiteral("ByHasTask");

    explicit ClientService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* DoSearch(Arg hospitalId, Arg userName, Arg searchText, Arg option) {
        return send(__func__, {hospitalId, userName, searchText, option});
    }
    // The body equals that of DoSearch, yet this is a different operation, because __func__ gives
    // the name of the enclosing method. Moving the shared line into a helper would send the
    // helper's name instead.
    AsyncToken* DoResponseSearch(Arg hospitalId, Arg userName, Arg searchText, Arg option) {
        return send(__func__, {hospitalId, userName, searchText, option});
    }
    AsyncToken* GetClientList(Arg number, Arg text) { return send(__func__, {number, text}); }
    AsyncToken* GetClientDetail(Arg hospitalId, Arg userName, Arg clientId) {
        return send(__func__, {hospitalId, userName, clientId});
    }
    AsyncToken* GetClientStats(Arg hospitalId, Arg clientId) {
        return send(__func__, {hospitalId, clientId});
    }
    AsyncToken* GetClientListByDocumentType(Arg hospitalId, Arg documentType) {
        return send(__func__, {hospitalId, documentType});
    }
    AsyncToken* GetDuplicateEmail(Arg hospitalId, Arg page) {
        return send(__func__, {hospitalId, page});
    }
};
