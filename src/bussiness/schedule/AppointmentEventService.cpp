#include "bussiness/schedule/AppointmentEventService.h"

AppointmentEventService::AppointmentEventService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("AppointmentEventService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& AppointmentEventService::operations() {
    static const OperationTable table{
        {"GetPersonalEvent", "page:a", "$hosp $user page"},
        {"GetPersonalEventByRange", "fromDate:s toDate:s page:a",
         "$hosp $user fromDate toDate page"},
        {"GetCalendarEventDetail", "eventId:d"},
        {"GetCalendarEventByRange", "fromDate:s toDate:s"},
        {"UpdatePersonalEvent", "event:a",
         "$hosp event.appointmentId $user #0 #0 event.appointmentType event.appointmentDate "
         "event.appointmentEndDate event.description event.appointmentNote"},
        {"DeletePersonalEvent", "eventId:i", "$hosp eventId"},
    };
    return table;
}
