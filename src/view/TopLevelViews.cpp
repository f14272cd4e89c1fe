/*
 * Ties view classes to the strings by which the menu opens them. The string is the lookup key and
 * the template argument the class to create, so a class can be renamed while its string stays, but
 * a changed string has to change in the menu as well.
 */
#include "view/TopLevelViews.h"

#include "toolkit/ViewRegistry.h"
#include "view/apptools/AppToolsView.h"
#include "view/chat/Chat.h"
#include "view/choctoxcalc/CalculatorView.h"
#include "view/dashboard/DashboardView.h"
#include "view/halverns/HalvernsView.h"
#include "view/nohospital/DefaultNoHospital.h"
#include "view/notes/Notes.h"
#include "view/onlineactivity/OnlineActivityView.h"
#include "view/schedule/ScheduleView.h"
#include "view/search/SearchFormView.h"
#include "view/setting/MenuSettingView.h"
#include "view/task/Task.h"
#include "view/veduzov/VeDuzovView.h"

void registerTopLevelViews() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<DashboardView>(QStringLiteral("DashboardView"));
    ViewRegistry::add<ScheduleView>(QStringLiteral("ScheduleView"));
    ViewRegistry::add<HalvernsView>(QStringLiteral("HalvernsView"));
    ViewRegistry::add<VeDuzovView>(QStringLiteral("VeDuzovView"));
    // The leading :: picks the Task at global scope, apart from strandkit::Task.
    ViewRegistry::add<::Task>(QStringLiteral("Task"));
    ViewRegistry::add<Notes>(QStringLiteral("Notes"));
    ViewRegistry::add<SearchFormView>(QStringLiteral("SearchFormView"));
    ViewRegistry::add<CalculatorView>(QStringLiteral("CalculatorView"));
    ViewRegistry::add<Chat>(QStringLiteral("Chat"));
    ViewRegistry::add<MenuSettingView>(QStringLiteral("MenuSettingView"));
    ViewRegistry::add<DefaultNoHospital>(QStringLiteral("DefaultNoHospital"));
    // AppToolsCatalog adds this same name and class, so a change here has to be made there too.
    ViewRegistry::add<AppToolsView>(QStringLiteral("AppToolsView"));
    ViewRegistry::add<OnlineActivityView>(QStringLiteral("OnlineActivityView"));
}
