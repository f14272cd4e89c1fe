/*
 * Ties screen names to the widget classes that implement them, so that other code can refer to a
 * screen by a string without including its header. The sub-menus depend on this:
 * MaintenanceTaskView, DataCleanUpMainView and EmailCleanUpMainView give their targets as such
 * strings. The registrations therefore have to be made before a screen is looked up by its name.
 */
#include "view/halverns/maintenance/SiteMaintenanceCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/halverns/clientaccess/ClientAccessView.h"
#include "view/halverns/clientaccess/clientwithhalverns/ClientAccess.h"
#include "view/halverns/clientaccess/clientwithhalverns/ClientAccessDetail.h"
#include "view/halverns/clientaccess/emailclean/bounce/EmaiBounceReport.h"
#include "view/halverns/clientaccess/emailclean/incorectemail/IncorrectEmailView.h"
#include "view/halverns/clientaccess/failedlogin/FailedLoginDetail.h"
#include "view/halverns/clientaccess/failedlogin/FailedLoginView.h"
#include "view/halverns/clientaccess/successlogin/SuccessLoginView.h"
#include "view/halverns/clientaccess/successlogin/SuccessfulLoginDetail.h"
#include "view/halverns/clientaccess/unlockuser/UnlockUserDetail.h"
#include "view/halverns/clientaccess/unlockuser/UnlockUserView.h"
#include "view/halverns/dailyoverview/activeage/ActivePatientByAge.h"
#include "view/halverns/dailyoverview/activeage/ActivePatientByAgeDetail.h"
#include "view/halverns/dailyoverview/activepatient/ActivePatientView.h"
#include "view/halverns/dailyoverview/addressline/AddressLineView.h"
#include "view/halverns/maintenance/MaintenanceTaskView.h"
#include "view/halverns/maintenance/datacleanup/DataCleanUpMainView.h"
#include "view/halverns/maintenance/emailcleanup/EmailCleanUpMainView.h"
#include "view/halverns/postcardmanagement/PostcardManagementView.h"

// In each call the template argument is checked by the compiler but the string is not. Renaming a
// class leaves its string as it was, and a mistyped name still builds, so the string has to be
// changed together with the menus and lists that use it.
void SiteMaintenanceCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<ClientAccessView>(QStringLiteral("ClientAccessView"));
    ViewRegistry::add<MaintenanceTaskView>(QStringLiteral("MaintenanceTaskView"));
    ViewRegistry::add<PostcardManagementView>(QStringLiteral("PostcardManagementView"));
    // This name and the next are the targets of the two clean-up entries in MaintenanceTaskView.
    ViewRegistry::add<DataCleanUpMainView>(QStringLiteral("DataCleanUpMainView"));
    ViewRegistry::add<EmailCleanUpMainView>(QStringLiteral("EmailCleanUpMainView"));
    ViewRegistry::add<ClientAccess>(QStringLiteral("ClientAccess"));
    ViewRegistry::add<ClientAccessDetail>(QStringLiteral("ClientAccessDetail"));
    ViewRegistry::add<UnlockUserView>(QStringLiteral("UnlockUserView"));
    ViewRegistry::add<UnlockUserDetail>(QStringLiteral("UnlockUserDetail"));
    ViewRegistry::add<FailedLoginView>(QStringLiteral("FailedLoginView"));
    ViewRegistry::add<FailedLoginDetail>(QStringLiteral("FailedLoginDetail"));
    ViewRegistry::add<SuccessLoginView>(QStringLiteral("SuccessLoginView"));
    ViewRegistry::add<SuccessfulLoginDetail>(QStringLiteral("SuccessfulLoginDetail"));
    // DataCleanUpMainView opens the chart, the active patient list and the address line list by
    // the names given here.
    ViewRegistry::add<ActivePatientByAge>(QStringLiteral("ActivePatientByAge"));
    ViewRegistry::add<ActivePatientByAgeDetail>(QStringLiteral("ActivePatientByAgeDetail"));
    ViewRegistry::add<ActivePatientView>(QStringLiteral("ActivePatientView"));
    ViewRegistry::add<AddressLineView>(QStringLiteral("AddressLineView"));
    // The spelling "EmaiBounceReport" is part of the key: EmailCleanUpMainView uses exactly the
    // same string, so both places must change together.
    ViewRegistry::add<EmaiBounceReport>(QStringLiteral("EmaiBounceReport"));
    ViewRegistry::add<IncorrectEmailView>(QStringLiteral("IncorrectEmailView"));
}
