/*
 * Finds the QObject pointers among the values of a list or map and hands each to
 * ModelValues::adopt, so the holder owns them; other values are passed over.
 */
#include "model/ModelValues.h"

namespace {
void adoptValue(QObject* holder, const QVariant& value) {
    // The metatype flag marks pointers to QObject and its subclasses, so plain values never reach
    // the pointer conversion.
    if (value.metaType().flags() & QMetaType::PointerToQObject)
        ModelValues::adopt(holder, value.value<QObject*>());
}
} // namespace

void ModelValues::adoptAll(QObject* holder, const QVariantList& values) {
    for (const QVariant& value : values)
        adoptValue(holder, value);
}

void ModelValues::adoptAll(QObject* holder, const QVariantMap& values) {
    for (const QVariant& value : values)
        adoptValue(holder, value);
}
