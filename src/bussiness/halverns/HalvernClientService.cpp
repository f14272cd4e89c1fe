/*
 * Declares the client operations and binds two remote objects, numbered 0 and 1. Most rows give
 * just a name and params; two also set a channel.
 */
#include "bussiness/halverns/HalvernClientService.h"

// The base class must be built before remote is called, since the remote objects come from it.
HalvernClientService::HalvernClientService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("HalvernClientService"), operations(), parent)
    , service(remote(0))
    , serviceFrontEnd(remote(1)) {}

const OperationTable& HalvernClientService::operations() {
    // GetClientInfoByID and SetPrimaryPhoto set channel 1, the number under which the constructor
    // gets serviceFrontEnd. Their fields are named because the channel is set while optional
    // fields before it are skipped. The order of names in params must match the list that the
    // header's method passes to send.
    static const OperationTable table{
        {"GetClientListByHospital", "hospitalId:i"},
        {"SearchClientAccessByParam", "hospitalId:i searchText:s page:a"},
        {"SearchClientAccessByNotificationParam", "hospitalId:i searchText:s flag:b page:a"},
        {"SearchLockedClientAccessByParam", "hospitalId:i searchText:s page:a"},
        {"SendHalvernsAccess", "hospitalId:i accesses:l"},
        {"SendHalvernsAccessByID", "hospitalId:i ids:l"},
        {"UnlockedClientAccess", "hospitalId:i accessNames:l"},
        {"GetExcludedEmail", "page:a"},
        {"UpdateExcludedEmail", "list:l"},
        {"RemoveExcludedEmail", "list:l"},
        {"UploadPhotos", "hospitalId:i clientId:i photos:l"},
        {"GetClientAccessByID", "hospitalId:i clientId:i"},
        {"RemovePhotos", "clientId:i photoIds:l"},
        {"GetPhotoGallery", "hospitalId:i clientId:i"},
        {.method = "GetClientInfoByID", .params = "clientId:i", .channel = 1},
        {.method = "SetPrimaryPhoto", .params = "clientId:i photoId:i", .channel = 1},
        {"GetExcludedPostcard", "hospitalId:i page:a"},
        {"GetClientContactByParams", "hospitalId:i searchText:s page:a"},
        {"GetPostcardClientContactByParams", "hospitalId:i searchText:s page:a"},
        {"UpdateExcludedPostcard", "hospitalId:i list:l"},
        {"RemoveExcludedPostcard", "hospitalId:i list:l"},
        {"GetClientPhonesByID", "clientId:i"},
        {"IsClientUnsubscribeFromService", "clientId:i serviceName:s"},
    };
    return table;
}
