#pragma once

// Registers the screens of the sign-in under their names (toolkit::ViewRegistry).
class LoginCatalog {
public:
    static void registerScreens();
};
