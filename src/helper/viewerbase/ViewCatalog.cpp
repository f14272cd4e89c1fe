/*
 * Ties screen names to view classes, so that code opening a screen needs only its name and not its
 * header. The work is done on the first call, and later calls return at once.
 */
#include "helper/viewerbase/ViewCatalog.h"

#include "helper/viewerbase/ScreenNames.h"
#include "toolkit/ViewRegistry.h"
#include "view/apptools/confirmations/ConfirmationsView.h"
#include "view/apptools/followup/FollowUpView.h"
#include "view/apptools/tasks/TasksView.h"
#include "view/more/More.h"
#include "view/nohospital/NoHospitalMessage.h"
#include "view/record/ClientRecord.h"
#include "view/record/GalleryScreens.h"
#include "view/record/PetInfo.h"
#include "view/record/clientrecord/familymember/FamilyMemberView.h"
#include "view/record/petinfo/status/EditStatusView.h"
#include "view/setting/AboutHelpView.h"

// One line per screen opened by name, for example:
//   toolkit::ViewRegistry::add<SearchFormConfig>(ScreenNames::SearchFormConfig);
void ViewCatalog::registerScreens() {
    static bool registered = false;
    if (registered)
        return;
    // The flag is set before the first add, so a call made from within the registration would
    // return instead of starting over.
    registered = true;
    using toolkit::ViewRegistry;
    ViewRegistry::add<More>(ScreenNames::More);
    ViewRegistry::add<AboutHelpView>(ScreenNames::AboutHelpView);
    // Names written out here must match, letter for letter, the string used to open the screen.
    ViewRegistry::add<ConfirmationsView>(QStringLiteral("ConfirmationsView"));
    ViewRegistry::add<FollowUpView>(QStringLiteral("FollowUpView"));
    ViewRegistry::add<TasksView>(QStringLiteral("TasksView"));
    ViewRegistry::add<NoHospitalMessage>(QStringLiteral("NoHospitalMessage"));
    ViewRegistry::add<ClientRecord>(QStringLiteral("ClientRecord"));
    ViewRegistry::add<PetInfo>(QStringLiteral("PetInfo"));
    ViewRegistry::add<FamilyMemberView>(QStringLiteral("FamilyMemberView"));
    ViewRegistry::add<EditStatusView>(ScreenNames::EditStatusView);
    // The gallery screens register themselves, under the same once-only flag.
    GalleryScreens::registerScreens();
}
