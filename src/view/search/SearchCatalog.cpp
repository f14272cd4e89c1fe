/*
 * Binds each search screen's class to a text name. SearchForm pushes its results as
 * "SearchResultView", so that text and the one registered here have to stay the same.
 */
#include "view/search/SearchCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/search/SearchFormConfig.h"
#include "view/search/SearchFormView.h"
#include "view/search/SearchResultView.h"
#include "view/search/labwork/LabworkDetail.h"

void SearchCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<SearchFormView>(QStringLiteral("SearchFormView"));
    ViewRegistry::add<SearchFormConfig>(QStringLiteral("SearchFormConfig"));
    ViewRegistry::add<LabworkDetail>(QStringLiteral("LabworkDetail"));
    ViewRegistry::add<SearchResultView>(QStringLiteral("SearchResultView"));
}
