/*
 * Installs two watches on screen calls and then has each catalog named below add its screens to
 * the registry. The functions are static and this one keeps no state of its own, so its whole
 * effect lies in what the callees register. The top-level names added by registerTopLevelViews are
 * a separate step that is not run from here.
 */
#include "view/ScreenCatalog.h"

#include "helper/viewerbase/CallFailure.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "view/apptools/AppToolsCatalog.h"
#include "view/chat/ChatCatalog.h"
#include "view/choctoxcalc/ChocToxCalcCatalog.h"
#include "view/dashboard/DashboardCatalog.h"
#include "view/halverns/HalvernsCatalog.h"
#include "view/halverns/clientmessage/ClientMessageCatalog.h"
#include "view/halverns/maintenance/SiteMaintenanceCatalog.h"
#include "view/halverns/report/ReportCatalog.h"
#include "view/halverns/review/ReviewCatalog.h"
#include "view/login/LoginCatalog.h"
#include "view/more/MoreCatalog.h"
#include "view/nohospital/NoHospitalCatalog.h"
#include "view/notes/NotesCatalog.h"
#include "view/onlineactivity/OnlineActivityCatalog.h"
#include "view/record/RecordCatalog.h"
#include "view/schedule/ScheduleCatalog.h"
#include "view/search/SearchCatalog.h"
#include "view/setting/SettingCatalog.h"
#include "view/task/TaskCatalog.h"
#include "view/veduzov/VeDuzovCatalog.h"

void ScreenCatalog::registerAll() {
    // A failed call of any screen ends its busy state and says so.
    CallFailure::watchScreenCalls();
    // A screen that loads a hospital's data follows a hospital switch.
    HospitalSwitchGuard::watchScreenCalls();
    // The calls stand in alphabetical order of the class names. A catalog left out still compiles;
    // its names are just not registered by this function. The client message, maintenance, report
    // and review catalogs live in folders under halverns but are called here by themselves, next
    // to HalvernsCatalog.
    AppToolsCatalog::registerScreens();
    ChatCatalog::registerScreens();
    ChocToxCalcCatalog::registerScreens();
    ClientMessageCatalog::registerScreens();
    DashboardCatalog::registerScreens();
    HalvernsCatalog::registerScreens();
    LoginCatalog::registerScreens();
    MoreCatalog::registerScreens();
    NoHospitalCatalog::registerScreens();
    NotesCatalog::registerScreens();
    OnlineActivityCatalog::registerScreens();
    RecordCatalog::registerScreens();
    ReportCatalog::registerScreens();
    ReviewCatalog::registerScreens();
    ScheduleCatalog::registerScreens();
    SearchCatalog::registerScreens();
    SettingCatalog::registerScreens();
    SiteMaintenanceCatalog::registerScreens();
    TaskCatalog::registerScreens();
    VeDuzovCatalog::registerScreens();
}
