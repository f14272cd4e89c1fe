/*
 * Offers one lookup by hospital, passed to the inherited send under the method's own name, which
 * the operation table repeats.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The staff users of a hospital.
class VetInfoService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit VetInfoService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetUserByHospital(Arg hospitalId) { return send(__func__, {hospitalId}); }
};
