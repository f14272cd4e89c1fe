#pragma once

// Registers the screens of the site administration under their names (toolkit::ViewRegistry).
class HalvernsCatalog {
public:
    static void registerScreens();
};
