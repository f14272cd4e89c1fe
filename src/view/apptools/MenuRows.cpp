/*
 * Builds the rows of menu screens as records and decides which of them a member may see. A row
 * made by row() carries the permission field that permitted() reads back later. Every permission
 * question goes through one replaceable check shared by the whole process; while that check is
 * empty, UserPermissionWrapper answers instead.
 */
#include "view/apptools/MenuRows.h"

#include "helper/wrapper/UserPermissionWrapper.h"
#include "platform/amf/Record.h"

namespace {
// Built on first use, so the check can be set or asked while other static objects are still being
// constructed.
MenuRows::PermissionCheck& permissionCheck() {
    static MenuRows::PermissionCheck check;
    return check;
}
} // namespace

QVariant MenuRows::row(const QString& label, int id, const QString& permission, int count) {
    Record row;
    row.set(QStringLiteral("label"), label);
    row.set(QStringLiteral("id"), id);
    row.set(QStringLiteral("Count"), count);
    row.set(QStringLiteral("permission"), permission);
    return QVariant::fromValue(row);
}

QVariantList MenuRows::numbered(const QStringList& labels) {
    QVariantList rows;
    for (int id = 0; id < labels.size(); ++id) {
        Record row;
        row.set(QStringLiteral("Label"), labels[id]);
        row.set(QStringLiteral("id"), id);
        rows << QVariant::fromValue(row);
    }
    return rows;
}

// A row whose permission reads as empty is kept without asking; the others are asked one at a
// time.
QVariantList MenuRows::permitted(const QVariantList& rows) {
    QVariantList kept;
    for (const QVariant& row : rows) {
        const QString key = Record::from(row).value(QStringLiteral("permission")).toString();
        if (key.isEmpty() || hasPermission(key))
            kept.append(row);
    }
    return kept;
}

bool MenuRows::hasPermission(const QString& key) {
    if (permissionCheck())
        return permissionCheck()(key);
    return UserPermissionWrapper::getSinglePermission(key);
}

// With a replacement check the keys are asked one by one, and a key listed twice still gives a
// single entry.
QVariantMap MenuRows::permissions(const QStringList& keys) {
    if (!permissionCheck())
        return UserPermissionWrapper::getMultiplePermission(keys);
    QVariantMap held;
    for (const QString& key : keys)
        held.insert(key, permissionCheck()(key));
    return held;
}

void MenuRows::setPermissionCheck(PermissionCheck check) {
    permissionCheck() = std::move(check);
}
