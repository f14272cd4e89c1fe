#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// The rows of the small menu screens, {label, id, Count, permission}, and the rule that keeps
// a row: it needs no key, or the member holds its key (UserPermissionWrapper; a super user holds
// every key).
// The check can be replaced, for a screen shown before the keys have loaded or in a test.
class MenuRows {
public:
    using PermissionCheck = std::function<bool(const QString& key)>;

    static QVariant row(const QString& label, int id, const QString& permission, int count = 0);
    // Entries {Label, id} of a picker or small menu, numbered from 0 in their order.
    static QVariantList numbered(const QStringList& labels);
    // The rows whose key the member holds, in their order.
    static QVariantList permitted(const QVariantList& rows);

    static bool hasPermission(const QString& key);
    // Each key with whether it is held, asked at once (getMultiplePermission) through the
    // same check.
    static QVariantMap permissions(const QStringList& keys);
    // An empty check goes back to the member's keys.
    static void setPermissionCheck(PermissionCheck check);
};
