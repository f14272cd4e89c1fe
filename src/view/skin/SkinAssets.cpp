#include "view/skin/SkinAssets.h"

#include "toolkit/Skin.h"
#include "toolkit/StyleSheet.h"
#include "view/skin/SwitcherSkin.h"

#include <QApplication>
#include <QString>

static void loadSkinResources() {
    Q_INIT_RESOURCE(skins);
}

void SkinAssets::load() {
    static bool loaded = false;
    if (!loaded) {
        loadSkinResources(); // the resources live in a static library: register them by hand
        loaded = true;
    }
}

void SkinAssets::install(QApplication* application) {
    load();
    toolkit::StyleSheet::apply(application, QStringLiteral(":/skins/teluma.qss"));
    toolkit::Skin::setDefault(QStringLiteral("ToggleSwitch"), [] { return new SwitcherSkin; });
}

QString SkinAssets::path(const char* name) {
    load();
    return QStringLiteral(":/skins/%1.svg").arg(QLatin1String(name));
}
