/*
 * Declares the typed calls for a hospital's site data, split between two remote services. The
 * split is made in the operation table, not here: each method just forwards its name and arguments
 * to send(). A hospitalId parameter also makes a call count as being about a hospital, which
 * triggers the base class's watcher if one is set.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The hospital-level tools of the client web site: settings, information, hours, announcements,
// brochure, widget and counters.
class ApplicationToolService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit ApplicationToolService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;
    // Channel 1, used by GetDashboardInfoStats and RemoveHospitalAnnouncement.
    RemoteObject* const serviceBack;

    AsyncToken* GetSiteConfiguration(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* GetHospitalInformation(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* GetHospitalOperatingHours(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* GetHospitalAnnouncement(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* UpdateHospitalInformation(Arg hospitalId, Arg hospital) {
        return send(__func__, {hospitalId, hospital});
    }
    AsyncToken* UpdateHospitalOperatingHours(Arg hospitalId, Arg hours) {
        return send(__func__, {hospitalId, hours});
    }
    // Argument order matters, as the table matches by position: the hospital comes first, then the
    // list.
    AsyncToken* UpdateHospitalAnnouncement(Arg hospitalId, Arg announcements) {
        return send(__func__, {hospitalId, announcements});
    }
    AsyncToken* UpdateSiteConfiguration(Arg hospitalId, Arg settings) {
        return send(__func__, {hospitalId, settings});
    }
    AsyncToken* GetDashboardInfoStats(Arg hospitalId) { return send(__func__, {hospitalId}); }
    // Takes no hospitalId, unlike UpdateHospitalAnnouncement; the list is all the caller supplies.
    AsyncToken* RemoveHospitalAnnouncement(Arg announcements) {
        return send(__func__, {announcements});
    }
    AsyncToken* GetSiteRequestConfiguration(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* GetHospitalBrochure(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* UpdateHospitalBrochure(Arg hospitalId, Arg brochure) {
        return send(__func__, {hospitalId, brochure});
    }
    AsyncToken* UpdateHospitalWidget(Arg hospitalId, Arg widget) {
        return send(__func__, {hospitalId, widget});
    }
    AsyncToken* GetHospitalWidget(Arg hospitalId) { return send(__func__, {hospitalId}); }
    // Narrower form of GetSiteConfiguration, with a list of keys as second argument.
    AsyncToken* GetSpecificSiteConfiguration(Arg hospitalId, Arg keys) {
        return send(__func__, {hospitalId, keys});
    }
};
