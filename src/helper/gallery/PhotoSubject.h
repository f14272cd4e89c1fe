#pragma once

#include <QVariant>

// The ids under which a client's or a patient's photos are listed, changed and uploaded.
// The records hand the gallery whatever they hold, so every id has a second field to fall
// back on; a missing hospital means the signed-in one.
class PhotoSubject {
public:
    static constexpr int PHOTO_CLIENT = 0;
    static constexpr int PHOTO_PET = 1;

    // HospitalId, else the model's HOSPITAL_KEY.
    static QVariant hospitalId(const QVariant& subject);
    // Listing and uploading: ClientId else OwnerId (client), AnimalId else PatientId (patient).
    static QVariant listId(int photoType, const QVariant& subject);
    // Setting the primary photo and deleting: OwnerId else ClientId (client), as listId for a
    // patient.
    static QVariant changeId(int photoType, const QVariant& subject);

private:
    static QVariant firstOf(const QVariant& subject, const char* first, const char* second);
};
