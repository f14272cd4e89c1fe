/*
 * Enters the daily-overview screens in the view registry, each class under a text name, so that a
 * screen can be asked for by name instead of by type. It has to run before one of these names is
 * looked up. Lists, their doctor filters and their detail screens are all entered the same way,
 * one call for each.
 */
#include "view/halverns/dailyoverview/DailyOverviewCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/halverns/dailyoverview/apptbounceemail/ApptWithBounceEmail.h"
#include "view/halverns/dailyoverview/apptbounceemail/FilterDoctorWithBouncedEmail.h"
#include "view/halverns/dailyoverview/apptpetoverdue/ApptNonSchedulePetOverdueView.h"
#include "view/halverns/dailyoverview/apptpetoverdue/OverduePetList.h"
#include "view/halverns/dailyoverview/apptwithoutemail/ApptWithoutEmailView.h"
#include "view/halverns/dailyoverview/apptwithoutemail/FilterDoctorWithoutEmail.h"
#include "view/halverns/dailyoverview/apptwithoutphoto/ApptWithoutPotosView.h"
#include "view/halverns/dailyoverview/apptwithoutphoto/ChangePhoto.h"
#include "view/halverns/dailyoverview/apptwithoutphoto/UploadImageView.h"
#include "view/halverns/dailyoverview/labwork/SearchAssociatedLabworkDetail.h"
#include "view/halverns/dailyoverview/labwork/UnassociatedLabDetail.h"
#include "view/halverns/dailyoverview/labwork/UnassociatedLabworkView.h"
#include "view/halverns/dailyoverview/labwork/UnassociatedListLabworkView.h"
#include "view/halverns/dailyoverview/labwork/ViewUnassociatedLabworkDetail.h"
#include "view/halverns/dailyoverview/newclient/NewClientView.h"

void DailyOverviewCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    // The compiler checks the class but not the text. Renaming a class leaves its name here
    // unchanged, and code that asks for the screen must use exactly this text.
    ViewRegistry::add<ApptWithBounceEmail>(QStringLiteral("ApptWithBounceEmail"));
    ViewRegistry::add<ApptWithoutEmailView>(QStringLiteral("ApptWithoutEmailView"));
    ViewRegistry::add<ApptNonSchedulePetOverdueView>(
        QStringLiteral("ApptNonSchedulePetOverdueView"));
    ViewRegistry::add<OverduePetList>(QStringLiteral("OverduePetList"));
    // The doctor filters are screens of their own, because a list frame holds its filter as a text
    // in its setup.
    ViewRegistry::add<FilterDoctorWithBouncedEmail>(QStringLiteral("FilterDoctorWithBouncedEmail"));
    ViewRegistry::add<FilterDoctorWithoutEmail>(QStringLiteral("FilterDoctorWithoutEmail"));
    ViewRegistry::add<NewClientView>(QStringLiteral("NewClientView"));
    ViewRegistry::add<ApptWithoutPotosView>(QStringLiteral("ApptWithoutPotosView"));
    ViewRegistry::add<ChangePhoto>(QStringLiteral("ChangePhoto"));
    // The patient record has an UploadImageView of its own.
    ViewRegistry::add<apptwithoutphoto::UploadImageView>(
        QStringLiteral("apptwithoutphoto.UploadImageView"));
    // The lab list and the association also serve the dashboard and the maintenance menu.
    ViewRegistry::add<UnassociatedLabworkView>(QStringLiteral("UnassociatedLabworkView"));
    // This and the view entered just before it differ by one word but are separate classes, so
    // class and name must be kept paired.
    ViewRegistry::add<UnassociatedListLabworkView>(QStringLiteral("UnassociatedListLabworkView"));
    ViewRegistry::add<UnassociatedLabDetail>(QStringLiteral("UnassociatedLabDetail"));
    ViewRegistry::add<ViewUnassociatedLabworkDetail>(
        QStringLiteral("ViewUnassociatedLabworkDetail"));
    ViewRegistry::add<SearchAssociatedLabworkDetail>(
        QStringLiteral("SearchAssociatedLabworkDetail"));
}
