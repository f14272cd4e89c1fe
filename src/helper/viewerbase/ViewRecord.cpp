/*
 * Runs the view menu of a record screen, led by an item that adds or edits the patient's watchlist
 * status. Adding is a chain: the add call completes, the patient is fetched again, the fresh
 * record goes into the model, and the status screen opens. Editing goes straight to that screen.
 * The item's caption decides which of the two a tap does.
 */
#include "helper/viewerbase/ViewRecord.h"

#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/ScreenNames.h"
#include "helper/viewerbase/SurveyComposer.h"
#include "helper/viewerbase/ViewServiceHooks.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"

ViewRecord::ViewRecord(QWidget* parent)
    : MenuScreen(parent)
    , m_diAddWatchlist(ViewServiceHooks::makeInvoker(&ViewServiceHooks::addWatchlist, this))
    , m_getPetInfo(ViewServiceHooks::makeInvoker(&ViewServiceHooks::getPetById, this)) {
    // Added before the standard items so that it leads the menu.
    m_statusItem = addMenuItem(QStringLiteral("statusItem"), tr("Watchlist Status"),
                               [this] { viewMenuClickHandler(); });
    addStandardItems({true, [this] { sendSurvey_Handler(); }, [this] { sendReview_Handler(); },
                      [this] { onCLickedAbout(); }});
    m_diAddWatchlist->subscribe(&strandkit::Task::completed, this, &ViewRecord::watchlistAdded);
    m_getPetInfo->subscribe(&strandkit::Task::completed, this, &ViewRecord::petReloaded);
    // The current client and patient are records of the hospital the screen opened at.
    HospitalSwitchGuard::closeOnSwitch(this);
}

void ViewRecord::creationComplete() {
    view1_creationCompleteHandler();
}

void ViewRecord::view1_creationCompleteHandler() {
    QList<QAction*> kept;
    for (QAction* item : viewMenuItems()) {
        if (item->isVisible())
            kept.append(item);
    }
    setViewMenuItems(kept);
    // A status item that was hidden is no longer in the menu, so the pointer is cleared and the
    // handlers below test for null.
    if (!kept.contains(m_statusItem))
        m_statusItem = nullptr;
}

void ViewRecord::menuClickHandler() {
    const QVariant petInfo = Record::from(data()).value(QStringLiteral("petInfo"));
    // Until the patient has loaded, the caption stays as it was. Afterwards an unset
    // WatchlistStatus gives "Add Status" and a set one "Edit Status".
    if (m_statusItem && SurveyComposer::isSet(petInfo)) {
        const bool listed =
            SurveyComposer::isSet(Record::from(petInfo).value(QStringLiteral("WatchlistStatus")));
        m_statusItem->setText(listed ? EDIT_STATUS : ADD_STATUS);
    }
    MenuScreen::menuClickHandler();
}

void ViewRecord::viewMenuClickHandler() {
    // The caption is the state here, so only the exact text of ADD_STATUS starts the add call; the
    // initial "Watchlist Status" opens the edit screen.
    if (!m_statusItem || m_statusItem->text() != ADD_STATUS) {
        openScreen(ScreenNames::EditStatusView);
        return;
    }
    const Record record = Record::from(data());
    m_diAddWatchlist->setArguments(
        QVariantList{ModelLocator::HALVERN_PET_SERVICE, record.value(QStringLiteral("petId")),
                     record.value(QStringLiteral("hospitalId")),
                     model()->USER_DATA() ? model()->USER_DATA()->Username() : QString()});
    m_diAddWatchlist->execute();
}

void ViewRecord::watchlistAdded(strandkit::Task*) {
    const Record record = Record::from(data());
    // The order differs from the add call: hospital, user, pet here, against handler, pet,
    // hospital, user there.
    m_getPetInfo->setArguments(
        QVariantList{record.value(QStringLiteral("hospitalId")),
                     model()->USER_DATA() ? model()->USER_DATA()->Username() : QString(),
                     record.value(QStringLiteral("petId"))});
    m_getPetInfo->execute();
}

void ViewRecord::petReloaded(strandkit::Task*) {
    // The model takes the fresh patient first, so it is current when the status screen opens.
    model()->setpetInfo(Record::from(m_getPetInfo->resultObject()).value(QStringLiteral("Result")));
    openScreen(ScreenNames::EditStatusView);
}
