#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The network's part of SMS and phone reminders: recording a sent SMS, placing a call, call
// templates.
class TwillioMessagesServices : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit TwillioMessagesServices(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* SendTwilioMessage(Arg hospitalId, Arg memberId, Arg messageId) {
        return send(__func__, {hospitalId, memberId, messageId});
    }
    AsyncToken* MakeCallReminder(Arg hospitalId, Arg appointmentId, Arg templateId,
                                 Arg phoneNumber) {
        return send(__func__, {hospitalId, appointmentId, templateId, phoneNumber});
    }
    AsyncToken* GetAppointmentReminderTemplate(Arg hospitalId) {
        return send(__func__, {hospitalId});
    }
};
