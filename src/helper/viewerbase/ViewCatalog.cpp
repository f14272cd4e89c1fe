#include "helper/viewerbase/ViewCatalog.h"

#include "helper/viewerbase/ScreenNames.h"
#include "toolkit/ViewRegistry.h"

// One line per screen opened by name, for example:
//   toolkit::ViewRegistry::add<SearchFormConfig>(ScreenNames::SearchFormConfig);
void ViewCatalog::registerScreens() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
}
