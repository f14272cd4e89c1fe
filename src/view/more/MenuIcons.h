#pragma once

#include <QPixmap>
#include <QString>
#include <QVariant>

// The pictures of the main-menu entries: the icon names of the menu table ("iconDashboard",
// ...) mapped to the application's icon files, drawn at the size asked for.
class MenuIcons {
public:
    // The resource path of an icon name, or the value itself when it is a path already.
    static QString pathOf(const QString& iconName);
    static QPixmap picture(const QVariant& icon, int size);
};
