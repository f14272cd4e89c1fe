#include "bussiness/schedule/BSAppointmentService.h"

BSAppointmentService::BSAppointmentService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("BSAppointmentService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& BSAppointmentService::operations() {
    static const OperationTable table{
        {"GetAllAppointmentByRange", "fromDate:s toDate:s hospitalId:ih",
         "hospitalId fromDate toDate"},
        {"GetAllDoctor", "hospitalId:ih"},
        {"GetAllRooms", "hospitalId:ih"},
        {"GetAllBoardingAppointmentByRange", "fromDate:s toDate:s", "$hosp fromDate toDate"},
        {"GetAppointment", "appointmentId:i flag:b=false hospitalId:ih",
         "hospitalId appointmentId flag"},
    };
    return table;
}
