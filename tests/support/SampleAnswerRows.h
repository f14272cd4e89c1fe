#pragma once

#include "../platform/soap/AwaitToken.h"
#include "platform/amf/Record.h"
#include "vo/PaginationParam.h"

#include <QStringList>
#include <QVariant>

// Reading the list answers of the sample data in the service tests.

// The rows of an answer's "Result".
inline QVariantList resultRows(const CallOutcome& outcome) {
    return Record::from(outcome.result).value(QStringLiteral("Result")).toList();
}

// One field of each row, as text, in row order.
inline QStringList fieldOfRows(const QVariantList& rows, const QString& field) {
    QStringList values;
    for (const QVariant& row : rows)
        values.append(Record::from(row).value(field).toString());
    return values;
}

// The page record of a paged call.
inline QVariant page(int index, int size = 10) {
    return QVariant::fromValue(PaginationParam{index, size});
}
