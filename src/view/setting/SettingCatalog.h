#pragma once

// Registers the screens of the settings and about screens under their names
// (toolkit::ViewRegistry).
class SettingCatalog {
public:
    static void registerScreens();
};
