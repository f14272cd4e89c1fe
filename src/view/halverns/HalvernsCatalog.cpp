/*
 * Registers the site administration's screens with the view registry, each under a string equal to
 * its class name, and then has DailyOverviewCatalog add its own. Code that opens one of these
 * screens by name depends on the strings, so registerScreens has to run before the first such
 * lookup.
 */
#include "view/halverns/HalvernsCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/halverns/HalvernsView.h"
#include "view/halverns/dailyoverview/DailyOverviewCatalog.h"
#include "view/halverns/dailyoverview/apptcall/ApptConfirmByCall.h"
#include "view/halverns/dailyoverview/apptemailmsg/ApptConfirmByEmailMsg.h"
#include "view/halverns/dailyoverview/apptemailmsg/SendAppointmentReminder.h"
#include "view/halverns/dailyoverview/apptsms/ApptConfirmBySms.h"
#include "view/halverns/dailyoverview/apptsms/FilterDoctorApptConfirmSms.h"
#include "view/halverns/dailyoverview/apptsms/SendSMSView.h"
#include "view/halverns/dailyoverview/confirmedappointment/ConfirmedAppointmentView.h"
#include "view/halverns/dailyoverview/confirmedappointment/FilterDoctorConfirmedAppt.h"
#include "view/halverns/dailyoverview/sendReview/FilterDoctorSendReview.h"
#include "view/halverns/dailyoverview/sendReview/SendReviewView.h"
#include "view/halverns/dailyoverview/sendSurvey/FilterDoctorSendSurvey.h"
#include "view/halverns/dailyoverview/sendSurvey/SendSurvey.h"
#include "view/halverns/dailyoverview/sendSurvey/SendSurveyGlobal.h"
#include "view/halverns/dailyoverview/sendSurvey/SendSurveyView.h"

void HalvernsCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    // The template argument and the string are written separately and the compiler doesn't compare
    // them, so renaming a class leaves its registered name as it was until the string is changed
    // too.
    ViewRegistry::add<HalvernsView>(QStringLiteral("HalvernsView"));
    ViewRegistry::add<ApptConfirmBySms>(QStringLiteral("ApptConfirmBySms"));
    ViewRegistry::add<FilterDoctorApptConfirmSms>(QStringLiteral("FilterDoctorApptConfirmSms"));
    ViewRegistry::add<SendSMSView>(QStringLiteral("SendSMSView"));
    ViewRegistry::add<ApptConfirmByCall>(QStringLiteral("ApptConfirmByCall"));
    ViewRegistry::add<ApptConfirmByEmailMsg>(QStringLiteral("ApptConfirmByEmailMsg"));
    ViewRegistry::add<SendAppointmentReminder>(QStringLiteral("SendAppointmentReminder"));
    ViewRegistry::add<ConfirmedAppointmentView>(QStringLiteral("ConfirmedAppointmentView"));
    ViewRegistry::add<FilterDoctorConfirmedAppt>(QStringLiteral("FilterDoctorConfirmedAppt"));
    ViewRegistry::add<FilterDoctorSendReview>(QStringLiteral("FilterDoctorSendReview"));
    ViewRegistry::add<FilterDoctorSendSurvey>(QStringLiteral("FilterDoctorSendSurvey"));
    ViewRegistry::add<SendReviewView>(QStringLiteral("SendReviewView"));
    // SendSurveyView, SendSurvey and SendSurveyGlobal are three separate screens whose names
    // differ only in the ending, so a shortened name would select another screen.
    ViewRegistry::add<SendSurveyView>(QStringLiteral("SendSurveyView"));
    ViewRegistry::add<SendSurvey>(QStringLiteral("SendSurvey"));
    ViewRegistry::add<SendSurveyGlobal>(QStringLiteral("SendSurveyGlobal"));
    // The daily-overview catalog is called from here, so one call to this method registers both
    // sets.
    DailyOverviewCatalog::registerScreens();
}
