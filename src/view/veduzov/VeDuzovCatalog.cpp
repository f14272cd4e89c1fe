/*
 * Ties the screen classes of the tab to the names that openScreen() calls use, so a name changed
 * here must change in those calls too, and registration has to come before the first of them.
 */
#include "view/veduzov/VeDuzovCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/veduzov/BookmarkEditView.h"
#include "view/veduzov/FolderEditView.h"
#include "view/veduzov/SearchBookmarkView.h"
#include "view/veduzov/VeDuzovView.h"
#include "view/veduzov/VeduzovBookmarkList.h"

void VeDuzovCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<VeDuzovView>(QStringLiteral("VeDuzovView"));
    ViewRegistry::add<BookmarkEditView>(QStringLiteral("BookmarkEditView"));
    ViewRegistry::add<VeduzovBookmarkList>(QStringLiteral("VeduzovBookmarkList"));
    ViewRegistry::add<FolderEditView>(QStringLiteral("FolderEditView"));
    ViewRegistry::add<SearchBookmarkView>(QStringLiteral("SearchBookmarkView"));
}
