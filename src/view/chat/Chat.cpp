/*
 * Sets the title once and builds the more menu on each activation.
 */
#include "view/chat/Chat.h"

Chat::Chat(QWidget* parent)
    : ViewBase(parent) {
    setTitle(tr("Chat"));
}

void Chat::activate() {
    generateMoreMenu();
}
