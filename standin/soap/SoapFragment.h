#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

struct SoapServiceDescription;

// XML fragments of stand-in SOAP answers, written from sample data.
class SoapFragment {
public:
    // The inner XML of an element of the given type: simple values as text, objects by the
    // complex type's fields in their order, arrays by the type's repeated field.
    static QByteArray value(const QJsonValue& value, const QString& type,
                            const SoapServiceDescription& service);
    // A .NET data set: inline schema (tables and typed columns) followed by the diffgram.
    // A table is a list of row objects, or {"Columns": {name: "int"|...}, "Rows": [...]}.
    static QByteArray dataSet(const QJsonObject& tables,
                              const QString& dataSetName = QStringLiteral("NewDataSet"));
    // The XML Schema text of a simple JSON value.
    static QString simpleText(const QJsonValue& value);
    static QByteArray escaped(const QString& text);
};
