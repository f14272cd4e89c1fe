#pragma once

// Registers the web-site report screens under their names (toolkit::ViewRegistry).
class ReportCatalog {
public:
    static void registerScreens();
};
