/*
 * Ties the name "Chat" to its screen class in the registry.
 */
#include "view/chat/ChatCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/chat/Chat.h"

void ChatCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<Chat>(QStringLiteral("Chat"));
}
