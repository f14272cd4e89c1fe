/*
 * Flags lab values against their limits and gives groups of unmatched tests or studies a common
 * status. Parameter rows are filtered, repaired, compared and then sorted, and the repair has to
 * come first because the comparison reads the limits it writes. Groups go through one shared
 * routine that differs just in the field holding the items. Changes are made through Record
 * handles, while the original entries are what the lists carry on.
 */
#include "helper/converter/LabworkConverter.h"

#include "helper/converter/ConverterRows.h"
#include "platform/amf/Record.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QString kPending = QStringLiteral("Pending");
const QString kUnArchived = QStringLiteral("UnArchived");

bool isNumber(double value) {
    return !std::isnan(value);
}

// Reads a field as text without a needless fraction; a missing field reads as empty.
QString fieldText(const Record& row, const QString& field) {
    const QVariant value = row.value(field);
    if (!value.isValid() || value.isNull())
        return {};
    return ConverterRows::text(value);
}

// Writes all three flag fields each time, so a flag from an earlier run cannot linger beside the
// new one. An empty flag with an empty value clears the lot.
void setFlags(Record& row, const QString& flag, const QString& value) {
    row.set(QStringLiteral("stat"), value);
    for (const QString& name :
         {QStringLiteral("statL"), QStringLiteral("statN"), QStringLiteral("statH")})
        row.set(name, name == flag ? value : QString());
}

} // namespace

// The row is passed by value, yet the caller sees the changes because it relies on Record being a
// handle.
void LabworkConverter::repairLabResultValue(Record row) {
    static const QRegularExpression range(
        QStringLiteral("^(\\d+(?:\\.\\d+)?)-(\\d+(?:\\.\\d+)?)$"));
    static const QRegularExpression whiteSpace(QStringLiteral("\\s"));
    for (const QString& field :
         {QStringLiteral("MaximumValue"), QStringLiteral("MinimumValue"), QStringLiteral("Unit")}) {
        // Removing white space first lets "3.5 - 7.2" match and give 3.5 and 7.2. The pattern is
        // anchored and takes unsigned numbers, so "<5" or "-1-5" is left alone.
        const QString compact = fieldText(row, field).remove(whiteSpace);
        const auto match = range.match(compact);
        if (!match.hasMatch())
            continue;
        // Overwriting both limits also ends the repair for them: with "3.5-7.2" in MaximumValue,
        // MinimumValue is already "3.5" when its turn comes and no longer matches. Unit is read
        // last, so a range there wins over one found earlier.
        row.set(QStringLiteral("MinimumValue"), match.captured(1));
        row.set(QStringLiteral("MaximumValue"), match.captured(2));
        if (field == QLatin1String("Unit"))
            row.set(QStringLiteral("Unit"), QString());
    }
}

QVariantList LabworkConverter::GetParamResultByTestAndPet(const QVariant& result) {
    QVariantList kept;
    for (const QVariant& entry : ConverterRows::rows(result)) {
        if (!Record::isRecord(entry))
            continue;
        Record row = Record::from(entry);
        // The match is exact and case-sensitive, and either field is enough to drop the row.
        if (fieldText(row, QStringLiteral("ExactValue")) == kPending ||
            fieldText(row, QStringLiteral("TextValue")) == kPending)
            continue;
        repairLabResultValue(row);
        // Must run before the value is read as a number, or a result held just in TextValue would
        // count as 0.
        if (ConverterRows::isEmpty(row.value(QStringLiteral("Value"))) &&
            !ConverterRows::isEmpty(row.value(QStringLiteral("TextValue"))))
            row.set(QStringLiteral("Value"), row.value(QStringLiteral("TextValue")));

        const double value = ConverterRows::number(row.value(QStringLiteral("Value")));
        const double low = ConverterRows::number(row.value(QStringLiteral("MinimumValue")));
        const double high = ConverterRows::number(row.value(QStringLiteral("MaximumValue")));
        // Both limits belong to the normal range: for 3.5 to 7.2, a value of 7.2 is normal and 7.3
        // is high. A value that is no number matches no branch here.
        if (value < low)
            setFlags(row, QStringLiteral("statL"), QStringLiteral("low"));
        else if (low <= value && value <= high)
            setFlags(row, QStringLiteral("statN"), QStringLiteral("normal"));
        else if (value > high)
            setFlags(row, QStringLiteral("statH"), QStringLiteral("high"));

        // Without limits both bounds were read as 0, so a value of 5 has just been flagged high;
        // this takes the flag away again.
        if (fieldText(row, QStringLiteral("MinimumValue")).isEmpty() &&
            fieldText(row, QStringLiteral("MaximumValue")).isEmpty()) {
            setFlags(row, QString(), QString());
            // A text result such as "negative" is shown as a dash and its wording moves to
            // Comment. An empty Value reads as 0 and does not come here.
            if (!isNumber(value)) {
                row.set(QStringLiteral("Value"), QStringLiteral("-"));
                row.set(QStringLiteral("ExactValue"), QStringLiteral("-"));
                row.set(QStringLiteral("Comment"), row.value(QStringLiteral("TextValue")));
            }
        }
        if (fieldText(row, QStringLiteral("Name")).toLower() == QLatin1String("comment")) {
            row.set(QStringLiteral("Comment"), row.value(QStringLiteral("TextValue")));
            row.set(QStringLiteral("ExactValue"), QStringLiteral("-"));
        }
        kept.append(entry);
    }
    return ConverterRows::sortedByNumber(kept, QStringLiteral("Order"));
}

QVariant LabworkConverter::generateUnassociated(const QVariant& result, const QString& itemsField) {
    if (!result.isValid() || result.isNull())
        return QVariant();
    QVariantList rows = ConverterRows::rows(result);
    for (QVariant& entry : rows) {
        if (!Record::isRecord(entry))
            continue;
        Record group = Record::from(entry);
        // An item that took its one-item group's place earlier is no group: it keeps its own
        // status when the list is shaped again.
        if (!group.contains(itemsField) && group.contains(QStringLiteral("selected")))
            continue;
        // A missing item list reads as empty, and the group then ends up UnArchived.
        const QVariantList items = group.value(itemsField).toList();
        int archived = 0;
        for (const QVariant& item : items) {
            Record itemRow = Record::from(item);
            itemRow.set(QStringLiteral("selected"), false);
            // Any status other than the exact text "UnArchived" counts as archived, an empty one
            // included.
            if (itemRow.value(QStringLiteral("Status")).toString() != kUnArchived)
                ++archived;
        }
        // The empty test is needed because 0 == 0 would otherwise mark a group without items as
        // archived.
        const bool allArchived = !items.isEmpty() && archived == items.size();
        group.set(QStringLiteral("Status"), allArchived ? QStringLiteral("Archived") : kUnArchived);
        group.set(QStringLiteral("selected"), false);
        // The item moves up with its own Status and the selected value set above; the status
        // worked out for the group is dropped with the group.
        if (items.size() == 1)
            entry = items.first();
    }
    if (ConverterRows::isEnvelope(result)) {
        // Replaced entries exist just in the local list, so it has to be stored back into the
        // envelope.
        Record(Record::from(result)).set(QStringLiteral("Result"), rows);
        return result;
    }
    return rows;
}

QVariant LabworkConverter::generateUnAssociatedLab(const QVariant& result) {
    return generateUnassociated(result, QStringLiteral("Test"));
}

QVariant LabworkConverter::generateUnassociatedRadiology(const QVariant& result) {
    return generateUnassociated(result, QStringLiteral("Studies"));
}
