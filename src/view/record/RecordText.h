#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

class Record;

// The texts the record screens and their rows make from server records, written once.
class RecordText {
public:
    // "{Title} {First} {Last}" (no title when blank), trimmed at both ends.
    static QString clientName(const Record& client);
    // "{City} {State} {Zip}", trimmed at both ends.
    static QString cityLine(const Record& client);
    // The first "years" becomes "y", then the first "months" "m", then the first "year" "y".
    static QString shortenAge(const QString& age);
    // The weight in pounds in the hospital's unit, with that unit as the setting writes it.
    // Without a known unit the weight shows as recorded, in pounds; without a weight, "".
    static QString weightText(const QVariant& pounds);
    // The hospital's weight-unit setting as text ("" when there is none).
    static QString weightUnit();
    // A number as the record screens show it: at most two decimals, no trailing zeros.
    static QString formatNumber(double value);
    // A server date text "YYYY-MM-DDThh:mm:ss" as "MM/DD/YYYY", parts as written.
    static QString onCHangeDate(const QString& serverDate);
    // A server date (a date, or a text beginning "YYYY-MM-DD") as "MM/DD/YYYY"; another
    // text as it stands.
    static QString dateText(const QVariant& date);
    // A server date as a moment: a date as it is, a text "YYYY-MM-DD[ hh:mm[:ss]]" or
    // "MM/DD/YYYY[ ...]" in local time; invalid when it is neither.
    static QDateTime moment(const QVariant& date);
    // A text field of a record; "" when it is missing or null.
    static QString field(const Record& record, const QString& name);
    // A text field of a record as a one-line label shows it (DisplayText).
    static QString shown(const Record& record, const QString& name);
    // "{OwnerName} - {Name}" of a patient record, as shown; a blank part is left out with
    // its dash.
    static QString ownerAndPatient(const Record& pet);
};
