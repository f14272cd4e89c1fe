#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>

namespace toolkit {

// One change notice of an ArrayCollection. `kind` is one of the texts below or a subclass's
// own kind (for example a paging notice); `location` is a position in the collection's view
// (-1 when the notice has none) and `items` the rows concerned.
struct CollectionChange {
    static inline const QString Add = QStringLiteral("add");
    static inline const QString Remove = QStringLiteral("remove");
    static inline const QString Replace = QStringLiteral("replace");
    static inline const QString Update = QStringLiteral("update");
    // The view was rebuilt (filter or sort re-applied, notices resumed): lay everything out again.
    static inline const QString Refresh = QStringLiteral("refresh");
    // The source was replaced or emptied.
    static inline const QString Reset = QStringLiteral("reset");

    QString kind;
    int location = -1;
    QVariantList items;

    // Whether the view may have changed beyond `location` (a list must re-read everything).
    bool isWholeChange() const { return kind == Refresh || kind == Reset; }
};

} // namespace toolkit

Q_DECLARE_METATYPE(toolkit::CollectionChange)
