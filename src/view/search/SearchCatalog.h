#pragma once

// Registers the screens of the search under their names (toolkit::ViewRegistry).
class SearchCatalog {
public:
    static void registerScreens();
};
