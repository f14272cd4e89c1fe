#pragma once

#include <QVariantList>

// Builds the tree of deleted folders under the "Deleted Folder" root (id -1): a deleted
// folder hangs under its parent when that is deleted too, else under the root. The rows are
// never changed and each is placed once.
class TreeDeletedFactory {
public:
    TreeDeletedFactory() = delete;

    static QVariantList buildComboArrayFolder(const QVariantList& rows);
    // A list holding the root alone.
    static QVariantList buildTreeFromResult(const QVariantList& rows);
};
