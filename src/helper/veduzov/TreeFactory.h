#pragma once

#include <QVariantList>

// Builds the member's folder trees from the server's flat folder rows (SavedFolderID,
// FolderName, ParentFolderID): the main folder first, then the "patient links" folder.
// The rows are never changed, so the same reply always gives the same trees, and each row
// is placed once, so repeated ids or a cycle cannot loop.
class TreeFactory {
public:
    TreeFactory() = delete;

    static QVariantList buildComboArrayFolder(const QVariantList& rows);
    // Writes MAINFOLDERID of the session's bookmark state when a main folder is found, and
    // whether one was.
    static QVariantList buildTreeFromResult(const QVariantList& rows);
    // Desktop-form rows (Oid, ParentId, FolderName): new records, each with TableName and name.
    static QVariantList buildComboArrayDesktopFolder(const QVariantList& rows);
    static QVariantList buildDesktopTreeFromResult(const QVariantList& flat);
};
