/*
 * Gives a screen its action-bar menu button and the handlers behind the standard menu items. A
 * press of the button drops the keyboard focus, and the click that follows opens the menu through
 * the navigator. Hospital switch and logout are passed on with bubble(); the items that open a
 * screen go through openScreen(), which checks the navigator and the registry before it pushes.
 * Search, and add task when it starts from a record, set a flag on the shared ModelLocator before
 * the push.
 */
#include "helper/viewerbase/MenuScreen.h"

#include "helper/SkinPictures.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/ScreenNames.h"
#include "helper/viewerbase/SurveyComposer.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"

#include <QApplication>

MenuScreen::MenuScreen(QWidget* parent)
    : toolkit::View(parent)
    , m_menuButton(new QToolButton(this)) {
    m_menuButton->setObjectName(QStringLiteral("menuButton"));
    const int side = toolkit::Density::pick(24, 32, 42);
    m_menuButton->setIcon(QIcon(toolkit::Picture::load(SkinPictures::path("view_menu"), side)));
    m_menuButton->setIconSize(QSize(side, side));
    m_menuButton->setToolTip(tr("Menu"));
    m_menuButton->hide();
    connect(m_menuButton, &QToolButton::pressed, this, &MenuScreen::button1_mouseDownHandler);
    connect(m_menuButton, &QToolButton::clicked, this, &MenuScreen::menuClickHandler);
    setActionContent({m_menuButton});
    setViewMenuButton(m_menuButton);
}

ModelLocator* MenuScreen::model() const {
    return ModelLocator::getInstance();
}

bool MenuScreen::openScreen(const QString& name, const QVariant& data,
                            toolkit::Transition transition) {
    // Without a navigator there is nothing to push onto and the call returns false silently; an
    // unregistered name is told to the user.
    if (!navigator())
        return false;
    if (!toolkit::ViewRegistry::contains(name)) {
        Alert::show(notAvailableText(), QStringLiteral("Information"));
        return false;
    }
    return navigator()->pushView(name, data, transition) != nullptr;
}

QAction* MenuScreen::addMenuItem(const QString& objectName, const QString& label,
                                 std::function<void()> handler, qsizetype position) {
    QAction* action = addViewMenuItem(objectName, label);
    // The wrapper drops the checked flag that triggered() passes, and `this` as context ends the
    // connection with the screen. The handler must not be empty, since calling an empty
    // std::function throws.
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    // With three items in the menu and position 1, the new action is taken from index 3 and
    // inserted at 1. A position past the end is clamped, so 10 leaves it last.
    if (position >= 0) {
        QList<QAction*> items = viewMenuItems();
        items.removeOne(action);
        items.insert(qMin(position, items.size()), action);
        setViewMenuItems(items);
    }
    return action;
}

// Compares object names because the labels are translated. The index can be passed to
// addMenuItem() to insert before that item; the -1 of a missing item makes the new one go last.
qsizetype MenuScreen::menuItemIndex(const QString& objectName) const {
    const QList<QAction*> items = viewMenuItems();
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i)->objectName() == objectName)
            return i;
    return -1;
}

void MenuScreen::addStandardItems(const StandardItems& items) {
    addMenuItem(QStringLiteral("selectHospitalItem"), tr("Switch Hospital"),
                [this] { selectOtherHospital_clicked(); });
    addMenuItem(QStringLiteral("searchItem"), tr("Search"), [this] { search_click(); });
    if (items.recordItems) {
        // Copied out because the lambda outlives `items`, which is a reference to the caller's
        // struct.
        const bool fromRecord = items.addTaskFromRecord;
        addMenuItem(QStringLiteral("addTaskItem"), tr("Add Task"),
                    [this, fromRecord] { addTask_Handler(fromRecord); });
        addMenuItem(QStringLiteral("addNoteItem"), tr("Add Note"), [this] { addNotes_Handler(); });
        addMenuItem(QStringLiteral("sendSurveyItem"), tr("Send Survey"), items.sendSurvey);
    }
    // An empty handler leaves this item out. The send-survey and about handlers are added without
    // such a test, so the caller has to set them.
    if (items.sendReview)
        addMenuItem(QStringLiteral("sendReviewItem"), tr("Send Review"), items.sendReview);
    addMenuItem(QStringLiteral("aboutItem"), tr("About"), items.about);
    addMenuItem(QStringLiteral("logoutItem"), tr("Log Out"), [this] { logOutClickHandler(); });
}

void MenuScreen::menuClickHandler() {
    if (navigator())
        navigator()->showViewMenu();
}

void MenuScreen::button1_mouseDownHandler() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus(); // closes the on-screen keyboard before the menu opens
}

void MenuScreen::selectOtherHospital_clicked() {
    bubble(QStringLiteral("selectHospital"));
}

void MenuScreen::search_click() {
    model()->setsearchFromMenu(true);
    openScreen(ScreenNames::SearchFormConfig);
}

void MenuScreen::addTask_Handler(bool fromRecord) {
    // False leaves the model's flag as it was instead of clearing it.
    if (fromRecord)
        model()->settaskFromRecord(true);
    openScreen(ScreenNames::AddTaskView);
}

void MenuScreen::addNotes_Handler() {
    const QVariant pet = model()->petInfo();
    if (SurveyComposer::isSet(pet)) {
        Record record = Record::from(pet);
        record.set(QStringLiteral("noteType"), QStringLiteral("Patient"));
    }
    openScreen(ScreenNames::AddNote, SurveyComposer::isSet(pet) ? pet : QVariant());
}

void MenuScreen::logOutClickHandler() {
    bubble(QStringLiteral("logout"));
}

void MenuScreen::openAbout() {
    openScreen(ScreenNames::AboutHelpView);
}

void MenuScreen::sendBuiltInComposer(bool survey) {
    ModelLocator* m = model();
    if (!SurveyComposer::isSet(m->HOSPITAL()))
        return;
    // The fallback when the client or the pet is not set. With both, it is replaced by a record
    // whose text is the survey or review template filled with the client's, pet's and hospital's
    // names; the composer opens either way.
    QVariant record = SurveyComposer::emptyAppointmentDaily(survey);
    if (SurveyComposer::isSet(m->clientInfo()) && SurveyComposer::isSet(m->petInfo())) {
        const QString text = SurveyComposer::fillTemplate(
            survey ? ModelLocator::POST_VISIT_SURVEY_EMAIL_TEMPLATE
                   : ModelLocator::POST_VISIT_REVIEW_EMAIL_TEMPLATE,
            Record::from(m->clientInfo()).value(QStringLiteral("FullName")).toString(),
            Record::from(m->petInfo()).value(QStringLiteral("Name")).toString(),
            Record::from(m->HOSPITAL()).value(QStringLiteral("HospitalName")).toString());
        record = SurveyComposer::appointmentDaily(m->clientInfo(), m->petInfo(), m->HOSPITAL(),
                                                  text, survey, false);
    }
    openScreen(ScreenNames::SendSurveyGlobal, record);
}
