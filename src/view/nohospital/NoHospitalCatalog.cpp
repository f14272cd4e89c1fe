/*
 * Registers the two screens for members without hospitals, each under its own class name, so they
 * can be found by string.
 */
#include "view/nohospital/NoHospitalCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/nohospital/DefaultNoHospital.h"
#include "view/nohospital/NoHospitalMessage.h"

void NoHospitalCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<DefaultNoHospital>(QStringLiteral("DefaultNoHospital"));
    ViewRegistry::add<NoHospitalMessage>(QStringLiteral("NoHospitalMessage"));
}
