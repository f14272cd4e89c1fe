/*
 * Turns clicks in list rows into pushed record screens, and phone numbers or e-mail addresses into
 * URLs for LinkOpener. A row calls raise(), the event bubbles up to the list that attach() listens
 * on, and the listener passes the event's data unchanged to open(). Nothing is stored between
 * calls, so the event names alone tie raise() to attach().
 */
#include "helper/viewerbase/RecordLinks.h"

#include "events/PopUpDataEvent.h"
#include "helper/alert/Alert.h"
#include "helper/component/LinkOpener.h"
#include "helper/viewerbase/MenuScreen.h"
#include "toolkit/Events.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"

#include <QAbstractButton>
#include <QPointer>

void RecordLinks::attach(toolkit::View* screen, QObject* rowsParent) {
    // The listener can outlive the view, so it holds it weakly: a click after the view is gone is
    // still stopped but opens nothing.
    const QPointer<toolkit::View> view(screen);
    for (const auto& link :
         {std::pair{OWNER_CLICK, CLIENT_RECORD}, std::pair{PATIENT_CLICK, PET_INFO}}) {
        const auto record = link.second;
        toolkit::Events::listen(rowsParent, link.first, [view, record](toolkit::Event& event) {
            event.stopPropagation();
            if (view)
                open(view, record, event.data);
        });
    }
}

QVariantMap RecordLinks::ownerLink(const QVariant& hospitalId, const QVariant& clientId) {
    return {{QStringLiteral("clientId"), clientId}, {QStringLiteral("hospitalId"), hospitalId}};
}

QVariantMap RecordLinks::patientLink(const QVariant& hospitalId, const QVariant& petId) {
    return {{QStringLiteral("petId"), petId}, {QStringLiteral("hospitalId"), hospitalId}};
}

void RecordLinks::raise(QObject* row, const QString& type, const QVariantMap& link) {
    // The event has to bubble, as attach() listens on the rows' parent and not on the row.
    PopUpDataEvent event(type, true);
    event.data = link;
    toolkit::Events::dispatch(row, event);
}

bool RecordLinks::open(toolkit::View* screen, const QString& record, const QVariant& link) {
    // A view outside a navigator fails silently; the alert is kept for a record name that is not
    // registered.
    if (!screen->navigator())
        return false;
    if (!toolkit::ViewRegistry::contains(record)) {
        Alert::show(MenuScreen::notAvailableText(), QStringLiteral("Information"));
        return false;
    }
    return screen->navigator()->pushView(record, link) != nullptr;
}

namespace {
// Trimming serves the test only: "555 0100" gives "tel:555 0100", while two blanks give a null
// string.
bool openWith(const QString& scheme, const QString& text) {
    // Nothing after the scheme is no address at all: LinkOpener says so.
    return LinkOpener::open(text.trimmed().isEmpty() ? QString() : scheme + text);
}
} // namespace

void RecordLinks::showName(QAbstractButton* link, const QString& name) {
    link->setText(name);
    link->setVisible(!name.trimmed().isEmpty());
}

bool RecordLinks::callPhone(const QString& number) {
    return openWith(QStringLiteral("tel:"), number);
}

bool RecordLinks::sendMail(const QString& address) {
    return openWith(QStringLiteral("mailto:"), address);
}
