#include "bussiness/schedule/BSAppointmentEventService.h"

#include "bussiness/schedule/ScheduleRecordOrders.h"

BSAppointmentEventService::BSAppointmentEventService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("BSAppointmentEventService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& BSAppointmentEventService::operations() {
    static const OperationTable table{
        {"GetAppointmentEvents", "", "$hosp $user"},
        {"GetCalendarEventDetail", "eventId:d"},
        {"GetCalendarEventsByRange", "fromDate:s toDate:s"},
        {"UpdateAppointmentEvent", "event:a", ScheduleRecordOrders::UpdateEvent},
        {"DeleteAppointmentEvent", "eventId:i", "$hosp eventId"},
    };
    return table;
}
