#pragma once

#include "helper/viewerbase/ReviewMarker.h"

#include <QString>
#include <QVariantList>

// Archiving and unarchiving of the unassociated lab lists. A ticked group stands for its
// tests in the other status, a ticked test for itself when it is in the other status; ticks
// of tests inside a group do not count. The tests' `Status` changes once the server has
// accepted, so that a refused or failed update leaves them as the server has them.
class LabArchiveMarks {
public:
    LabArchiveMarks() = delete;

    static inline const QString ARCHIVED = QStringLiteral("Archived");
    static inline const QString UNARCHIVED = QStringLiteral("UnArchived");

    // The tests of `rows` (top-level rows, in order) that move to `target`.
    static QVariantList testsToChange(const QVariantList& rows, const QString& target);
    // One LabStatusParamDto per test, with the member's user name.
    static QVariantList statusItems(const QVariantList& tests, const QString& target);
    // The mark of the archive (true) or unarchive button; `accepted` runs after the
    // statuses were set.
    static ReviewMarker::Mark mark(bool archive, std::function<void()> accepted);
};
