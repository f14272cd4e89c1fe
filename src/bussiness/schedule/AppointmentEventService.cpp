#include "bussiness/schedule/AppointmentEventService.h"

#include "bussiness/schedule/ScheduleRecordOrders.h"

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
        {"UpdatePersonalEvent", "event:a", ScheduleRecordOrders::UpdateEvent},
        {"DeletePersonalEvent", "eventId:i", "$hosp eventId"},
    };
    return table;
}
