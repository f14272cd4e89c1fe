#pragma once

// Registers the screens of the notes under their names (toolkit::ViewRegistry).
class NotesCatalog {
public:
    static void registerScreens();
};
