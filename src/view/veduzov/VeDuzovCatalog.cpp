#include "view/veduzov/VeDuzovCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/veduzov/BookmarkEditView.h"
#include "view/veduzov/VeDuzovView.h"
#include "view/veduzov/VeduzovBookmarkList.h"

void VeDuzovCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<VeDuzovView>(QStringLiteral("VeDuzovView"));
    ViewRegistry::add<BookmarkEditView>(QStringLiteral("BookmarkEditView"));
    ViewRegistry::add<VeduzovBookmarkList>(QStringLiteral("VeduzovBookmarkList"));
}
