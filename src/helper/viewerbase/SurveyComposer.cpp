/*
 * Builds the AppointmentDaily record that the survey and review composer opens with, and fills the
 * name placeholders in its message. The full record starts from the empty one, so both share the
 * same defaults, and then takes its values from the client, pet and hospital records.
 */
#include "helper/viewerbase/SurveyComposer.h"

#include "platform/amf/Record.h"

QString SurveyComposer::fillTemplate(QString text, const QString& clientName,
                                     const QString& petName, const QString& hospitalName) {
    // The template is markup: the names go in as text.
    text.replace(QStringLiteral("&lt;client name&gt;"), clientName.toHtmlEscaped());
    text.replace(QStringLiteral("&lt;pet name&gt;"), petName.toHtmlEscaped());
    text.replace(QStringLiteral("&lt;hospital name&gt;"), hospitalName.toHtmlEscaped());
    return text;
}

QVariant SurveyComposer::emptyAppointmentDaily(bool isSendSurvey) {
    // OwnerId and PatientId stay unset (absent), the names none.
    Record record(QStringLiteral("AppointmentDaily"));
    record.set(QStringLiteral("Email"), QVariant());
    record.set(QStringLiteral("OwnerName"), QVariant());
    record.set(QStringLiteral("PatientName"), QVariant());
    // Message and subject start as empty strings, unlike the address and names above, which hold
    // no value.
    record.set(QStringLiteral("Message"), QString(""));
    record.set(QStringLiteral("subject"), QString(""));
    record.set(QStringLiteral("isSendSurvey"), isSendSurvey);
    return QVariant::fromValue(record);
}

QVariant SurveyComposer::appointmentDaily(const QVariant& clientInfo, const QVariant& petInfo,
                                          const QVariant& hospital, const QString& message,
                                          bool isSendSurvey, bool withNames) {
    const Record client = Record::from(clientInfo);
    const Record pet = Record::from(petInfo);
    Record record = Record::from(emptyAppointmentDaily(isSendSurvey));
    record.set(QStringLiteral("OwnerId"), client.value(QStringLiteral("ClientId")));
    record.set(QStringLiteral("PatientId"), pet.value(QStringLiteral("AnimalId")));
    record.set(QStringLiteral("Email"), client.value(QStringLiteral("ClientEmail")));
    // Without this step both names keep the unset values of the empty record.
    if (withNames) {
        record.set(QStringLiteral("OwnerName"), client.value(QStringLiteral("FullName")));
        record.set(QStringLiteral("PatientName"), pet.value(QStringLiteral("Name")));
    }
    record.set(QStringLiteral("Message"), message);
    // A hospital named Oak gives the subject "Your recent visit to Oak".
    record.set(QStringLiteral("subject"),
               SUBJECT_PREFIX +
                   Record::from(hospital).value(QStringLiteral("HospitalName")).toString());
    return QVariant::fromValue(record);
}

bool SurveyComposer::isSet(const QVariant& value) {
    // A variant that has a type but holds a null pointer counts as unset too.
    return value.isValid() && !value.isNull();
}
