#include "view/search/SearchCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/search/SearchFormView.h"

void SearchCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<SearchFormView>(QStringLiteral("SearchFormView"));
}
