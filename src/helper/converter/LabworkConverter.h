#pragma once

#include <QVariant>
#include <QVariantList>

class Record;

// Shapes lab parameter results and the lists of lab tests and radiology studies not yet
// matched to a patient.
class LabworkConverter {
public:
    LabworkConverter() = delete;

    // The parameter results of one test (envelope or list): pending rows dropped, ranges
    // repaired, low/normal/high flags set, sorted by Order. Returns the list of rows.
    static QVariantList GetParamResultByTestAndPet(const QVariant& result);
    // A range written into one field ("3.5-7.2") becomes MinimumValue and MaximumValue.
    static void repairLabResultValue(Record row);
    // Group rows get Status and selected; a group of one is replaced by its item. Null for
    // null; an envelope keeps its shape with Result changed.
    static QVariant generateUnAssociatedLab(const QVariant& result);
    static QVariant generateUnassociatedRadiology(const QVariant& result);

private:
    static QVariant generateUnassociated(const QVariant& result, const QString& itemsField);
};
