/*
 * Offers calls that fetch daily appointment and data-quality lists, and calls that update the
 * review status of their entries. Both kinds pass their own name and arguments to the inherited
 * send and return its token. Parameters share the type Arg, so the compiler does not notice two
 * swapped arguments, and the order varies between methods. Odd spellings in method names are part
 * of the name sent, so correcting one here alone would change the request.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The web site's daily-overview and data-quality lists and their review marking.
class DailyOverviewService : public ServiceWrapperBase {
    Q_OBJECT
public:
    // UpdateReviewStatus is the one method here that takes a tab name; the other update calls name
    // their list in the method itself.
    static inline const QString MAIN_TAB = QStringLiteral("MainTab");
    static inline const QString SMS_TAB = QStringLiteral("SMSTab");
    static inline const QString NOMAIL_TAB = QStringLiteral("NoMailTab");
    static inline const QString OVERDUE_TAB = QStringLiteral("OtherOverdueTab");
    static inline const QString BOUNCE_TAB = QStringLiteral("BouncedTab");

    explicit DailyOverviewService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    // To give a hospital without dates, fill both date places: (page, a, b, {}, {}, 12). With 12
    // as the fourth argument it would be taken as fromDate.
    AsyncToken* GetDailyAppointmentAlerts(Arg page, Arg first, Arg second, Arg fromDate = {},
                                          Arg toDate = {}, Arg hospitalId = {}) {
        return send(__func__, {page, first, second, fromDate, toDate, hospitalId});
    }
    // The doctor ids come before the page here and in the next three calls, which share this
    // signature; the alerts call above has no such argument.
    AsyncToken* GetDailyAppointmentWithoutEmail(Arg doctorIds, Arg page, Arg first, Arg second,
                                                Arg fromDate = {}, Arg toDate = {},
                                                Arg hospitalId = {}) {
        return send(__func__, {doctorIds, page, first, second, fromDate, toDate, hospitalId});
    }
    AsyncToken* GetDailyAppointmentForSMS(Arg doctorIds, Arg page, Arg first, Arg second,
                                          Arg fromDate = {}, Arg toDate = {}, Arg hospitalId = {}) {
        return send(__func__, {doctorIds, page, first, second, fromDate, toDate, hospitalId});
    }
    AsyncToken* GetDailyAppointmentWithEmailBounced(Arg doctorIds, Arg page, Arg first, Arg second,
                                                    Arg fromDate = {}, Arg toDate = {},
                                                    Arg hospitalId = {}) {
        return send(__func__, {doctorIds, page, first, second, fromDate, toDate, hospitalId});
    }
    AsyncToken* GetDailyAppointmentOnOtherPetOverdue(Arg doctorIds, Arg page, Arg first, Arg second,
                                                     Arg fromDate = {}, Arg toDate = {},
                                                     Arg hospitalId = {}) {
        return send(__func__, {doctorIds, page, first, second, fromDate, toDate, hospitalId});
    }
    // This call and the next two have no first and second arguments, so the dates follow the page
    // directly and hospitalId is the fourth argument.
    AsyncToken* GetDailyAppointmentOnPatientNoPhoto(Arg page, Arg fromDate = {}, Arg toDate = {},
                                                    Arg hospitalId = {}) {
        return send(__func__, {page, fromDate, toDate, hospitalId});
    }
    AsyncToken* GetDailyAppointmentNonHalverns(Arg page, Arg fromDate = {}, Arg toDate = {},
                                               Arg hospitalId = {}) {
        return send(__func__, {page, fromDate, toDate, hospitalId});
    }
    AsyncToken* GetDailyAppointmentOnNewClient(Arg page, Arg fromDate = {}, Arg toDate = {},
                                               Arg hospitalId = {}) {
        return send(__func__, {page, fromDate, toDate, hospitalId});
    }
    // Has the same argument order as GetDailyAppointmentAlerts and takes no doctor ids.
    AsyncToken* GetDailyBouncedEmail(Arg page, Arg first, Arg second, Arg fromDate = {},
                                     Arg toDate = {}, Arg hospitalId = {}) {
        return send(__func__, {page, first, second, fromDate, toDate, hospitalId});
    }
    // The tab name sits between the ids and the flag, so a call cannot be changed to one of the
    // other update methods by its name alone.
    AsyncToken* UpdateReviewStatus(Arg ids, Arg tabName, Arg flag, Arg hospitalId = {}) {
        return send(__func__, {ids, tabName, flag, hospitalId});
    }
    AsyncToken* UpdateBounceReviewStatus(Arg ids, Arg flag, Arg hospitalId = {}) {
        return send(__func__, {ids, flag, hospitalId});
    }
    // There are no dates in this list call, so the optional hospital is the fourth argument, the
    // place that holds fromDate in GetDailyAppointmentAlerts.
    AsyncToken* GetActivePatientWithDeacesedDate(Arg page, Arg first, Arg second,
                                                 Arg hospitalId = {}) {
        return send(__func__, {page, first, second, hospitalId});
    }
    AsyncToken* GetClientWithAddressLine2(Arg page, Arg first, Arg second, Arg hospitalId = {}) {
        return send(__func__, {page, first, second, hospitalId});
    }
    AsyncToken* GetActivePatientWithNoBirthday(Arg page, Arg first, Arg second,
                                               Arg hospitalId = {}) {
        return send(__func__, {page, first, second, hospitalId});
    }
    // Takes the same arguments as the version without "All" in its name, ids included. The method
    // name is the sole difference between the two requests.
    AsyncToken* UpdateAllActivePatientWithNoBirthdayReviewStatus(Arg ids, Arg flag,
                                                                 Arg hospitalId = {}) {
        return send(__func__, {ids, flag, hospitalId});
    }
    // Unlike the neighbouring list calls, the hospital is required and comes first, and the page
    // moves to the end.
    AsyncToken* GetClientWithInvalidEmailFormat(Arg hospitalId, Arg first, Arg second, Arg page) {
        return send(__func__, {hospitalId, first, second, page});
    }
    AsyncToken* UpdateInvalidEmailFormatReviewStatus(Arg ids, Arg flag, Arg hospitalId = {}) {
        return send(__func__, {ids, flag, hospitalId});
    }
    AsyncToken* UpdateAddressLine2ReviewStatus(Arg ids, Arg flag, Arg hospitalId = {}) {
        return send(__func__, {ids, flag, hospitalId});
    }
    AsyncToken* UpdateActivePatientWithNoBirthdayReviewStatus(Arg ids, Arg flag,
                                                              Arg hospitalId = {}) {
        return send(__func__, {ids, flag, hospitalId});
    }
    AsyncToken* UpdateAllAddressLine2ReviewStatus(Arg ids, Arg flag, Arg hospitalId = {}) {
        return send(__func__, {ids, flag, hospitalId});
    }
    AsyncToken* UpdateAllInvalidEmailFormatReviewStatus(Arg ids, Arg flag, Arg hospitalId = {}) {
        return send(__func__, {ids, flag, hospitalId});
    }
    AsyncToken* UpdateAllBOuncesReviewStatus(Arg ids, Arg flag, Arg hospitalId = {}) {
        return send(__func__, {ids, flag, hospitalId});
    }
    AsyncToken* UpdateActivePatientWithDeacesedDateReviewStatus(Arg ids, Arg flag,
                                                                Arg hospitalId = {}) {
        return send(__func__, {ids, flag, hospitalId});
    }
    AsyncToken* UpdateAllActivePatientWithDeacesedDateReviewStatus(Arg ids, Arg flag,
                                                                   Arg hospitalId = {}) {
        return send(__func__, {ids, flag, hospitalId});
    }
    // Hospital and dates are required here, and the doctor ids come fourth instead of first. An
    // argument list copied from the other appointment calls would compile but put values in the
    // wrong places.
    AsyncToken* GetDailyConfirmedAppointment(Arg hospitalId, Arg fromDate, Arg toDate,
                                             Arg doctorIds, Arg first, Arg second, Arg page) {
        return send(__func__, {hospitalId, fromDate, toDate, doctorIds, first, second, page});
    }
    // The hospital comes first and has no default, while the other update calls take it last and
    // optionally.
    AsyncToken* UpdateConfirmedAppointmentReviewStatus(Arg hospitalId, Arg ids, Arg flag) {
        return send(__func__, {hospitalId, ids, flag});
    }
};
