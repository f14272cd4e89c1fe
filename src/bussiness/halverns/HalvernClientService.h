/*
 * Groups the client calls of the web site: searches, access, exclusion lists, photos and phones.
 * The methods do no checking or conversion; they hand their arguments to the inherited send under
 * their own name and return its token. Arguments here have no defaults, so a caller supplies every
 * one. The operation table decides how a call is typed and which channel it uses.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The web site's clients: lists, access, exclusions, photos and phones.
class HalvernClientService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit HalvernClientService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;
    // The pointer is fixed at construction. It is remote object 1, matching the channel number set
    // for GetClientInfoByID and SetPrimaryPhoto.
    RemoteObject* const serviceFrontEnd;

    AsyncToken* GetClientListByHospital(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* SearchClientAccessByParam(Arg hospitalId, Arg searchText, Arg page) {
        return send(__func__, {hospitalId, searchText, page});
    }
    // The flag stands between the search text and the page, unlike in the other two access
    // searches.
    AsyncToken* SearchClientAccessByNotificationParam(Arg hospitalId, Arg searchText, Arg flag,
                                                      Arg page) {
        return send(__func__, {hospitalId, searchText, flag, page});
    }
    AsyncToken* SearchLockedClientAccessByParam(Arg hospitalId, Arg searchText, Arg page) {
        return send(__func__, {hospitalId, searchText, page});
    }
    AsyncToken* SendHalvernsAccess(Arg hospitalId, Arg accesses) {
        return send(__func__, {hospitalId, accesses});
    }
    // Differs from SendHalvernsAccess in its list, which holds ids instead of accesses; the two
    // lists are not interchangeable, though both compile.
    AsyncToken* SendHalvernsAccessByID(Arg hospitalId, Arg ids) {
        return send(__func__, {hospitalId, ids});
    }
    AsyncToken* UnlockedClientAccess(Arg hospitalId, Arg accessNames) {
        return send(__func__, {hospitalId, accessNames});
    }
    // The excluded email calls take no hospital, while the excluded postcard calls further down
    // require one as their first argument.
    AsyncToken* GetExcludedEmail(Arg page) { return send(__func__, {page}); }
    AsyncToken* UpdateExcludedEmail(Arg list) { return send(__func__, {list}); }
    AsyncToken* RemoveExcludedEmail(Arg list) { return send(__func__, {list}); }
    AsyncToken* UploadPhotos(Arg hospitalId, Arg clientId, Arg photos) {
        return send(__func__, {hospitalId, clientId, photos});
    }
    AsyncToken* GetClientAccessByID(Arg hospitalId, Arg clientId) {
        return send(__func__, {hospitalId, clientId});
    }
    // Needs just the client and the photo ids, whereas uploading and reading the gallery also take
    // the hospital first.
    AsyncToken* RemovePhotos(Arg clientId, Arg photoIds) {
        return send(__func__, {clientId, photoIds});
    }
    AsyncToken* GetPhotoGallery(Arg hospitalId, Arg clientId) {
        return send(__func__, {hospitalId, clientId});
    }
    AsyncToken* GetClientInfoByID(Arg clientId) { return send(__func__, {clientId}); }
    // Goes by client id and photo id without a hospital.
    AsyncToken* SetPrimaryPhoto(Arg clientId, Arg photoId) {
        return send(__func__, {clientId, photoId});
    }
    AsyncToken* GetExcludedPostcard(Arg hospitalId, Arg page) {
        return send(__func__, {hospitalId, page});
    }
    AsyncToken* GetClientContactByParams(Arg hospitalId, Arg searchText, Arg page) {
        return send(__func__, {hospitalId, searchText, page});
    }
    AsyncToken* GetPostcardClientContactByParams(Arg hospitalId, Arg searchText, Arg page) {
        return send(__func__, {hospitalId, searchText, page});
    }
    AsyncToken* UpdateExcludedPostcard(Arg hospitalId, Arg list) {
        return send(__func__, {hospitalId, list});
    }
    AsyncToken* RemoveExcludedPostcard(Arg hospitalId, Arg list) {
        return send(__func__, {hospitalId, list});
    }
    AsyncToken* GetClientPhonesByID(Arg clientId) { return send(__func__, {clientId}); }
    AsyncToken* IsClientUnsubscribeFromService(Arg clientId, Arg serviceName) {
        return send(__func__, {clientId, serviceName});
    }
};
