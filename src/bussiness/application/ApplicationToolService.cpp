/*
 * Defines the table for reading and updating hospital settings and spreads its operations over two
 * channels. Most rows start with an explicit hospitalId, so the caller chooses the hospital.
 */
#include "bussiness/application/ApplicationToolService.h"

// The indexes must match the endpoint order in the catalog entry: 0 becomes service, 1 becomes
// serviceBack.
ApplicationToolService::ApplicationToolService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("ApplicationToolService"), operations(), parent)
    , service(remote(0))
    , serviceBack(remote(1)) {}

const OperationTable& ApplicationToolService::operations() {
    // The two rows with .channel = 1 use designated initialisers to set the channel without
    // spelling out a wire order.
    static const OperationTable table{
        {"GetSiteConfiguration", "hospitalId:i"},
        {"GetHospitalInformation", "hospitalId:i"},
        {"GetHospitalOperatingHours", "hospitalId:i"},
        {"GetHospitalAnnouncement", "hospitalId:i"},
        {"UpdateHospitalInformation", "hospitalId:i hospital:a"},
        {"UpdateHospitalOperatingHours", "hospitalId:i hours:l"},
        {"UpdateHospitalAnnouncement", "hospitalId:i announcements:l"},
        {"UpdateSiteConfiguration", "hospitalId:i settings:l"},
        {.method = "GetDashboardInfoStats", .params = "hospitalId:i", .channel = 1},
        {.method = "RemoveHospitalAnnouncement", .params = "announcements:l", .channel = 1},
        {"GetSiteRequestConfiguration", "hospitalId:i"},
        {"GetHospitalBrochure", "hospitalId:i"},
        {"UpdateHospitalBrochure", "hospitalId:i brochure:l"},
        {"UpdateHospitalWidget", "hospitalId:i widget:l"},
        {"GetHospitalWidget", "hospitalId:i"},
        {"GetSpecificSiteConfiguration", "hospitalId:i keys:l"},
    };
    return table;
}
