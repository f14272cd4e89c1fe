#pragma once

// Registers the screens of the More list under their names (toolkit::ViewRegistry).
class MoreCatalog {
public:
    static void registerScreens();
};
