/*
 * Offers the schedule calls of the practice: reading and updating the health log, listing doctors,
 * and reading and updating reminder notes. Arguments are required and go to the inherited send in
 * declared order, which must match the params of the operation's row.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The practice health log by range and its status, the doctor list and reminder notes.
class HalvernsScheduleService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit HalvernsScheduleService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;
    RemoteObject* const serviceBackEnd;

    AsyncToken* GetHealthLogByRange(Arg hospitalId, Arg status, Arg flag, Arg startDate,
                                    Arg endDate, Arg page) {
        return send(__func__, {hospitalId, status, flag, startDate, endDate, page});
    }
    // petId is inserted second, so the arguments after it move one place compared with
    // GetHealthLogByRange.
    AsyncToken* GetAnimalHealthLogByRange(Arg hospitalId, Arg petId, Arg status, Arg flag,
                                          Arg startDate, Arg endDate, Arg page) {
        return send(__func__, {hospitalId, petId, status, flag, startDate, endDate, page});
    }
    AsyncToken* UpdateHealthLogStatus(Arg hospitalId, Arg ids, Arg status) {
        return send(__func__, {hospitalId, ids, status});
    }
    // The hospital passed here fills its place in the list, but the row's wire order uses $hosp
    // instead.
    AsyncToken* GetAppointmentDoctorList(Arg hospitalId, Arg text) {
        return send(__func__, {hospitalId, text});
    }
    AsyncToken* GetReminderNote(Arg hospitalId, Arg page) {
        return send(__func__, {hospitalId, page});
    }
    AsyncToken* UpdateReminderNote(Arg hospitalId, Arg note) {
        return send(__func__, {hospitalId, note});
    }
};
