/*
 * Offers photo and deceased-animal calls that look alike whichever remote object serves them. The
 * methods do not touch service or serviceBackend themselves; they pass a name and values to
 * send(), and the channel in the table row makes the choice.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The patient photo gallery and a client's deceased animals.
class AnimalBackendService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit AnimalBackendService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;
    RemoteObject* const serviceBackend;

    // hospitalId cannot be left out, since the parameters after it have no defaults. A caller who
    // wants the row's own hospital default has to pass an empty Arg.
    AsyncToken* UploadPhotos(Arg hospitalId, Arg petId, Arg photos) {
        return send(__func__, {hospitalId, petId, photos});
    }
    AsyncToken* GetDeathAnimalByClient(Arg number, Arg page) {
        return send(__func__, {number, page});
    }
    AsyncToken* RemovePhotos(Arg petId, Arg photoIds) { return send(__func__, {petId, photoIds}); }
    AsyncToken* GetPhotoGallery(Arg hospitalId, Arg petId) {
        return send(__func__, {hospitalId, petId});
    }
    AsyncToken* SetPrimaryPhoto(Arg petId, Arg photoId) { return send(__func__, {petId, photoId}); }
};
