#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

// The rows of the small menu screens, {label, id, Count, permission}, and the permission rule
// that keeps a row: the member must hold the row's key. The permission table of the signed-in
// member is installed as the check at sign-in; without one, only a super user holds keys.
class MenuRows {
public:
    using PermissionCheck = std::function<bool(const QString& key)>;

    static QVariant row(const QString& label, int id, const QString& permission, int count = 0);
    // The rows whose key the member holds, in their order.
    static QVariantList permitted(const QVariantList& rows);

    static bool hasPermission(const QString& key);
    static void setPermissionCheck(PermissionCheck check);
};
