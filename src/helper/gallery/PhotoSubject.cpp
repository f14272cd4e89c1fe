/*
 * Reads the ids for photo requests out of a client or patient record, trying two field names in an
 * order set by the photo type and, for clients, by the operation.
 */
#include "helper/gallery/PhotoSubject.h"

#include "model/ModelLocator.h"
#include "platform/amf/Record.h"

QVariant PhotoSubject::firstOf(const QVariant& subject, const char* first, const char* second) {
    const Record record = Record::from(subject);
    for (const char* field : {first, second}) {
        const QVariant value = record.value(QString::fromLatin1(field));
        // A field holding 0 still counts as found and stops the search; only a missing or null one
        // passes on to the second name.
        if (value.isValid() && !value.isNull())
            return value.toInt();
    }
    return {};
}

QVariant PhotoSubject::hospitalId(const QVariant& subject) {
    const QVariant id = Record::from(subject).value(QStringLiteral("HospitalId"));
    if (id.isValid() && !id.isNull())
        return id.toInt();
    return int(ModelLocator::getInstance()->HOSPITAL_KEY());
}

QVariant PhotoSubject::listId(int photoType, const QVariant& subject) {
    return photoType == PHOTO_CLIENT ? firstOf(subject, "ClientId", "OwnerId")
                                     : firstOf(subject, "AnimalId", "PatientId");
}

QVariant PhotoSubject::changeId(int photoType, const QVariant& subject) {
    // With OwnerId 7 and ClientId 9 this gives 7, where listId() gives 9.
    return photoType == PHOTO_CLIENT ? firstOf(subject, "OwnerId", "ClientId")
                                     : firstOf(subject, "AnimalId", "PatientId");
}
