#pragma once

// Registers the screens of the chat under their names (toolkit::ViewRegistry).
class ChatCatalog {
public:
    static void registerScreens();
};
