/*
 * Forwards the confirmation calls to the base by method name, with the arguments in the order
 * callers wrote them. The hospital comes last in each method so that it can be left out.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Appointments for e-mail or phone confirmation, their review marking and the confirmation e-mail.
class NotificationService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit NotificationService(QObject* parent = nullptr);
    static const OperationTable& operations();

    // Set once in the constructor, after the base is built, and const, so it cannot be pointed
    // elsewhere later.
    RemoteObject* const service;

    // An omitted date or hospital still takes its place in the list as a default-constructed Arg,
    // so send() gets seven values however few the caller wrote.
    AsyncToken* GetAppointmentForEmailConfirmation(Arg doctorIds, Arg page, Arg first, Arg second,
                                                   Arg fromDate = {}, Arg toDate = {},
                                                   Arg hospitalId = {}) {
        return send(__func__, {doctorIds, page, first, second, fromDate, toDate, hospitalId});
    }
    AsyncToken* GetNotificationAppointmentByType(Arg type, Arg page, Arg first, Arg second,
                                                 Arg hospitalId = {}) {
        return send(__func__, {type, page, first, second, hospitalId});
    }
    AsyncToken* UpdateAppointmentEmailConfirmationReviewStatus(Arg ids, Arg flag,
                                                               Arg hospitalId = {}) {
        return send(__func__, {ids, flag, hospitalId});
    }
    // The ids stand around the message here, while the table's third string puts hospital, member
    // and owner first; callers follow this signature.
    AsyncToken* SendAppointmentEmailConfirmation(Arg appointmentId, Arg ownerId, Arg message,
                                                 Arg memberId, Arg hospitalId = {}) {
        return send(__func__, {appointmentId, ownerId, message, memberId, hospitalId});
    }
    AsyncToken* GetAppointmentForPhoneConfirmation(Arg doctorIds, Arg page, Arg first, Arg second,
                                                   Arg fromDate = {}, Arg toDate = {},
                                                   Arg hospitalId = {}) {
        return send(__func__, {doctorIds, page, first, second, fromDate, toDate, hospitalId});
    }
};
