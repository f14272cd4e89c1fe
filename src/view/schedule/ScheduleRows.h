#pragma once

#include <QDate>
#include <QPair>
#include <QString>
#include <QVariant>

class ScheduleConfigurationModel;

// The schedule's rows as its list shows them: the two day answers completed for the list,
// the filter entries made from the doctor, room and facility answers, and the rules that say
// which rows a day and a filter show. No state: the schedule tab holds what it fetched.
class ScheduleRows {
public:
    static constexpr int STATE_PATIENT = 0;
    static constexpr int STATE_BOARDING = 1;
    static inline const QString FILTER_DOCTOR = QStringLiteral("doctor");
    static inline const QString FILTER_ROOM = QStringLiteral("room");
    static inline const QString FILTER_GHOST = QStringLiteral("ghost");
    static inline const QString NO_DOCTOR_PREFERENCE = QStringLiteral("No Doctor Preference");
    static inline const QString NO_ROOM = QStringLiteral("No Room");
    static inline const QString NO_DOCTOR = QStringLiteral("No Doctor");
    static inline const QString NO_INFORMATION = QStringLiteral("No information available");

    // The day text the server reads: "MM/dd/yyyy".
    static QString dayText(const QDate& day);
    // The first and last day texts of the day's month.
    static QPair<QString, QString> monthRange(const QDate& day);
    // "No Doctor"/"No Room" stand for a value that is absent, empty or one white-space char.
    static bool isBlankName(const QVariant& value);
    // Filter entries from a doctor or room answer, saved ticks applied, the end entry last.
    static QVariantList doctorEntries(const QVariant& envelope, const QVariantMap& saved);
    static QVariantList roomEntries(const QVariant& envelope, const QVariantMap& saved);
    // The rows of an answer, completed for the list.
    static QVariantList patientScheduleResultConverter(const QVariant& envelope);
    static QVariantList boardingResultConverter(const QVariant& envelope);
    // The held patient rows with the asked day's rows of an answer added, in start order. Only
    // that day's are taken: a row of another day would be held twice once that day is asked
    // for too.
    static QVariantList withPatientDay(const QVariantList& held, const QVariant& envelope,
                                       const QDate& day);
    // The held stays with those of an answer: one row per appointment id, the newest kept (an
    // id twice in one answer too), in start order.
    static QVariantList withBoardingStays(const QVariantList& held, const QVariant& envelope);
    // One facility entry per facility of `rows`, in name order; a facility already in `held`
    // keeps its tick, a new one arrives ticked.
    static QVariantList facilityEntries(const QVariantList& rows, const QVariantList& held);
    static bool patientAppointmentFilterFunction(const QVariant& row, const QDate& day,
                                                 const QString& filterMode,
                                                 const QVariantList& doctors,
                                                 const QVariantList& rooms,
                                                 const ScheduleConfigurationModel* flags);
    static bool boardingFilterFunction(const QVariant& row, const QDate& day,
                                       const QVariantList& facilities);
};
