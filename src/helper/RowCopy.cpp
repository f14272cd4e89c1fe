/*
 * Copies a value recursively, rebuilding records, lists and maps so that changes to the copy leave
 * the source row untouched.
 */
#include "helper/RowCopy.h"

#include "platform/amf/Record.h"

namespace {
// Server graphs can be cyclic; beyond this depth a nested value is shared, not copied.
constexpr int kMaxDepth = 64;

QVariant copyAt(const QVariant& value, int depth) {
    // The top value is depth 0, so levels 0 to 64 are copied and level 65 is shared. This is what
    // ends the recursion on a cycle.
    if (depth > kMaxDepth)
        return value;
    if (Record::isRecord(value)) {
        const Record source = value.value<Record>();
        Record copy(source.className());
        for (const QString& key : source.keys())
            copy.set(key, copyAt(source.value(key), depth + 1));
        copy.setSealedCount(source.sealedCount());
        return QVariant::fromValue(copy);
    }
    // Copying the list alone would not be enough, because its record items would still refer to
    // the original objects.
    if (value.metaType().id() == QMetaType::QVariantList) {
        QVariantList list = value.toList();
        for (QVariant& item : list)
            item = copyAt(item, depth + 1);
        return list;
    }
    if (value.metaType().id() == QMetaType::QVariantMap) {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = copyAt(it.value(), depth + 1);
        return map;
    }
    return value;
}
} // namespace

QVariant RowCopy::deep(const QVariant& value) {
    return copyAt(value, 0);
}
