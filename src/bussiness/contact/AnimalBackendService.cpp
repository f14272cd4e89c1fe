/*
 * Spreads the photo and deceased-animal operations over two remote objects, taken from remote(0)
 * and remote(1), and lets a table row choose between them by channel.
 */
#include "bussiness/contact/AnimalBackendService.h"

AnimalBackendService::AnimalBackendService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("AnimalBackendService"), operations(), parent)
    , service(remote(0))
    , serviceBackend(remote(1)) {}

const OperationTable& AnimalBackendService::operations() {
    // channel = 1 is the index behind serviceBackend and is set for uploading, removing and
    // listing photos. Those rows use designated initializers because they skip the fields between
    // params and channel.
    static const OperationTable table{
        {.method = "UploadPhotos", .params = "hospitalId:dh petId:i photos:l", .channel = 1},
        {"GetDeathAnimalByClient", "number:i page:a"},
        {.method = "RemovePhotos", .params = "petId:i photoIds:l", .channel = 1},
        {.method = "GetPhotoGallery", .params = "hospitalId:i petId:i", .channel = 1},
        {"SetPrimaryPhoto", "petId:i photoId:i"},
    };
    return table;
}
