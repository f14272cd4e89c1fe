#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The appointment schedule: appointments and boarding stays by date range, doctors, rooms and
// reminders.
class SchedulerService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit SchedulerService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetReminders(Arg hospitalId, Arg petId, Arg page) {
        return send(__func__, {hospitalId, petId, page});
    }
    AsyncToken* GetAppointments(Arg first, Arg second, Arg flag, Arg page) {
        return send(__func__, {first, second, flag, page});
    }
    AsyncToken* GetAllDoctor(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* GetAllRoom(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* GetAllAppointmentByRange(Arg hospitalId, Arg fromDate, Arg toDate) {
        return send(__func__, {hospitalId, fromDate, toDate});
    }
    AsyncToken* GetAllBoardingAppointmentByRange(Arg hospitalId, Arg fromDate, Arg toDate) {
        return send(__func__, {hospitalId, fromDate, toDate});
    }
};
