#pragma once

#include "helper/RowCopy.h"
#include "platform/amf/Record.h"

#include <QTest>

// A server envelope around result rows.
inline QVariant envelopeOf(const QVariantList& rows) {
    Record envelope;
    envelope.set("IsSuccess", true);
    envelope.set("Result", rows);
    return QVariant::fromValue(envelope);
}

// Running a converter on its own output must give the same rows again, as a cached result
// passes it once more.
template <typename Converter> void verifyStable(Converter convert, const QVariant& raw) {
    const QVariant once = convert(raw);
    const QVariant snapshot = RowCopy::deep(once);
    const QVariant twice = convert(once);
    QVERIFY2(variantDeepEquals(twice, snapshot), "a second run changed the rows");
}
