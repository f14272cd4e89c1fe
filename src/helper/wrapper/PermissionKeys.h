#pragma once

#include <QObject>

// Tells screens that the member's permission keys were loaded anew (sign-in, hospital
// switch), so that a menu already shown can filter its rows by the new keys.
class PermissionKeys : public QObject {
    Q_OBJECT

public:
    static PermissionKeys* instance();

signals:
    void loaded();

private:
    PermissionKeys() = default;
};
