/*
 * Turns answer envelopes into schedule rows with common fields, builds the filter entries for them
 * and decides which rows a day shows. The converters add Source, StartDate, EndDate and the
 * display texts; withPatientDay and withBoardingStays join converted rows to those already held
 * and sort them by start. The entry builders make tickable entries, and the two filter functions
 * match rows to them by name. Rows therefore have to pass a converter before they are sorted or
 * filtered.
 */
#include "view/schedule/ScheduleRows.h"

#include "helper/DateUtils.h"
#include "helper/converter/ConverterRows.h"
#include "model/ScheduleConfigurationModel.h"
#include "platform/amf/Record.h"
#include "vo/schedule/ScheduleFilterEntityVO.h"

#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {
// An envelope without a Result gives an empty list, so the callers' loops do not run.
QVariantList rowsOf(const QVariant& envelope) {
    return Record::from(envelope).value(QStringLiteral("Result")).toList();
}

bool isAbsent(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

// Reads the field the converters set; a row without it gives an invalid time.
QDateTime startOf(const QVariant& row) {
    return Record::from(row).value(QStringLiteral("StartDate")).toDateTime();
}

// Start times as instants, read once per row: comparing local times converts both each time.
// A row without a valid start goes first, as QDateTime orders an invalid time.
// A literal's text in a block of its own, which a record holds as it holds a decoded text (a
// literal it would box, once per row).
QString heldText(const QString& literal) {
    return QString(literal.constData(), literal.size());
}

// The fields the patient converter adds to a row.
constexpr int kFieldsAdded = 9;

// The times the rows of one answer start and end at, worked out once per start text and
// duration: a day's rows share a few dozen of them, and each text is then held once.
class ScheduleTimes {
public:
    struct Times {
        QString startText;
        QDateTime start;
        QDateTime end;
        QString endText;
    };
    // Parses each distinct start text once and works out the end once per text and duration. The
    // reference points into m_times and holds only until the next call, as an insertion can move
    // the entries of a QHash.
    const Times& of(const QString& startText, qint64 durationSeconds) {
        auto found = m_starts.find(startText);
        if (found == m_starts.end())
            found = m_starts.insert(startText, DateUtils::toDate(startText));
        // Stays valid through the insertion below, which touches m_times and not m_starts.
        const QDateTime& start = found.value();
        Times& times = m_times[{found.key(), durationSeconds}];
        // A null startText marks an entry that operator[] has just created. The text the patient
        // converter passes holds at least the blank between date and time, so a filled entry is
        // not null.
        if (times.startText.isNull()) {
            times.startText = heldText(found.key());
            times.start = start;
            // 9:00 AM with 1800 seconds ends at 9:30 AM. A start that could not be parsed gives an
            // invalid end and an empty end text.
            times.end = start.addSecs(durationSeconds);
            // The locale is fixed to English so that month, day and AM or PM do not follow the
            // device's language.
            times.endText =
                heldText(QLocale(QLocale::English)
                             .toString(times.end, QStringLiteral("MM/dd/yyyy h:mm AP")));
        }
        return times;
    }

private:
    QHash<QString, QDateTime> m_starts;
    QHash<QPair<QString, qint64>, Times> m_times;
};

// The sort is stable: rows with equal starts keep their order, so held rows stay ahead of those
// appended after them.
void sortByStart(QVariantList& rows) {
    ConverterRows::stableSortByKey(
        rows, [](const QVariant& row) { return ConverterRows::instantKey(startOf(row)); });
}

ScheduleFilterEntityVO entryNamed(const QString& name, bool selected) {
    ScheduleFilterEntityVO entry;
    entry.name = name;
    entry.selected = selected;
    entry.visible = true;
    entry.color = 0;
    return entry;
}

// A name that was never saved counts as ticked, so a new doctor or room is shown until someone
// unticks it.
bool savedTick(const QVariantMap& saved, const QString& name) {
    return !saved.contains(name) || saved.value(name).toBool();
}

// The status flag that hides a row of this AppointFlag, or none.
bool statusShown(const QString& flag, const ScheduleConfigurationModel* flags) {
    // Without a configuration no status hides a row.
    if (!flags)
        return true;
    if (flag == QLatin1String("1"))
        return flags->showKeptApt();
    if (flag == QLatin1String("2"))
        return flags->showCanceledApt();
    if (flag == QLatin1String("3"))
        return flags->showNoShowApt();
    if (flag == QLatin1String("4"))
        return flags->showRescheduledApt();
    if (flag == QLatin1String("5"))
        return flags->showLateApt();
    // Flags outside "1" to "5", the empty one included, have no switch and are shown.
    return true;
}
} // namespace

QString ScheduleRows::dayText(const QDate& day) {
    return day.toString(QStringLiteral("MM/dd/yyyy"));
}

QPair<QString, QString> ScheduleRows::monthRange(const QDate& day) {
    const QDate first(day.year(), day.month(), 1);
    // The day before the next month's first is the last day, whatever the month's length: in a
    // leap year's February, March 1 less one day is February 29.
    return {dayText(first), dayText(first.addMonths(1).addDays(-1))};
}

// Absent, empty or exactly one whitespace character counts as blank. A single space is blank,
// while two spaces pass as a name.
bool ScheduleRows::isBlankName(const QVariant& value) {
    if (isAbsent(value))
        return true;
    const QString text = value.toString();
    if (text.isEmpty())
        return true;
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n') || c == QLatin1Char('\f');
}

// Entries follow the answer's order, ticked from the saved map by name; the one for no doctor
// comes last.
QVariantList ScheduleRows::doctorEntries(const QVariant& envelope, const QVariantMap& saved) {
    QVariantList entries;
    for (const QVariant& value : rowsOf(envelope)) {
        const Record doctor = Record::from(value);
        const QString name = doctor.value(QStringLiteral("Description")).toString();
        ScheduleFilterEntityVO entry = entryNamed(name, savedTick(saved, name));
        entry.idDoctor = doctor.value(QStringLiteral("Code")).toInt();
        entries << QVariant::fromValue(entry);
    }
    // The end entry starts ticked at every load, whatever is saved under its name.
    entries << QVariant::fromValue(entryNamed(NO_DOCTOR_PREFERENCE, true));
    return entries;
}

QVariantList ScheduleRows::roomEntries(const QVariant& envelope, const QVariantMap& saved) {
    QVariantList entries;
    for (const QVariant& value : rowsOf(envelope)) {
        const Record room = Record::from(value);
        const QString name = room.value(QStringLiteral("Description")).toString();
        ScheduleFilterEntityVO entry = entryNamed(name, savedTick(saved, name));
        entry.roomCode = room.value(QStringLiteral("Code")).toString();
        entries << QVariant::fromValue(entry);
    }
    // Rows without a room carry NO_ROOM as their RoomAlias, so this entry matches them by name. It
    // too starts ticked, whatever is saved.
    entries << QVariant::fromValue(entryNamed(NO_ROOM, true));
    return entries;
}

// Fields are set on copies, so the envelope's own records stay as they came. The answer's order is
// kept; sorting is left to withPatientDay.
QVariantList ScheduleRows::patientScheduleResultConverter(const QVariant& envelope) {
    const QVariantList answered = rowsOf(envelope);
    QVariantList rows;
    rows.reserve(answered.size());
    ScheduleTimes times;
    // Made once and shared by the rows of every call.
    static const QString noInformation = heldText(NO_INFORMATION);
    static const QString noDoctor = heldText(NO_DOCTOR);
    static const QString noRoom = heldText(NO_ROOM);
    for (const QVariant& value : answered) {
        // A copy with room for the fields it gains, so that it grows in its own block.
        Record row = Record::from(value).shallowCopy(kFieldsAdded);
        const QVariant duration = row.value(QStringLiteral("Duration"));
        // kFieldsAdded counts the nine fields from Source to AppointNote and takes Doctor and
        // RoomAlias as already there; setting one more field here calls for a higher count.
        row.set(QStringLiteral("Source"), STATE_PATIENT);
        row.set(QStringLiteral("AppointDuration"), duration);
        row.set(QStringLiteral("ClientFullname"), row.value(QStringLiteral("Client")));
        row.set(QStringLiteral("AnimalName"), row.value(QStringLiteral("Animal")));
        // The duration is taken as minutes: 30 becomes 1800 seconds, and a missing one becomes 0,
        // which puts the end at the start. The reference is used up before the next row calls
        // times.of again.
        const ScheduleTimes::Times& at =
            times.of(row.value(QStringLiteral("Date")).toString() + QLatin1Char(' ') +
                         row.value(QStringLiteral("Time")).toString(),
                     qint64(duration.toDouble() * 60));
        row.set(QStringLiteral("StartTimeString"), at.startText);
        row.set(QStringLiteral("StartDate"), at.start);
        row.set(QStringLiteral("EndDate"), at.end);
        row.set(QStringLiteral("EndTimeString"), at.endText);
        // A block-off carries its text in Reason, other appointments in Note.
        const QVariant note = row.value(QStringLiteral("IsBlockOff")).toBool()
                                  ? row.value(QStringLiteral("Reason"))
                                  : row.value(QStringLiteral("Note"));
        // Only an absent note gets the placeholder; an empty one stays empty.
        row.set(QStringLiteral("AppointNote"), isAbsent(note) ? QVariant(noInformation) : note);
        // Fixed names replace blank ones, so that the filters and the list line can compare with
        // NO_DOCTOR and NO_ROOM and need not test for blanks again.
        if (isBlankName(row.value(QStringLiteral("Doctor"))))
            row.set(QStringLiteral("Doctor"), noDoctor);
        if (isBlankName(row.value(QStringLiteral("RoomAlias"))))
            row.set(QStringLiteral("RoomAlias"), noRoom);
        rows.append(QVariant::fromValue(row));
    }
    return rows;
}

QVariantList ScheduleRows::boardingResultConverter(const QVariant& envelope) {
    QVariantList rows = ConverterRows::sortedByText(rowsOf(envelope), QStringLiteral("Facility"));
    for (const QVariant& value : std::as_const(rows)) {
        // Record::from gives a handle on the record held in rows, so the fields set below reach
        // the list that is returned.
        Record row = Record::from(value);
        // Both texts are read before anything is set, because EndDate changes from a text to a
        // date and time below.
        const QVariant startText = row.value(QStringLiteral("Date"));
        const QVariant endText = row.value(QStringLiteral("EndDate"));
        row.set(QStringLiteral("Source"), STATE_BOARDING);
        row.set(QStringLiteral("StartTimeString"), startText);
        row.set(QStringLiteral("EndTimeString"), endText);
        row.set(QStringLiteral("StartDate"), DateUtils::toDate(startText));
        row.set(QStringLiteral("EndDate"), DateUtils::toDate(endText));
        // Client "Smith" with animal "Rex" gives "Smith [Rex]".
        row.set(QStringLiteral("AppointNote"),
                row.value(QStringLiteral("Client")).toString() + QStringLiteral(" [") +
                    row.value(QStringLiteral("Animal")).toString() + QLatin1Char(']'));
    }
    return rows;
}

// Of the answer only rows starting on the given day are added. Held rows are not compared with the
// new ones, so held must not already contain that day's rows, or they appear twice.
QVariantList ScheduleRows::withPatientDay(const QVariantList& held, const QVariant& envelope,
                                          const QDate& day) {
    QVariantList rows = held;
    for (const QVariant& row : patientScheduleResultConverter(envelope))
        if (startOf(row).date() == day)
            rows << row;
    sortByStart(rows);
    return rows;
}

// The newer answer wins by AppointmentId: held 1 and 2 with arrived 2 and 3 keeps the held 1 and
// takes 2 and 3 from the answer.
QVariantList ScheduleRows::withBoardingStays(const QVariantList& held, const QVariant& envelope) {
    const QVariantList arrived = boardingResultConverter(envelope);
    QVariantList merged;
    QSet<QString> ids;
    for (const QVariant& row : arrived)
        ids.insert(Record::from(row).value(QStringLiteral("AppointmentId")).toString());
    for (const QVariant& row : held)
        if (!ids.contains(Record::from(row).value(QStringLiteral("AppointmentId")).toString()))
            merged << row;
    QSet<QString> seen;
    // Reading backwards keeps the last of several arrivals with one id. The stable sort then
    // leaves arrivals with equal starts in this reversed order.
    for (auto it = arrived.crbegin(); it != arrived.crend(); ++it) {
        const QString id = Record::from(*it).value(QStringLiteral("AppointmentId")).toString();
        if (!seen.contains(id)) {
            seen.insert(id);
            merged << *it;
        }
    }
    sortByStart(merged);
    return merged;
}

// Gives one entry per facility found in rows, in name order because QMap sorts its keys. Rows for
// A and B with held entries B (unticked) and C give A ticked and B unticked; C is dropped along
// with its tick.
QVariantList ScheduleRows::facilityEntries(const QVariantList& rows, const QVariantList& held) {
    QMap<QString, bool> ticks;
    for (const QVariant& value : rows)
        ticks.insert(Record::from(value).value(QStringLiteral("Facility")).toString(), true);
    for (const QVariant& value : held) {
        const auto entry = value.value<ScheduleFilterEntityVO>();
        // Without this test a held facility that has no row any more would come back.
        if (ticks.contains(entry.name))
            ticks.insert(entry.name, entry.selected);
    }
    QVariantList entries;
    for (auto it = ticks.cbegin(); it != ticks.cend(); ++it)
        entries << QVariant::fromValue(entryNamed(it.key(), it.value()));
    return entries;
}

// Tests the day, then the status, then the doctor or room. A filterMode that is neither of these
// two leaves it at day and status. Only the start counts for the day, so an appointment running
// past midnight belongs to the day it began.
bool ScheduleRows::patientAppointmentFilterFunction(const QVariant& value, const QDate& day,
                                                    const QString& filterMode,
                                                    const QVariantList& doctors,
                                                    const QVariantList& rooms,
                                                    const ScheduleConfigurationModel* flags) {
    const Record row = Record::from(value);
    if (row.value(QStringLiteral("StartDate")).toDateTime().date() != day)
        return false;
    if (!statusShown(row.value(QStringLiteral("AppointFlag")).toString(), flags))
        return false;
    if (filterMode == FILTER_DOCTOR) {
        const QString doctor = row.value(QStringLiteral("Doctor")).toString();
        // The first entry of that name decides.
        for (const QVariant& entry : doctors) {
            const auto doc = entry.value<ScheduleFilterEntityVO>();
            if (doc.name == doctor)
                return doc.selected;
        }
        // Rows say NO_DOCTOR where the entry is called NO_DOCTOR_PREFERENCE, so the search by name
        // cannot join them and a second one is needed.
        if (doctor == NO_DOCTOR) {
            for (const QVariant& entry : doctors) {
                const auto doc = entry.value<ScheduleFilterEntityVO>();
                if (doc.name == NO_DOCTOR_PREFERENCE)
                    return doc.selected;
            }
        }
        // A doctor without an entry is not hidden.
        return true;
    }
    if (filterMode == FILTER_ROOM) {
        const QString room = row.value(QStringLiteral("RoomAlias")).toString();
        // Searched from the end, so the last of several entries with one name decides. A room
        // without an entry falls through and is shown.
        for (auto it = rooms.crbegin(); it != rooms.crend(); ++it) {
            const auto entry = it->value<ScheduleFilterEntityVO>();
            if (entry.name == room)
                return entry.selected;
        }
    }
    return true;
}

bool ScheduleRows::boardingFilterFunction(const QVariant& value, const QDate& day,
                                          const QVariantList& facilities) {
    const Record row = Record::from(value);
    const QString facility = row.value(QStringLiteral("Facility")).toString();
    // A facility without an entry counts as unticked, whereas an unlisted doctor or room is shown.
    // The entries therefore have to cover the facilities of the rows, as facilityEntries makes
    // them.
    bool ticked = false;
    for (const QVariant& entry : facilities) {
        const auto item = entry.value<ScheduleFilterEntityVO>();
        if (item.name == facility) {
            ticked = item.selected;
            break;
        }
    }
    if (!ticked)
        return false;
    // A stay is shown on the days whose first moment it covers, both ends included: from Monday 3
    // PM to Wednesday 10 AM it passes for Tuesday and Wednesday.
    const QDateTime midnight(day, QTime(0, 0));
    return row.value(QStringLiteral("StartDate")).toDateTime() <= midnight &&
           midnight <= row.value(QStringLiteral("EndDate")).toDateTime();
}
