#pragma once

// Registers, once, the screens that are opened by name (toolkit::ViewRegistry). The view bases
// call it before they open a screen. A screen built later is plugged in with one line in
// ViewCatalog.cpp; until then, opening it says that nothing happens yet.
class ViewCatalog {
public:
    static void registerScreens();
};
