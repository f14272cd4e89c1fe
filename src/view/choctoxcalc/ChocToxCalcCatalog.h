#pragma once

// Registers the screens of the calculators under their names (toolkit::ViewRegistry).
class ChocToxCalcCatalog {
public:
    static void registerScreens();
};
