/*
 * Ties screen names to the view classes behind them, so that a screen can be opened by a string.
 * HalvernReportView depends on this, as its table holds names, not classes, and so never includes
 * the reports it opens. The single method makes one registration after another and keeps no state
 * of its own.
 */
#include "view/halverns/report/ReportCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/halverns/report/HalvernReportView.h"
#include "view/halverns/report/animalage/AnimalAgeStaticView.h"
#include "view/halverns/report/animalspecies/AnimalSpeciesStaticView.h"
#include "view/halverns/report/appointmentinquiry/AppoinmentInquiryReportView.h"
#include "view/halverns/report/clienttransaction/ClientTransactionView.h"
#include "view/halverns/report/emailaddress/EmailAddressView.h"
#include "view/halverns/report/futurereminder/FutureReminderView.h"
#include "view/halverns/report/halvernslogin/HalvernLoginDayView.h"
#include "view/halverns/report/halvernslogin/HalvernLoginView.h"
#include "view/halverns/report/informationInquiry/InformationInquiryView.h"
#include "view/halverns/report/linktracker/LinkTrackerView.h"
#include "view/halverns/report/newclientregistration/NewClientRegistrationView.h"
#include "view/halverns/report/serviceinquiry/ServiceInquiryReportView.h"
#include "view/halverns/report/survey/MainSurveyView.h"
#include "view/halverns/report/survey/SurveySetup.h"
#include "view/halverns/report/survey/SurveyStatisticView.h"
#include "view/halverns/report/survey/SurveyTakerView.h"
#include "view/halverns/report/survey/SurveyView.h"
#include "view/halverns/report/surveyresult/SurveyAlternateResultView.h"
#include "view/halverns/report/surveyresult/SurveyResultView.h"

// Has to run before a screen is first looked up by name. The string is the key: each one here
// equals its class name, and the compiler does not check that it agrees with the strings used
// elsewhere. When a class is renamed, change its string here and in the menu table of
// HalvernReportView together. A new report needs an entry here even if the menu already lists it.
void ReportCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<HalvernReportView>(QStringLiteral("HalvernReportView"));
    ViewRegistry::add<HalvernLoginView>(QStringLiteral("HalvernLoginView"));
    // Not an entry of the report menu, unlike HalvernLoginView above, so the menu gives no way to
    // it. The same holds for MainSurveyView, SurveySetup, SurveyView, SurveyStatisticView,
    // SurveyTakerView, SurveyAlternateResultView and LinkTrackerView.
    ViewRegistry::add<HalvernLoginDayView>(QStringLiteral("HalvernLoginDayView"));
    ViewRegistry::add<NewClientRegistrationView>(QStringLiteral("NewClientRegistrationView"));
    ViewRegistry::add<FutureReminderView>(QStringLiteral("FutureReminderView"));
    ViewRegistry::add<InformationInquiryView>(QStringLiteral("InformationInquiryView"));
    ViewRegistry::add<ServiceInquiryReportView>(QStringLiteral("ServiceInquiryReportView"));
    ViewRegistry::add<AppoinmentInquiryReportView>(QStringLiteral("AppoinmentInquiryReportView"));
    ViewRegistry::add<AnimalAgeStaticView>(QStringLiteral("AnimalAgeStaticView"));
    ViewRegistry::add<AnimalSpeciesStaticView>(QStringLiteral("AnimalSpeciesStaticView"));
    ViewRegistry::add<EmailAddressView>(QStringLiteral("EmailAddressView"));
    ViewRegistry::add<ClientTransactionView>(QStringLiteral("ClientTransactionView"));
    ViewRegistry::add<MainSurveyView>(QStringLiteral("MainSurveyView"));
    ViewRegistry::add<SurveySetup>(QStringLiteral("SurveySetup"));
    ViewRegistry::add<SurveyView>(QStringLiteral("SurveyView"));
    ViewRegistry::add<SurveyResultView>(QStringLiteral("SurveyResultView"));
    ViewRegistry::add<SurveyStatisticView>(QStringLiteral("SurveyStatisticView"));
    ViewRegistry::add<SurveyTakerView>(QStringLiteral("SurveyTakerView"));
    ViewRegistry::add<SurveyAlternateResultView>(QStringLiteral("SurveyAlternateResultView"));
    ViewRegistry::add<LinkTrackerView>(QStringLiteral("LinkTrackerView"));
}
