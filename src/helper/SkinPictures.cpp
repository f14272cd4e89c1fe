#include "helper/SkinPictures.h"

static void loadSkinResources() {
    Q_INIT_RESOURCE(skins);
}

void SkinPictures::load() {
    static bool loaded = false;
    if (!loaded) {
        loadSkinResources(); // the resources live in a static library: register them by hand
        loaded = true;
    }
}

QString SkinPictures::path(const char* name) {
    load();
    return QStringLiteral(":/skins/%1.svg").arg(QLatin1String(name));
}
