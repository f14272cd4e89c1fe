/*
 * Makes the More screen available by name through the view registry.
 */
#include "view/more/MoreCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/more/More.h"

void MoreCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<More>(QStringLiteral("More"));
}
