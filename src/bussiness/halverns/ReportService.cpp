/*
 * Declares to the base which report calls exist and what each takes, then fetches the remote
 * object they share. Most calls differ only in name, so the entry name is what tells one report
 * from another. The table is built on the first call of operations() and reused by later
 * instances.
 */
#include "bussiness/halverns/ReportService.h"

// The base is initialised first, so remote(0) runs on a base that already has the service name and
// the table.
ReportService::ReportService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("ReportService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& ReportService::operations() {
    // In GetUserAccessedReportingDetail searchText has a default and so stands last in the
    // parameter string, but the third string moves it to second place, right after hospitalId. The
    // value given as eighth argument is thus listed second.
    static const OperationTable table{
        {"GetLoginReporting", "hospitalId:i period:a"},
        {"GetLoginReportingDetail", "hospitalId:i period:a"},
        {"GetLoginReportingDetailUser", "hospitalId:i period:a page:a"},
        {"GetReminderReporting", "hospitalId:i period:a"},
        {"GetReminderReportingDetail", "hospitalId:i period:a"},
        {"GetClientEmailStats", "hospitalId:i parameters:a"},
        {"GetReminderReportingStackedDetail", "hospitalId:i period:a"},
        {"GetClientActivityStats", "hospitalId:i period:a"},
        {"GetPatientStatisticBySpecies", "hospitalId:i parameters:a"},
        {"GetPatientStatisticByAge", "hospitalId:i parameters:a"},
        {"GetPatientListByStatisticParam", "hospitalId:i species:s subGroup:s ageGroup:s page:a"},
        {"GetLoginReportingStackedDetail", "hospitalId:i period:a"},
        {"GetAppointmentInquiryStackedReporting", "hospitalId:i period:a"},
        {"GetServiceInquiryStackedReporting", "hospitalId:i period:a"},
        {"GetInformationInquiryStackedReporting", "hospitalId:i period:a"},
        {"GetClientNewRegistrationStats", "hospitalId:i period:a"},
        {"GetClientRegistrationDetail", "hospitalId:i period:a"},
        {"GetInquiryDetail", "hospitalId:i period:a"},
        {"GetClientTransactionEmailStats", "hospitalId:i parameters:a"},
        {"GetCampaignReporting", "hospitalId:i campaign:s period:a"},
        {"GetCampaignReportingDetail", "hospitalId:i campaign:s period:a"},
        {"GetCampaignReportingStackedDetail", "hospitalId:i campaign:s period:a"},
        {"GetCampaignReportingDetailUser", "hospitalId:i campaign:s period:a page:a"},
        {"GetUserAccessedReportingDetail",
         "hospitalId:i loginKind:s fromDate:s toDate:s first:b second:b page:a searchText:s=\"\"",
         "hospitalId searchText loginKind fromDate toDate first second page"},
        {"UpdateUserAccessedReviewStatus", "hospitalId:i items:l loginKind:s reviewed:b"},
    };
    return table;
}
