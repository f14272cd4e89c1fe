#include "bussiness/halverns/TwillioMessagesServices.h"

TwillioMessagesServices::TwillioMessagesServices(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("TwillioMessagesServices"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& TwillioMessagesServices::operations() {
    static const OperationTable table{
        {"SendTwilioMessage", "hospitalId:i memberId:i messageId:s"},
        {"MakeCallReminder", "hospitalId:d appointmentId:d templateId:d phoneNumber:s"},
        {"GetAppointmentReminderTemplate", "hospitalId:i"},
    };
    return table;
}
