#pragma once

// Registers the daily-overview lists and their screens under their names.
class DailyOverviewCatalog {
public:
    static void registerScreens();
};
