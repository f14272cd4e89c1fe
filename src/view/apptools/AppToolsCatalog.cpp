/*
 * Adds the tools menu and its three list screens to the view registry.
 */
#include "view/apptools/AppToolsCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/apptools/AppToolsView.h"
#include "view/apptools/confirmations/ConfirmationsView.h"
#include "view/apptools/followup/FollowUpView.h"
#include "view/apptools/tasks/TasksView.h"

void AppToolsCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<AppToolsView>(QStringLiteral("AppToolsView"));
    // AppToolsView::openRow passes this name and the next two to openScreen, so the spelling has
    // to match there.
    ViewRegistry::add<ConfirmationsView>(QStringLiteral("ConfirmationsView"));
    ViewRegistry::add<FollowUpView>(QStringLiteral("FollowUpView"));
    ViewRegistry::add<TasksView>(QStringLiteral("TasksView"));
}
