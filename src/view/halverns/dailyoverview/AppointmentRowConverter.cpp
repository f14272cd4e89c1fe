/*
 * Turns the rows of a server answer into the fields the row widgets show. For each record, shape
 * parses the start and end texts, builds the time text from them and then fills in names that are
 * missing, writing the results back into the record. Building the doctor entries is a separate
 * path, which joins the doctors' answer with a saved selection. The class holds no state, so the
 * calls need no order among themselves.
 */
#include "view/halverns/dailyoverview/AppointmentRowConverter.h"

#include "helper/ShownDate.h"
#include "helper/viewerbase/SavedChoices.h"
#include "platform/amf/Record.h"
#include "vo/schedule/ScheduleFilterEntityVO.h"

#include <QLocale>

namespace {
constexpr qint64 ShortAppointmentMs = 5 * 60 * 1000;

// An empty string that is not null does not count as missing, which the name rules in shape depend
// on.
bool isMissing(const QVariant& value) {
    return !value.isValid() || value.isNull();
}
} // namespace

QDateTime AppointmentRowConverter::parse(const QString& date, const QString& time) {
    // The C locale makes the texts parse alike whatever language the device is set to.
    const QLocale c = QLocale::c();
    const QDate day = c.toDate(date.trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!day.isValid())
        return {};
    // Upper case lets "9:05 am" match the AM/PM formats as "9:05 AM" does.
    const QString clock = time.trimmed().toUpper();
    // The first format that fits wins: "2:30 PM" fits the first, while "14:30" fails both AM/PM
    // formats and is read by "H:mm".
    for (const QString& format : {QStringLiteral("h:mm AP"), QStringLiteral("h:mm:ss AP"),
                                  QStringLiteral("H:mm"), QStringLiteral("H:mm:ss")}) {
        const QTime at = c.toTime(clock, format);
        if (at.isValid())
            return QDateTime(day, at);
    }
    // A valid day with an unreadable or empty time becomes midnight, so the date can still be
    // shown.
    return QDateTime(day, QTime(0, 0));
}

QString AppointmentRowConverter::timeOfDay(const QDateTime& moment) {
    return ShownDate::time(moment);
}

QString AppointmentRowConverter::dateText(const QDateTime& moment) {
    return ShownDate::day(moment);
}

QVariantList AppointmentRowConverter::shape(const QVariantList& rows, TimeText timeText,
                                            bool noPetName) {
    for (const QVariant& value : rows) {
        // A value that is no record is skipped but stays in the returned list.
        if (!Record::isRecord(value))
            continue;
        Record row = Record::from(value);
        const QDateTime start = parse(row.value(QStringLiteral("StartDate")).toString(),
                                      row.value(QStringLiteral("StartTime")).toString());
        const QDateTime end = parse(row.value(QStringLiteral("EndDate")).toString(),
                                    row.value(QStringLiteral("EndTime")).toString());
        row.set(QStringLiteral("StartDateObject"), start);
        row.set(QStringLiteral("EndDateObject"), end);
        QString when;
        if (timeText == TimeText::StartDate) {
            when = dateText(start);
        } else {
            when = timeOfDay(start);
            // The limit itself is excluded: 9:00 to 9:05 is 300000 ms and shows the start alone,
            // 9:00 to 9:30 is 1800000 ms and adds the end. An end before the start gives a
            // negative span and is left out too.
            if (timeText == TimeText::Span && start.isValid() && end.isValid() &&
                start.msecsTo(end) > ShortAppointmentMs)
                when += QStringLiteral(" - ") + timeOfDay(end);
        }
        row.set(QStringLiteral("TheDate"), when);
        if (isMissing(row.value(QStringLiteral("OwnerName"))))
            row.set(QStringLiteral("OwnerName"), QStringLiteral("No Name"));
        const QVariant doctor = row.value(QStringLiteral("DoctorName"));
        // Unlike the owner, the doctor gets a substitute only for an empty text; a missing
        // DoctorName stays missing.
        if (!isMissing(doctor) && doctor.toString().isEmpty())
            row.set(QStringLiteral("DoctorName"), QStringLiteral("No Doctor"));
        if (noPetName && isMissing(row.value(QStringLiteral("PatientName"))))
            row.set(QStringLiteral("PatientName"), QStringLiteral("No Pet"));
        row.set(QStringLiteral("Species"), row.value(QStringLiteral("PatientSpecies")));
    }
    return rows;
}

QVariantList AppointmentRowConverter::doctorEntries(const QVariant& answer,
                                                    const QString& dictionary) {
    const SavedChoices saved(dictionary);
    QVariantList entries;
    for (const QVariant& value : Record::from(answer).value(QStringLiteral("Result")).toList()) {
        const Record doctor = Record::from(value);
        ScheduleFilterEntityVO entry;
        entry.name = doctor.value(QStringLiteral("Description")).toString();
        entry.idDoctor = doctor.value(QStringLiteral("Code")).toInt();
        entry.color = 0;
        entry.visible = true;
        // The saved selection is looked up by name, not by id, so doctors with the same
        // Description share one tick state.
        entry.selected = saved.isSelected(entry.name);
        entries << QVariant::fromValue(entry);
    }
    return entries;
}
