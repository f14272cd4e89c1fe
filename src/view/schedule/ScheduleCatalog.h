#pragma once

// Registers the screens of the schedule under their names (toolkit::ViewRegistry).
class ScheduleCatalog {
public:
    static void registerScreens();
};
