#pragma once

// Registers the screens of the VeDuzov tab under their names (toolkit::ViewRegistry).
class VeDuzovCatalog {
public:
    static void registerScreens();
};
