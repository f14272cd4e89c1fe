#include "bussiness/schedule/SchedulerService.h"

SchedulerService::SchedulerService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("SchedulerService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& SchedulerService::operations() {
    static const OperationTable table{
        {"GetReminders", "hospitalId:i petId:i page:a"},
        {"GetAppointments", "first:d second:d flag:b page:a"},
        {"GetAllDoctor", "hospitalId:i"},
        {"GetAllRoom", "hospitalId:i"},
        {"GetAllAppointmentByRange", "hospitalId:i fromDate:s toDate:s"},
        {"GetAllBoardingAppointmentByRange", "hospitalId:i fromDate:s toDate:s"},
    };
    return table;
}
