#include "view/chat/Chat.h"

Chat::Chat(QWidget* parent)
    : ViewBase(parent) {
    setTitle(QStringLiteral("Chat"));
}

void Chat::activate() {
    generateMoreMenu();
}
