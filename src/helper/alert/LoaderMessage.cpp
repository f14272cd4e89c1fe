#include "helper/alert/LoaderMessage.h"

#include "helper/alert/LoaderStrip.h"
#include "toolkit/PopUpManager.h"

QPointer<LoaderStrip> LoaderMessage::s_strip;

void LoaderMessage::show(QWidget* owner, const QString& text) {
    if (!s_strip)
        s_strip = new LoaderStrip;
    s_strip->setLoadingText(text);
    QWidget* host = owner ? owner->window() : toolkit::PopUpManager::defaultHost();
    s_strip->setOwner(owner ? owner : host);
    if (!s_strip->isOpen())
        s_strip->open(false, host);
    else if (s_strip->parentWidget())
        s_strip->place(s_strip->parentWidget()->rect());
}

void LoaderMessage::hide() {
    if (!s_strip)
        return;
    s_strip->close();
    s_strip = nullptr;
}

LoaderStrip* LoaderMessage::strip() {
    return s_strip;
}
