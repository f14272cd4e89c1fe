/*
 * Sends one search request that covers several kinds of record, with the hospital and user given
 * by the caller.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The combined search over clients, patients and lab results.
class SearchServices : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit SearchServices(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    // text and searchText are neighbours of the same type, so swapping them compiles and sends the
    // wrong text in each place.
    AsyncToken* DoOptionalSearch(Arg hospitalId, Arg userName, Arg text, Arg searchText,
                                 Arg option) {
        return send(__func__, {hospitalId, userName, text, searchText, option});
    }
};
