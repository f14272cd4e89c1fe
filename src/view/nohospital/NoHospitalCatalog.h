#pragma once

// Registers the screens of the screens of a member without hospitals under their names
// (toolkit::ViewRegistry).
class NoHospitalCatalog {
public:
    static void registerScreens();
};
