#include "view/apptools/MenuRows.h"

#include "helper/wrapper/UserPermissionWrapper.h"
#include "platform/amf/Record.h"

namespace {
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

void MenuRows::setPermissionCheck(PermissionCheck check) {
    permissionCheck() = std::move(check);
}
