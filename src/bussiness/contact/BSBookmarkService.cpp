/*
 * Describes the bookmark operations of one remote object and adds $user to two of them, so those
 * callers need not pass it.
 */
#include "bussiness/contact/BSBookmarkService.h"

BSBookmarkService::BSBookmarkService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("BSBookmarkService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& BSBookmarkService::operations() {
    // AssociateBookmark(4, list, type) goes out as 4, $user, list, type. BookmarkService takes the
    // same arguments but sends them in another order, so the rows cannot be swapped between the
    // two classes.
    static const OperationTable table{
        {"AssociateBookmark", "bookmarkId:d associations:l type:s",
         "bookmarkId $user associations type"},
        {"GetAssociatedBookmarkByPetId", "userName:s petId:i"},
        {"GetAssociatedBookmark", "text:s"},
        {"GetAssByBookmarkId", "bookmarkId:i", "bookmarkId $user"},
        {"DeleteAssociatedBookmark", "first:i second:i text:s"},
    };
    return table;
}
