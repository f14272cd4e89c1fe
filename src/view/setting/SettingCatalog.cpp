/*
 * Registers both screens under fixed texts, so renaming a class does not change the name it is
 * registered under.
 */
#include "view/setting/SettingCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/setting/AboutHelpView.h"
#include "view/setting/MenuSettingView.h"

void SettingCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<MenuSettingView>(QStringLiteral("MenuSettingView"));
    ViewRegistry::add<AboutHelpView>(QStringLiteral("AboutHelpView"));
}
