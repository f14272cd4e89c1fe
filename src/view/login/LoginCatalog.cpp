/*
 * Makes the sign-in screen available to the view registry by name.
 */
#include "view/login/LoginCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/login/LoginView.h"

void LoginCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<LoginView>(QStringLiteral("LoginView"));
}
