#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariantList>

#include "platform/amf/Record.h"

// An array with named entries (the associative part) beside its dense part. Arrays with
// only a dense part decode to QVariantList instead.
struct AmfMixedArray {
    QList<QPair<QString, QVariant>> named;
    QVariantList dense;

    // The named entries as an anonymous record, in order (the dense part is left out).
    Record toRecord() const {
        Record record;
        for (const auto& entry : named)
            record.set(entry.first, entry.second);
        return record;
    }

    bool operator==(const AmfMixedArray& other) const {
        return named == other.named && dense == other.dense;
    }
};

Q_DECLARE_METATYPE(AmfMixedArray)
