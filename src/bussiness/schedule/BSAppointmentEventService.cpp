#include "bussiness/schedule/BSAppointmentEventService.h"

BSAppointmentEventService::BSAppointmentEventService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("BSAppointmentEventService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& BSAppointmentEventService::operations() {
    static const OperationTable table{
        {"GetAppointmentEvents", "", "$hosp $user"},
        {"GetCalendarEventDetail", "eventId:d"},
        {"GetCalendarEventsByRange", "fromDate:s toDate:s"},
        {"UpdateAppointmentEvent", "event:a",
         "$hosp event.appointmentId $user #0 #0 event.appointmentType event.appointmentDate "
         "event.appointmentEndDate event.description event.appointmentNote"},
        {"DeleteAppointmentEvent", "eventId:i", "$hosp eventId"},
    };
    return table;
}
