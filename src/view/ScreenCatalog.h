#pragma once

// The one place that registers every screen opened by name: it asks each subsystem folder's
// own catalog to register its screens, and watches their calls (CallFailure). The application
// calls it once at start; tests that open screens by name call it too. A new subsystem adds
// its catalog here; a new screen adds one line to its folder's catalog.
class ScreenCatalog {
public:
    static void registerAll();
};
