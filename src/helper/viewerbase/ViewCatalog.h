#pragma once

// Registers, once, every screen that is opened by name through toolkit::ViewRegistry: the
// top-level screens of the menu ids and the screens the view menus open. The application
// calls it at start; the view bases call it before they open a screen. A screen built later
// is plugged in with one line in ViewCatalog.cpp; until then, opening it says that nothing
// happens yet.
class ViewCatalog {
public:
    static void registerScreens();
};
