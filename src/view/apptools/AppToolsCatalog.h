#pragma once

// Registers the screens of the application tools: the top-level tools menu and the confirmation,
// follow-up and task lists it opens under their names (toolkit::ViewRegistry).
class AppToolsCatalog {
public:
    static void registerScreens();
};
