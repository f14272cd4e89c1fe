#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

// What a stand-in SOAP handler answers: a value written by the operation's result type,
// a ready XML fragment for the result element, no result, or a SOAP fault.
struct SoapAnswer {
    enum class Kind { Json, Xml, Empty, Fault };
    Kind kind = Kind::Empty;
    QJsonValue json;
    QByteArray xml;
    QString faultCode = QStringLiteral("soap:Server");
    QString faultString;
    QString faultDetail;

    // Written by the operation's declared result type (simple or complex, arrays included).
    static SoapAnswer value(const QJsonValue& value);
    // The inner XML of the result element, as is (elements unprefixed: the service namespace).
    static SoapAnswer fragment(const QByteArray& xml);
    // A .NET data set: {"Table1": [rows...]} or {"Table1": {"Columns": {name: type}, "Rows":
    // [...]}}.
    static SoapAnswer dataSet(const QJsonObject& tables,
                              const QString& dataSetName = QStringLiteral("NewDataSet"));
    // The response element without a result child.
    static SoapAnswer empty();
    static SoapAnswer fault(const QString& text,
                            const QString& code = QStringLiteral("soap:Server"),
                            const QString& detail = {});
};
