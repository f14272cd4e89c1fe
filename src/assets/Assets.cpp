#include "assets/Assets.h"

#include <QtGlobal>

// One line for each .qrc file under assets/.
void initAssets() {
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(splash);
    Q_INIT_RESOURCE(calc);
}
