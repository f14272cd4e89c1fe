/*
 * Gives the bookmark operations their parameter lists and the order in which one remote object
 * receives the values.
 */
#include "bussiness/contact/BookmarkService.h"

BookmarkService::BookmarkService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("BookmarkService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& BookmarkService::operations() {
    // The third string reorders arguments: DeleteAssociatedBookmark(3, 9, "x") goes out as 3, "x",
    // 9, and AssociateBookmark leads with $user and puts type before associations.
    static const OperationTable table{
        {"AssociateBookmark", "bookmarkId:d associations:l type:s",
         "$user bookmarkId type associations"},
        {"GetAssociatedBookmarkByPet", "userName:s petId:i page:a"},
        {"GetAssociatedBookmarkDetail", "id:i", "$user id"},
        {"DeleteAssociatedBookmark", "first:i second:i text:s", "first text second"},
    };
    return table;
}
