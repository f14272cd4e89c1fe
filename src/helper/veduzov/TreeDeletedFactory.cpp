/*
 * Turns the server's rows of deleted folders into a flat list and into a tree. The tree is built
 * in two passes: the first decides for each row which id it hangs under, the second lets
 * `FolderNode::hangRows` place the rows below an artificial root. Neither function writes to the
 * rows it is given.
 */
#include "helper/veduzov/TreeDeletedFactory.h"

#include "helper/veduzov/FolderNode.h"

#include <QList>
#include <functional>

QVariantList TreeDeletedFactory::buildComboArrayFolder(const QVariantList& rows) {
    QVariantList flat;
    for (const Record& row : FolderNode::records(rows)) {
        const QVariant id = FolderNode::idValue(row.value(QStringLiteral("SavedFolderID")));
        Record entry;
        entry.set(QStringLiteral("id"), id);
        entry.set(QStringLiteral("name"), row.value(QStringLiteral("FolderName")).toString());
        entry.set(QStringLiteral("parentFolderId"), row.value(QStringLiteral("ParentFolderID")));
        // The id is kept under the server's field name too, because
        // `VeDuzovConverter::LoadDeletedBookmark` looks for SavedFolderID in this list.
        entry.set(QStringLiteral("SavedFolderID"), id);
        entry.set(QStringLiteral("isDelFolder"), true);
        flat << QVariant::fromValue(entry);
    }
    return flat;
}

QVariantList TreeDeletedFactory::buildTreeFromResult(const QVariantList& rows) {
    const QList<Record> records = FolderNode::records(rows);
    // Where each row hangs: under its parent when that is deleted too, else under the root.
    QList<QVariant> hangsUnder;
    for (const Record& row : records) {
        // A missing parent reads as NaN and matches no row, so such a folder goes under the root.
        // With folder 5 in folder 2 and folder 9 in folder 5, and no row for 2, folder 5 hangs
        // under -1 and folder 9 under 5.
        const QVariant parent = row.value(QStringLiteral("ParentFolderID"));
        bool parentDeleted = false;
        for (const Record& other : records)
            parentDeleted =
                parentDeleted ||
                FolderNode::sameId(other.value(QStringLiteral("SavedFolderID")), parent);
        hangsUnder << (parentDeleted ? FolderNode::idValue(parent) : QVariant(-1));
    }

    Record root;
    // Must equal the -1 given to `hangsUnder` above, or no row would be hung below the root.
    root.set(QStringLiteral("id"), -1);
    root.set(QStringLiteral("name"), QStringLiteral("Deleted Folder"));
    root.set(QStringLiteral("Type"), FolderNode::DELETED_FOLDER);
    root.set(QStringLiteral("isMain"), true);
    root.set(QStringLiteral("isFolder"), true);
    root.set(QStringLiteral("parentID"), -1);
    root.set(QStringLiteral("ParentDummyID"), QString());

    QList<bool> placed(records.size(), false);
    FolderNode::hangRows(
        root, QStringLiteral("id"), placed, [&hangsUnder](int i) { return hangsUnder[i]; },
        [&records, &hangsUnder](int i) {
            Record child;
            child.set(QStringLiteral("id"),
                      FolderNode::idValue(records[i].value(QStringLiteral("SavedFolderID"))));
            child.set(QStringLiteral("name"),
                      records[i].value(QStringLiteral("FolderName")).toString());
            child.set(QStringLiteral("Type"), FolderNode::DELETED_FOLDER);
            child.set(QStringLiteral("isMain"), false);
            child.set(QStringLiteral("isFolder"), true);
            child.set(QStringLiteral("parentID"),
                      records[i].value(QStringLiteral("ParentFolderID")));
            // The id the node really hangs under, which is -1 where the server's parent, kept in
            // parentID, is not among the deleted folders.
            child.set(QStringLiteral("ParentDummyID"), hangsUnder[i]);
            return child;
        });
    // The root is returned even when there are no rows; it then has no children field.
    return {QVariant::fromValue(root)};
}
