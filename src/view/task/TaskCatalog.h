#pragma once

// Registers the screens of the task tab under their names (toolkit::ViewRegistry).
class TaskCatalog {
public:
    static void registerScreens();
};
