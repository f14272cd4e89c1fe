#pragma once

// Registers the screens of the online activity under their names (toolkit::ViewRegistry).
class OnlineActivityCatalog {
public:
    static void registerScreens();
};
