#pragma once

// Registers the top-level screens of the menu ids under their view names, so that the menu
// (ConfigurationModel::viewNameById) can open them.
void registerTopLevelViews();
