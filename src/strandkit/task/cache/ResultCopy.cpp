/*
 * Copies a result value by walking it from the top. GraphCopier::copy() picks a routine by the
 * value's type, and the routines call copy() again for nested values. Records are tracked by
 * identity during the walk, so a record met twice yields one copy. of() makes a new copier each
 * time, so nothing is remembered from one call to the next.
 */
#include "strandkit/task/cache/ResultCopy.h"

#include <QHash>
#include <QSet>

#include "platform/amf/AmfMixedArray.h"
#include "platform/amf/AmfVector.h"
#include "platform/amf/Record.h"

namespace strandkit {

namespace {
class GraphCopier {
public:
    QVariant copy(const QVariant& value) {
        // The type has to match exactly: a QStringList, for one, is no QVariantList here and is
        // returned as it is.
        const QMetaType type = value.metaType();
        if (type == QMetaType::fromType<Record>())
            return QVariant::fromValue(copyRecord(value.value<Record>()));
        if (type == QMetaType::fromType<QVariantList>())
            return copyList(value.toList());
        if (type == QMetaType::fromType<QVariantMap>())
            return copyMap(value.toMap());
        if (type == QMetaType::fromType<QVariantHash>())
            return copyHash(value.toHash());
        if (type == QMetaType::fromType<AmfMixedArray>()) {
            AmfMixedArray array = value.value<AmfMixedArray>();
            for (auto& entry : array.named)
                entry.second = copy(entry.second);
            array.dense = copyList(array.dense).toList();
            return QVariant::fromValue(array);
        }
        if (type == QMetaType::fromType<AmfVector>()) {
            AmfVector vector = value.value<AmfVector>();
            vector.items = copyList(vector.items).toList();
            return QVariant::fromValue(vector);
        }
        return value;
    }

private:
    Record copyRecord(const Record& original) {
        // When two fields hold one record B, the first copies and closes B and the second gets
        // that same copy. When a record has itself as a field, it is still open at that point, so
        // the field gets a back reference instead of an owning handle.
        if (const auto done = m_records.constFind(original.identity()); done != m_records.cend())
            // A record still being copied holds this one: it is referred back to, not owned.
            return m_open.contains(original.identity()) ? done->backReference() : *done;
        // The shallow copy keeps the alias, key order and member layout; then each field
        // is replaced by its own copy. Filed before the fields, so a cycle finds it.
        Record copy = original.shallowCopy();
        m_records.insert(original.identity(), copy);
        m_open.insert(original.identity());
        const QStringList keys = original.keys();
        // Keys and values are read from the original by the same index, while set() writes to the
        // copy, so the positions hold throughout the loop.
        for (int i = 0; i < int(keys.size()); ++i) {
            const QVariant field = original.valueAt(i);
            if (needsCopy(field))
                copy.set(keys.at(i), this->copy(field));
        }
        // Closed only after its last field: from here on, another holder of this record gets the
        // owning copy.
        m_open.remove(original.identity());
        return copy;
    }
    // The list comes in by value, so the loop detaches it and the caller's list keeps its items.
    // copyMap() and copyHash() rely on the same.
    QVariant copyList(QVariantList list) {
        for (QVariant& item : list)
            if (needsCopy(item))
                item = copy(item);
        return list;
    }
    QVariant copyMap(QVariantMap map) {
        for (auto it = map.begin(); it != map.end(); ++it)
            if (needsCopy(it.value()))
                it.value() = copy(it.value());
        return map;
    }
    QVariant copyHash(QVariantHash hash) {
        for (auto it = hash.begin(); it != hash.end(); ++it)
            if (needsCopy(it.value()))
                it.value() = copy(it.value());
        return hash;
    }
    static bool needsCopy(const QVariant& value) {
        const QMetaType type = value.metaType();
        return type == QMetaType::fromType<Record>() ||
               type == QMetaType::fromType<QVariantList>() ||
               type == QMetaType::fromType<QVariantMap>() ||
               type == QMetaType::fromType<QVariantHash>();
    }

    QHash<const void*, Record> m_records;
    // Identities of the records whose fields are being copied right now: the chain from the
    // outermost record down to the current one.
    QSet<const void*> m_open;
};
} // namespace

QVariant ResultCopy::of(const QVariant& value) {
    GraphCopier copier;
    return copier.copy(value);
}

} // namespace strandkit
