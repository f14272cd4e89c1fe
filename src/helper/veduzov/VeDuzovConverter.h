#pragma once

#include <QVariant>
#include <QVariantList>

class Record;

// Shapes the bookmark service's replies into what the bookmark screens show: the folder
// trees (writing the session's flat folder lists and main folder id), bookmark rows with
// their record links decoded, and the deleted bookmarks that lie in no deleted folder.
class VeDuzovConverter {
public:
    VeDuzovConverter() = delete;

    static QVariant LoadAllBookmarkFolder(const QVariant& reply);
    static QVariant LoadAllDeletedBookmarkFolder(const QVariant& reply);
    static QVariant LoadDesktopBookmarkFolder(const QVariant& rows);
    static QVariant LoadBookmarkForFolder(const QVariant& reply);
    static QVariant LoadDeletedBookmark(const QVariant& reply);

    // "address%$type%$client%$patient%$hospital"
    static void createNewLink(Record& row);
    // "ClientID=12%$key=34%$key=type%$keyXXaddress"
    static void recreateVeDuzovLink(Record& row);

    // The rows of a list, or of the first of the named tables of a data set.
    static QVariantList tableRows(const QVariant& reply, const QStringList& tables);
    // Ascending by URLName, case ignored; equal titles keep their order.
    static QVariantList sortedByTitle(QVariantList rows);
};
