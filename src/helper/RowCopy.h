#pragma once

#include <QVariant>

// Copies of server rows that no longer share objects with the original.
class RowCopy {
public:
    RowCopy() = delete;

    // Records and lists are copied all the way down; other values are plain values already.
    static QVariant deep(const QVariant& value);
};
