#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>

// What the notes filter hands back on apply. The notes list applies a returned value only
// when it is one of these (from()), so a record or a refresh text never reads as a filter.
struct NotesFilterObject {
    QDateTime startDate;
    QDateTime endDate;
    QString noteType = QStringLiteral("All");
    QString noteUser = QStringLiteral("All");
    // -1 for the "All" author, else the author's UniqueId.
    double userId = -1;
    bool isAttachment = false;
    // The chosen client's ClientId (type "Client") or patient's AnimalId (type "Patient").
    QString addedParam;

    static bool holds(const QVariant& value);
};

Q_DECLARE_METATYPE(NotesFilterObject)

inline bool NotesFilterObject::holds(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<NotesFilterObject>();
}
