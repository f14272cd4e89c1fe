#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The signed-in member's personal events in the current hospital.
class AppointmentEventService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit AppointmentEventService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetPersonalEvent(Arg page) { return send(__func__, {page}); }
    AsyncToken* GetPersonalEventByRange(Arg fromDate, Arg toDate, Arg page) {
        return send(__func__, {fromDate, toDate, page});
    }
    AsyncToken* GetCalendarEventDetail(Arg eventId) { return send(__func__, {eventId}); }
    AsyncToken* GetCalendarEventByRange(Arg fromDate, Arg toDate) {
        return send(__func__, {fromDate, toDate});
    }
    AsyncToken* UpdatePersonalEvent(Arg event) { return send(__func__, {event}); }
    AsyncToken* DeletePersonalEvent(Arg eventId) { return send(__func__, {eventId}); }
};
