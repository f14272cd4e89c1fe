/*
 * Adds OnlineActivityView to the ViewRegistry under the same text as its class name.
 */
#include "view/onlineactivity/OnlineActivityCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/onlineactivity/OnlineActivityView.h"

void OnlineActivityCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<OnlineActivityView>(QStringLiteral("OnlineActivityView"));
}
