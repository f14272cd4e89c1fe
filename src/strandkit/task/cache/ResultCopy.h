#pragma once

#include <QVariant>

namespace strandkit {

// A copy of a result graph that shares no record with the original: records, lists, maps,
// mixed arrays and vectors are copied all the way down, shared records stay shared (and cycles stay
// cycles) inside the copy, everything else is copied as the value it is.
class ResultCopy {
public:
    static QVariant of(const QVariant& value);
};

} // namespace strandkit
