/*
 * Builds failure values, picks the text to show for them and turns them into a record.
 */
#include "platform/remoting/Fault.h"

#include "platform/amf/Record.h"

// The detail stands in for a missing faultString: code "X" with detail "timeout" gives "timeout".
// The result is never empty, as a fixed sentence covers a fault without any text.
QString Fault::message() const {
    if (!faultString.isEmpty())
        return faultString;
    if (!faultDetail.isEmpty())
        return faultDetail;
    return faultCode.isEmpty() ? QStringLiteral("The request failed.") : faultCode;
}

QVariant Fault::toRecord() const {
    Record record;
    record.set(QStringLiteral("faultCode"), faultCode);
    record.set(QStringLiteral("faultString"), faultString);
    record.set(QStringLiteral("faultDetail"), faultDetail);
    record.set(QStringLiteral("rootCause"), rootCause);
    record.set(QStringLiteral("extendedData"), extendedData);
    return QVariant::fromValue(record);
}

Fault Fault::make(const QString& code, const QString& text, const QString& detail) {
    Fault fault;
    fault.faultCode = code;
    fault.faultString = text;
    fault.faultDetail = detail;
    return fault;
}
