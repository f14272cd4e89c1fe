/*
 * Ties a screen's load to its busy strip and its retry button. Each load calls started() first and
 * then finished() or failed(); a click only runs `load`, so `load` itself must call started() to
 * hide the button again.
 */
#include "helper/viewerbase/RetryButton.h"

#include "helper/alert/LoaderMessage.h"
#include "helper/viewerbase/CallFailure.h"
#include "platform/remoting/Fault.h"

RetryButton::RetryButton(QWidget* screen, std::function<void()> load)
    : QPushButton(tr("Try again"), screen)
    , m_screen(screen) {
    setObjectName(QStringLiteral("btnRetry"));
    hide();
    connect(this, &QPushButton::clicked, this, [load] { load(); });
}

void RetryButton::started() {
    hide();
    LoaderMessage::show(m_screen);
}

void RetryButton::finished() {
    LoaderMessage::hide();
}

void RetryButton::failed(const QString& what, const QString& reason) {
    show();
    CallFailure::report(m_screen, what, reason);
}

void RetryButton::failed(const QString& what, const Fault& fault) {
    failed(what, fault.message());
}
