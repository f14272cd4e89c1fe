/*
 * Reads ids and flags out of loosely typed records and hangs flat rows into a tree. Id comparisons
 * go through `idNumber`, so an id sent as text and the same id sent as a number match. The tree
 * builders call `hangRows` with their own rules for a row's parent and its node, and it recurses
 * until no unplaced row fits.
 */
#include "helper/veduzov/FolderNode.h"

#include <cmath>
#include <limits>

double FolderNode::idNumber(const QVariant& value) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (!value.isValid() || value.isNull())
        return nan;
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        // Empty text fails to parse and so gives NaN rather than 0; " 12 " gives 12.
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? number : nan;
    }
    default:
        return nan;
    }
}

QVariant FolderNode::idValue(const QVariant& value) {
    const double number = idNumber(value);
    // The range is checked before the cast, since casting a double that does not fit an int is
    // undefined. 12.0 becomes the integer 12, while 12.5 and NaN stay doubles.
    if (std::isfinite(number) && number == std::floor(number) && std::abs(number) < 2147483648.0)
        return int(number);
    return number;
}

bool FolderNode::sameId(const QVariant& a, const QVariant& b) {
    return idNumber(a) == idNumber(b); // NaN equals nothing
}

bool FolderNode::isNoParent(const QVariant& parent) {
    return !parent.isValid() || parent.isNull();
}

QVariantList FolderNode::children(const Record& node) {
    return node.value(QStringLiteral("children")).toList();
}

void FolderNode::appendChild(Record& node, const Record& child) {
    QVariantList list = children(node);
    list << QVariant::fromValue(child);
    node.set(QStringLiteral("children"), list);
}

bool FolderNode::isSet(const Record& node, const QString& flag) {
    const QVariant value = node.value(flag);
    // The type is tested first so that a number 1 or a text "true" does not count as a set flag.
    return value.metaType().id() == QMetaType::Bool && value.toBool();
}

bool FolderNode::isCleared(const Record& node, const QString& flag) {
    const QVariant value = node.value(flag);
    return value.metaType().id() == QMetaType::Bool && !value.toBool();
}

QList<Record> FolderNode::records(const QVariantList& rows) {
    QList<Record> records;
    for (const QVariant& row : rows)
        records << Record::from(row);
    return records;
}

void FolderNode::hangRows(Record& node, const QString& idField, QList<bool>& placed,
                          const std::function<QVariant(int)>& parentOf,
                          const std::function<Record(int)>& makeNode) {
    const QVariant id = node.value(idField);
    for (int i = 0; i < placed.size(); ++i) {
        if (placed[i] || !sameId(parentOf(i), id))
            continue;
        // Marked before the recursion, so a row that is its own ancestor is not hung again further
        // down.
        placed[i] = true;
        Record child = makeNode(i);
        // The child is appended before its own rows are hung. This relies on copies of a Record
        // sharing their fields: the children set on `child` afterwards must show in the copy that
        // the parent holds.
        appendChild(node, child);
        hangRows(child, idField, placed, parentOf, makeNode);
    }
}
