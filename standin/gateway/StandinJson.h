#pragma once

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonValue>
#include <QVariant>

// Sample data in JSON, turned into the values the gateway encodes:
//   null, true/false, "text"        -> null, bool, QString
//   integers (no point, no exponent) -> int (qint64 beyond 32 bits); other numbers -> double
//                                      (read with standinJsonParse, which keeps "30.0" a double)
//   [ ... ]                         -> QVariantList
//   { ... }                         -> anonymous Record (JSON keys come sorted)
//   {"$class": "alias", ...fields}  -> Record typed with the alias
//   {"$order": ["b", "a"], ...}     -> those fields first, in that order (with or without $class)
//   {"$date": "2026-01-01T10:00:00Z"} or {"$date": 1767261600000} -> QDateTime (UTC)
//   {"$bytes": "base64"}            -> QByteArray
//   {"$double": 90}                 -> double, for a whole number the server sends as a double
//   {"$collection": [ ... ]}        -> AmfArrayCollection (a list wrapped as Flex collection)
//   {"$blob": value}                -> the settings-blob text of the value (Base64 of its
//                                      AMF 3 encoding), as the desktop settings travel
// Dates relative to the day the stand-in runs, so sample days are always current:
//   {"$today": 2}                   -> QDateTime (UTC) of local midnight two days from today
//   {"$today": {"days": -1, "hours": 9, "minutes": 30}}   -> yesterday 09:30 local time
//   {"$today": {"days": 0, "hours": 14, "format": "MM/dd/yyyy hh:mm AP"}}
//                                   -> that moment as text ("12/27/2026 02:00 PM"), C locale
//   {"$now": {"hours": -3, ...}}    -> like "$today", counted from the current minute
// Addresses of what the stand-in itself serves (pictures), whatever port it listens on:
//   {"$served": "/avatar/photos/1.png"} -> "http://127.0.0.1:PORT/avatar/photos/1.png"
QVariant standinJsonToVariant(const QJsonValue& value);

// Parses sample JSON keeping what its text says about numbers: QJsonDocument stores "30.0"
// as the integer 30, so a whole number written with a point or an exponent is read as
// {"$double": 30}. Everything else is what QJsonDocument::fromJson gives.
QJsonValue standinJsonParse(const QByteArray& text, QJsonParseError* error = nullptr);

// The moment "$today", "$now" and the calendar answers count from: the clock, or the moment a
// test fixes so that two looks at one screen see the same sample times. An invalid moment
// lets the clock run again.
QDateTime standinNow();
void setStandinNow(const QDateTime& moment);

// The base address that "$served" paths go under: the last stand-in that started.
void setStandinServedAddress(const QString& baseAddress);

// The same JSON with its "$today" and "$now" markers written out as texts (ISO 8601 in UTC
// without a format) and "$double" as its number, for the answers that travel as text: SOAP
// and plain files.
QJsonValue standinJsonDatesAsText(const QJsonValue& value);
