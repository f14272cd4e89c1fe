/*
 * Describes the confirmation calls to the base: the parameter names and types in the order callers
 * pass them, and a second ordering of the same names.
 */
#include "bussiness/halverns/NotificationService.h"

NotificationService::NotificationService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("NotificationService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& NotificationService::operations() {
    // The third string reorders the names: GetNotificationAppointmentByType takes type, page,
    // first, second, hospitalId, but lists hospitalId, type, first, second, page. A parameter
    // added to one string belongs in the other too.
    static const OperationTable table{
        {"GetAppointmentForEmailConfirmation",
         "doctorIds:l page:a first:b second:b fromDate:s=\"\" toDate:s=\"\" hospitalId:ih",
         "hospitalId fromDate toDate doctorIds first second page"},
        {"GetNotificationAppointmentByType", "type:s page:a first:b second:b hospitalId:ih",
         "hospitalId type first second page"},
        {"UpdateAppointmentEmailConfirmationReviewStatus", "ids:l flag:b hospitalId:ih",
         "hospitalId ids flag"},
        {"SendAppointmentEmailConfirmation",
         "appointmentId:d ownerId:d message:s memberId:d hospitalId:ih",
         "hospitalId memberId ownerId appointmentId message"},
        {"GetAppointmentForPhoneConfirmation",
         "doctorIds:l page:a first:b second:b fromDate:s=\"\" toDate:s=\"\" hospitalId:ih",
         "hospitalId fromDate toDate doctorIds first second page"},
    };
    return table;
}
