#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The member's calendar events under other operation names.
class BSAppointmentEventService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit BSAppointmentEventService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetAppointmentEvents() { return send(__func__, {}); }
    AsyncToken* GetCalendarEventDetail(Arg eventId) { return send(__func__, {eventId}); }
    AsyncToken* GetCalendarEventsByRange(Arg fromDate, Arg toDate) {
        return send(__func__, {fromDate, toDate});
    }
    AsyncToken* UpdateAppointmentEvent(Arg event) { return send(__func__, {event}); }
    AsyncToken* DeleteAppointmentEvent(Arg eventId) { return send(__func__, {eventId}); }
};
