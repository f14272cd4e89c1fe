#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The staff users of a hospital, the selected one by default.
class VARezOzavOrudizi : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit VARezOzavOrudizi(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetUsersByHospital(Arg hospitalId = {}) { return send(__func__, {hospitalId}); }
};
