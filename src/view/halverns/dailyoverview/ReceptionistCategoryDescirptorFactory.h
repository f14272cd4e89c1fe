#pragma once

#include <QVariant>
#include <QVariantList>

// The default category descriptors of the daily-overview and appointment-tool lists.
// A descriptor is an untyped record {title, index, days, perPage, visible, type, expand,
// print} with sms or call on the text-message and phone rows. Every call builds new
// records, so a caller may add its display members without touching the next list. The
// table itself lives with the desktop settings (CategoryDescriptorTable), which start from it.
class ReceptionistCategoryDescirptorFactory {
public:
    // The full table of the twelve categories.
    static QVariantList createDefault();
    static QVariantList defaultTask();
    static QVariantList defaultConfirmationTools();
    static QVariantList defaultFollowUp();
    // A deep copy: new lists of new records; no list gives no list.
    static QVariant clone(const QVariant& descriptors);
    static QVariantList clone(const QVariantList& descriptors);
};
