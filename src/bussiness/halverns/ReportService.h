/*
 * Wraps the report calls so that callers use named methods instead of strings. Each method hands
 * send() its own name through __func__ and its arguments in declaration order; the table in
 * operations() then supplies names and types for those positions. Renaming a method therefore
 * changes the name sent and needs the same change in the table.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The web site's reports and the lists of successful and failed client logins.
class ReportService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit ReportService(QObject* parent = nullptr);
    // Returns a reference to one table shared by all instances, so nothing is copied when a
    // further service object is made.
    static const OperationTable& operations();

    RemoteObject* const service;

    // The period passes through as one argument with code a; this class neither splits nor checks
    // it.
    AsyncToken* GetLoginReporting(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* GetLoginReportingDetail(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    // The user-level detail adds a page to the arguments of GetLoginReportingDetail, and it must
    // stay last to match the table.
    AsyncToken* GetLoginReportingDetailUser(Arg hospitalId, Arg period, Arg page) {
        return send(__func__, {hospitalId, period, page});
    }
    AsyncToken* GetReminderReporting(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* GetReminderReportingDetail(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    // The second argument is named parameters, not period, though the table gives both the code a;
    // a mix-up between the two would not show in the types.
    AsyncToken* GetClientEmailStats(Arg hospitalId, Arg parameters) {
        return send(__func__, {hospitalId, parameters});
    }
    AsyncToken* GetReminderReportingStackedDetail(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* GetClientActivityStats(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* GetPatientStatisticBySpecies(Arg hospitalId, Arg parameters) {
        return send(__func__, {hospitalId, parameters});
    }
    AsyncToken* GetPatientStatisticByAge(Arg hospitalId, Arg parameters) {
        return send(__func__, {hospitalId, parameters});
    }
    // Species, subGroup and ageGroup share the type Arg and the table code s, so swapped values
    // compile and also fit the table. Only their position tells them apart.
    AsyncToken* GetPatientListByStatisticParam(Arg hospitalId, Arg species, Arg subGroup,
                                               Arg ageGroup, Arg page) {
        return send(__func__, {hospitalId, species, subGroup, ageGroup, page});
    }
    AsyncToken* GetLoginReportingStackedDetail(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* GetAppointmentInquiryStackedReporting(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* GetServiceInquiryStackedReporting(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* GetInformationInquiryStackedReporting(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* GetClientNewRegistrationStats(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* GetClientRegistrationDetail(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* GetInquiryDetail(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* GetClientTransactionEmailStats(Arg hospitalId, Arg parameters) {
        return send(__func__, {hospitalId, parameters});
    }
    // The campaign calls put campaign between hospital and period, so a call copied from the login
    // or reminder reports needs the extra argument in the middle.
    AsyncToken* GetCampaignReporting(Arg hospitalId, Arg campaign, Arg period) {
        return send(__func__, {hospitalId, campaign, period});
    }
    AsyncToken* GetCampaignReportingDetail(Arg hospitalId, Arg campaign, Arg period) {
        return send(__func__, {hospitalId, campaign, period});
    }
    AsyncToken* GetCampaignReportingStackedDetail(Arg hospitalId, Arg campaign, Arg period) {
        return send(__func__, {hospitalId, campaign, period});
    }
    AsyncToken* GetCampaignReportingDetailUser(Arg hospitalId, Arg campaign, Arg period, Arg page) {
        return send(__func__, {hospitalId, campaign, period, page});
    }
    // Only searchText may be left out, which is why it closes the signature; a default-constructed
    // Arg then fills the eighth place.
    AsyncToken* GetUserAccessedReportingDetail(Arg hospitalId, Arg loginKind, Arg fromDate,
                                               Arg toDate, Arg first, Arg second, Arg page,
                                               Arg searchText = {}) {
        return send(__func__,
                    {hospitalId, loginKind, fromDate, toDate, first, second, page, searchText});
    }
    // The login kind is the third argument here but the second in GetUserAccessedReportingDetail,
    // with items coming before it.
    AsyncToken* UpdateUserAccessedReviewStatus(Arg hospitalId, Arg items, Arg loginKind,
                                               Arg reviewed) {
        return send(__func__, {hospitalId, items, loginKind, reviewed});
    }
};
