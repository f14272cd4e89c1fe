/*
 * Gives a screen its view menu and More button, and leads the survey and review items to the
 * composer. With hospital, client and pet all set, a press first requests the message template of
 * its type, and the composer opens when the answer completes. With the client or pet missing it
 * opens at once on an empty record; with no hospital the press does nothing.
 */
#include "helper/viewerbase/ViewBase.h"

#include "helper/SkinPictures.h"
#include "helper/viewerbase/ScreenNames.h"
#include "helper/viewerbase/SurveyComposer.h"
#include "helper/viewerbase/ViewServiceHooks.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

ViewBase::ViewBase(QWidget* parent)
    : MenuScreen(parent)
    , m_btnMore(new QToolButton(this))
    , m_diGetEmail(ViewServiceHooks::makeInvoker(&ViewServiceHooks::messageTemplatesByType, this)) {
    m_btnMore->setObjectName(QStringLiteral("btnMore"));
    const int side = toolkit::Density::pick(24, 32, 42);
    m_btnMore->setIcon(QIcon(toolkit::Picture::load(SkinPictures::path("line_strip"), side)));
    m_btnMore->setIconSize(QSize(side, side));
    m_btnMore->setToolTip(tr("More"));
    // The button is created for every screen of this base, so it starts hidden for those that do
    // not place it in the action bar.
    m_btnMore->hide();
    connect(m_btnMore, &QToolButton::clicked, this, [this] {
        openScreen(ScreenNames::More, {},
                   toolkit::Transition::slide(toolkit::Transition::Direction::Right));
    });
    m_diGetEmail->subscribe(&strandkit::Task::completed, this,
                            &ViewBase::diGetEmail_completeHandler);

    addStandardItems({false, [this] { sendSurvey_Handler(); }, [this] { sendReview_Handler(); },
                      [this] { viewmenuitem1_clickHandler(); }});
}

void ViewBase::generateMoreMenu() {
    setNavigationContent({m_btnMore});
}

void ViewBase::stopService() {
    // The wrappers are shared, so this also ends calls that other screens have pending.
    ViewServiceHooks::stopServices();
}

void ViewBase::sendSurvey_Handler() {
    openComposer(QStringLiteral("Survey"));
}

void ViewBase::sendReview_Handler() {
    openComposer(QStringLiteral("Review"));
}

void ViewBase::viewmenuitem1_clickHandler() {
    openAbout();
}

void ViewBase::deactivate() {
    // A subclass that overrides deactivate() itself must call this one, or
    // view1_viewDeactivateHandler() no longer runs.
    view1_viewDeactivateHandler();
}

void ViewBase::openComposer(const QString& type) {
    ModelLocator* m = model();
    if (!SurveyComposer::isSet(m->HOSPITAL()))
        return;
    if (SurveyComposer::isSet(m->clientInfo()) && SurveyComposer::isSet(m->petInfo())) {
        // The type is kept in a member because the completion handler needs it to tell a survey
        // from a review.
        m_temp = type;
        m_diGetEmail->setArguments(QVariantList{m->HOSPITAL_KEY(), m_temp});
        m_diGetEmail->execute();
        return;
    }
    openScreen(ScreenNames::SendSurveyGlobal,
               SurveyComposer::emptyAppointmentDaily(type == QLatin1String("Survey")));
}

void ViewBase::diGetEmail_completeHandler(strandkit::Task*) {
    ModelLocator* m = model();
    const bool survey = m_temp == QLatin1String("Survey");
    // The client, patient and hospital are those of this moment, not of the press.
    if (!SurveyComposer::isSet(m->clientInfo()) || !SurveyComposer::isSet(m->petInfo())) {
        // If the client or pet was cleared while the call ran, the outcome is the same as a press
        // without them.
        openScreen(ScreenNames::SendSurveyGlobal, SurveyComposer::emptyAppointmentDaily(survey));
        return;
    }
    // The answer's "Result" is a list of templates, of which the first is used; a value that is
    // not a list reads as empty.
    const QVariantList templates =
        Record::from(m_diGetEmail->resultObject()).value(QStringLiteral("Result")).toList();
    // Without a template the composer still opens, with an empty message to write.
    const QString text =
        templates.isEmpty()
            ? QString()
            : Record::from(templates.first()).value(QStringLiteral("Template")).toString();
    const QString message = SurveyComposer::fillTemplate(
        text, Record::from(m->clientInfo()).value(QStringLiteral("FullName")).toString(),
        Record::from(m->petInfo()).value(QStringLiteral("Name")).toString(),
        Record::from(m->HOSPITAL()).value(QStringLiteral("HospitalName")).toString());
    // The final argument asks for the owner and patient names to be set in the record as well.
    openScreen(ScreenNames::SendSurveyGlobal,
               SurveyComposer::appointmentDaily(m->clientInfo(), m->petInfo(), m->HOSPITAL(),
                                                message, survey, true));
}
