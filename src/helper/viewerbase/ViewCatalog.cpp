#include "helper/viewerbase/ViewCatalog.h"

#include "helper/viewerbase/ScreenNames.h"
#include "toolkit/ViewRegistry.h"
#include "view/TopLevelViews.h"

void ViewCatalog::registerScreens() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerTopLevelViews(); // the screens of the menu ids
    // The screens the view menus open by name, one line each once they exist, for example:
    //   toolkit::ViewRegistry::add<SearchFormConfig>(ScreenNames::SearchFormConfig);
}
