#pragma once

// Registers the screens of the dashboard under their names (toolkit::ViewRegistry).
class DashboardCatalog {
public:
    static void registerScreens();
};
