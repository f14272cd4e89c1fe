/*
 * Reads and changes filter-list entries that come in two shapes, a ScheduleFilterEntityVO value or
 * a record. Each accessor tests for the value type first and treats anything else as a record.
 * Changes go into a copy that is returned, so the entry passed in keeps its state.
 */
#include "helper/viewerbase/FilterEntries.h"

#include "helper/RowCopy.h"
#include "platform/amf/Record.h"
#include "vo/schedule/ScheduleFilterEntityVO.h"

#include <QMetaProperty>

namespace {
bool isVo(const QVariant& entry) {
    return entry.metaType() == QMetaType::fromType<ScheduleFilterEntityVO>();
}

QVariant valueOf(const QVariant& entry, const QString& field) {
    if (!isVo(entry))
        return Record::from(entry).value(field);
    // The field name is looked up among the type's declared properties; an unknown one gives an
    // invalid variant, which selectedValues() leaves out.
    const QMetaObject& meta = ScheduleFilterEntityVO::staticMetaObject;
    const int index = meta.indexOfProperty(field.toLatin1().constData());
    if (index < 0)
        return {};
    const auto vo = entry.value<ScheduleFilterEntityVO>();
    return meta.property(index).readOnGadget(&vo);
}
} // namespace

QString FilterEntries::name(const QVariant& entry) {
    if (isVo(entry))
        return entry.value<ScheduleFilterEntityVO>().name;
    return Record::from(entry).value(QStringLiteral("name")).toString();
}

bool FilterEntries::isSelected(const QVariant& entry) {
    if (isVo(entry))
        return entry.value<ScheduleFilterEntityVO>().selected;
    return Record::from(entry).value(QStringLiteral("selected")).toBool();
}

QVariant FilterEntries::withSelected(const QVariant& entry, bool selected) {
    if (isVo(entry)) {
        auto vo = entry.value<ScheduleFilterEntityVO>();
        vo.selected = selected;
        return QVariant::fromValue(vo);
    }
    // Setting through the temporary Record below changes what `copy` refers to, so without the
    // deep copy the caller's entry would change too.
    const QVariant copy = RowCopy::deep(entry);
    Record::from(copy).set(QStringLiteral("selected"), selected);
    return copy;
}

QVariantList FilterEntries::copies(const QVariantList& entries) {
    QVariantList copied;
    for (const QVariant& entry : entries)
        copied << RowCopy::deep(entry);
    return copied;
}

QVariantList FilterEntries::selectedValues(const QVariantList& entries, const QString& field) {
    QVariantList values;
    for (const QVariant& entry : entries) {
        if (!isSelected(entry))
            continue;
        const QVariant value = valueOf(entry, field);
        if (value.isValid() && !value.isNull() && value.toDouble() != 0)
            values << value;
    }
    return values;
}
