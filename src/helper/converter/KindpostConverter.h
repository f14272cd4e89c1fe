#pragma once

#include <QString>
#include <QVariant>

// Shapes the answers of the web site's client mailbox: the folder tree and the message pages.
class KindpostConverter {
public:
    KindpostConverter() = delete;

    static inline const QString TRASH = QStringLiteral("Trash");
    static inline const QString ARCHIVE = QStringLiteral("Archive");
    // The mark of the one folder whose messages are removed for good.
    static inline const QString IS_TRASH = QStringLiteral("isTrash");

    // Each top-level folder gets `children` (its `SubFolder`, or none); the top-level folder
    // the server titles "Trash" is shown as "Archive" and marked `isTrash`. A sub-folder keeps
    // its title and is no trash. No folders at all give an empty list; a refused answer passes
    // unchanged.
    static QVariant buildTreeFolder(const QVariant& result);
    // Each message gets `TempDate` (from `SentDateGMT`) and `newSentDate` (its text); the page
    // is sorted newest first. A refused answer passes unchanged.
    static QVariant convertMessageFolder(const QVariant& result);

    static bool isTrash(const QVariant& folder);
    static QString dateText(const QDateTime& date);
};
