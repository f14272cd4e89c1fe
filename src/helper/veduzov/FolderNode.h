#pragma once

#include "platform/amf/Record.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

// The folder records the bookmark screens share: a Record with `id`, `name`, `Type`, the
// kind flags and `children` (absent on a leaf). Ids compare as numbers; a missing or
// unreadable id is not-a-number and equals nothing.
class FolderNode {
public:
    FolderNode() = delete;

    static inline const QString FOLDER = QStringLiteral("Folder");
    static inline const QString PATIENT_FOLDER = QStringLiteral("PatientFolder");
    static inline const QString DELETED_FOLDER = QStringLiteral("DeletedFolder");

    // An id as a number: numbers as they are, decimal text read, anything else NaN.
    static double idNumber(const QVariant& value);
    // The id as the screens keep it: an integer where it is one, else the number.
    static QVariant idValue(const QVariant& value);
    static bool sameId(const QVariant& a, const QVariant& b);
    // Null or absent; an empty text still names a parent.
    static bool isNoParent(const QVariant& parent);

    static QVariantList children(const Record& node);
    static void appendChild(Record& node, const Record& child);
    // The rows of a folder answer as records.
    static QList<Record> records(const QVariantList& rows);
    // Hangs rows below `node` depth first, in row order: row i goes under the node whose
    // `idField` is `parentOf(i)`, as the node `makeNode(i)`. `placed` has a mark a row and
    // marks the rows hung, so that each hangs once.
    static void hangRows(Record& node, const QString& idField, QList<bool>& placed,
                         const std::function<QVariant(int)>& parentOf,
                         const std::function<Record(int)>& makeNode);
    // Present and true / present and false: an absent flag is neither.
    static bool isSet(const Record& node, const QString& flag);
    static bool isCleared(const Record& node, const QString& flag);
};
