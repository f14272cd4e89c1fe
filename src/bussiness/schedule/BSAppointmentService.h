#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The schedule data with the hospital id optional and last in the call.
class BSAppointmentService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit BSAppointmentService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetAllAppointmentByRange(Arg fromDate, Arg toDate, Arg hospitalId = {}) {
        return send(__func__, {fromDate, toDate, hospitalId});
    }
    AsyncToken* GetAllDoctor(Arg hospitalId = {}) { return send(__func__, {hospitalId}); }
    AsyncToken* GetAllRooms(Arg hospitalId = {}) { return send(__func__, {hospitalId}); }
    AsyncToken* GetAllBoardingAppointmentByRange(Arg fromDate, Arg toDate) {
        return send(__func__, {fromDate, toDate});
    }
    AsyncToken* GetAppointment(Arg appointmentId, Arg flag = {}, Arg hospitalId = {}) {
        return send(__func__, {appointmentId, flag, hospitalId});
    }
};
