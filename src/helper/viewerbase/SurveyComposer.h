#pragma once

#include <QString>
#include <QVariant>

// The record handed to the survey and review composer, and the filling of its message.
class SurveyComposer {
public:
    static inline const QString SUBJECT_PREFIX = QStringLiteral("Your recent visit to ");

    // Every "&lt;client name&gt;", then "&lt;pet name&gt;", then "&lt;hospital name&gt;",
    // each by its name HTML-escaped;
    // other placeholders stay for the composer.
    static QString fillTemplate(QString text, const QString& clientName, const QString& petName,
                                const QString& hospitalName);

    // A new AppointmentDaily carrying only its defaults.
    static QVariant emptyAppointmentDaily(bool isSendSurvey);
    // One for the current client and patient; names are set only when `withNames`.
    static QVariant appointmentDaily(const QVariant& clientInfo, const QVariant& petInfo,
                                     const QVariant& hospital, const QString& message,
                                     bool isSendSurvey, bool withNames);

    static bool isSet(const QVariant& value);
};
