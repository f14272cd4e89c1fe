#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Dashboard data and the time of the hospital's last data update.
class TelumaReportService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit TelumaReportService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetDashboardData(Arg queries) { return send(__func__, {queries}); }
    AsyncToken* GetHospitalLastUpdatedInfo(Arg hospitalIds) {
        return send(__func__, {hospitalIds});
    }
};
