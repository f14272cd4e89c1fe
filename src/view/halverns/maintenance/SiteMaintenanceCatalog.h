#pragma once

// The screens of the web site's client access and maintenance: the sub-menus, the access and
// login lists, the clean-up lists, the age chart, the postcards and the changed addresses.
class SiteMaintenanceCatalog {
public:
    static void registerScreens();
};
