/*
 * Declares the health log, doctor list and reminder note operations and binds remote objects 0 and
 * 1.
 */
#include "bussiness/halverns/HalvernsScheduleService.h"

HalvernsScheduleService::HalvernsScheduleService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("HalvernsScheduleService"), operations(), parent)
    , service(remote(0))
    , serviceBackEnd(remote(1)) {}

const OperationTable& HalvernsScheduleService::operations() {
    // GetAppointmentDoctorList accepts a hospitalId, but its wire list names $hosp in that place.
    // The other rows have no wire list of their own.
    static const OperationTable table{
        {"GetHealthLogByRange", "hospitalId:i status:s flag:b startDate:s endDate:s page:a"},
        {"GetAnimalHealthLogByRange",
         "hospitalId:i petId:i status:s flag:b startDate:s endDate:s page:a"},
        {"UpdateHealthLogStatus", "hospitalId:i ids:l status:s"},
        {"GetAppointmentDoctorList", "hospitalId:i text:s", "$hosp text"},
        {"GetReminderNote", "hospitalId:i page:a"},
        {"UpdateReminderNote", "hospitalId:i note:a"},
    };
    return table;
}
