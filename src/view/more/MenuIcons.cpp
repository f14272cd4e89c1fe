/*
 * Turns a menu entry's icon value into a pixmap of the asked size. The value is sorted by its
 * stored type: a pixmap is scaled, an icon is rendered, and what remains is read as text, turned
 * into a path and loaded.
 */
#include "view/more/MenuIcons.h"

#include "toolkit/Picture.h"

#include <QHash>
#include <QIcon>

QString MenuIcons::pathOf(const QString& iconName) {
    // Built on the first call and kept for later ones. Keys match exactly, letter case included:
    // "iconChoc" gives ":/icons/calculator.svg", while "iconchoc" would come back unchanged.
    static const QHash<QString, QString> files = {
        {QStringLiteral("iconDashboard"), QStringLiteral("dashboard")},
        {QStringLiteral("iconSchedule"), QStringLiteral("schedule")},
        {QStringLiteral("iconHalverns"), QStringLiteral("halverns")},
        {QStringLiteral("iconVeDuzov"), QStringLiteral("veduzov")},
        {QStringLiteral("iconChat"), QStringLiteral("chat")},
        {QStringLiteral("iconTask"), QStringLiteral("task")},
        {QStringLiteral("iconNote"), QStringLiteral("note")},
        {QStringLiteral("iconSearch"), QStringLiteral("search")},
        {QStringLiteral("iconSetting"), QStringLiteral("setting")},
        {QStringLiteral("iconLink"), QStringLiteral("link")},
        {QStringLiteral("iconChoc"), QStringLiteral("calculator")},
        {QStringLiteral("iconappTools"), QStringLiteral("apptools")},
        {QStringLiteral("iconOnlineAct"), QStringLiteral("onlineactivity")},
    };
    const QString file = files.value(iconName);
    if (!file.isEmpty())
        return QStringLiteral(":/icons/%1.svg").arg(file);
    return iconName;
}

QPixmap MenuIcons::picture(const QVariant& icon, int size) {
    // The stored type is checked as well, because other types, such as QImage, can also convert to
    // a pixmap. A 100 by 50 picture asked for at 32 becomes 32 by 16.
    if (icon.canConvert<QPixmap>() && icon.typeId() == QMetaType::QPixmap)
        return icon.value<QPixmap>().scaled(size, size, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation);
    if (icon.typeId() == QMetaType::QIcon)
        return icon.value<QIcon>().pixmap(size, size);
    const QString name = icon.toString();
    if (name.isEmpty())
        return {};
    return toolkit::Picture::load(pathOf(name), size);
}
