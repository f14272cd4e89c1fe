#pragma once

#include "platform/amf/Record.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace halverns {

// Reading one health-log entry of the web site as the server sends it: its date and time,
// its info record (the first element of `LogInfo`) and the text the info record copies as.
class HealthLogEntry {
public:
    HealthLogEntry() = delete;

    static inline const QString PENDING = QStringLiteral("Pending");
    static inline const QString REVIEWED = QStringLiteral("Reviewed");

    // `LogDate`, a blank and `LogTime` read as a local date and time; invalid when they do not
    // read as one.
    static QDateTime dateOf(const Record& entry);
    // The entry's date and time as the screens show it; empty for an invalid date.
    static QString dateText(const QDateTime& date);
    // The first element of `LogInfo`, when there is one.
    static std::optional<Record> infoOf(const Record& entry);
    // One line per field of the info record, in its own order: "Name: value\n"; empty
    // without one.
    static QString copyText(const std::optional<Record>& info);
    // A field's value as text: plain values as they read, lists and records in brief.
    static QString valueText(const QVariant& value);
    // The status the status button sends: "Reviewed" for a pending entry, else "Pending".
    static QString toggledStatus(const QVariant& status);
    // Thumbnails load only from absolute web addresses.
    static bool isWebAddress(const QString& address);
};

} // namespace halverns
