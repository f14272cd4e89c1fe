#pragma once

// The class aliases under which the settings models travel in AMF 3 (the device stores
// and the desktop settings blob), so that nested models come back with their types.
class ModelClassAliases {
public:
    // Safe to call more than once.
    static void registerAll();
};
