/*
 * Offers one method that packs its arguments in declaration order and passes them to the base
 * under its own name, which the operation table repeats.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The tracked links of the hospital's web site.
class LinkTrackerServices : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit LinkTrackerServices(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetTrackerList(Arg hospitalId, Arg fromDate, Arg toDate, Arg page) {
        return send(__func__, {hospitalId, fromDate, toDate, page});
    }
};
