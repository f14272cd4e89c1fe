#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

// The rows of the small menu screens, {label, id, Count, permission}, and the rule that keeps
// a row: it needs no key, or the member holds its key (UserPermissionWrapper; a super user holds
// every key).
// The check can be replaced, for a screen shown before the keys have loaded or in a test.
class MenuRows {
public:
    using PermissionCheck = std::function<bool(const QString& key)>;

    static QVariant row(const QString& label, int id, const QString& permission, int count = 0);
    // The rows whose key the member holds, in their order.
    static QVariantList permitted(const QVariantList& rows);

    static bool hasPermission(const QString& key);
    // An empty check goes back to the member's keys.
    static void setPermissionCheck(PermissionCheck check);
};
