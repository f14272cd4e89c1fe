#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "soap/SoapAnswer.h"
#include "soap/SoapCall.h"

struct StandinRequest;

// A stand-in SOAP service: its address, namespace, types and operations. The WSDL document
// is written from it (or given as text), requests are dispatched to the operations'
// handlers and answers written by the declared result types.
//
// Type names: "s:string", "s:int", "s:long", "s:double", "s:boolean", "s:dateTime" for
// XML Schema types, "tns:NAME" for a complex type of the service, and "DataSet" for a .NET
// data set result.
struct SoapField {
    QString name;
    QString type = QStringLiteral("s:string");
    bool repeated = false;

    // Value types are required and not nillable, as .NET declares them; everything else may
    // be left out (.NET reads a value type left out as its default).
    bool required() const;
    // Whether an argument's text is a value of the field's simple type.
    bool accepts(const QString& text) const;
};

struct SoapComplexType {
    QString name;
    QList<SoapField> fields;
};

struct SoapOperation {
    using Handler = std::function<SoapAnswer(const SoapCall&)>;
    QString name;
    QList<SoapField> inputs;
    QString resultType; // empty: the response carries no result element
    Handler handler;
};

struct SoapServiceDescription {
    QString path;            // e.g. "/members/webservices/membership/member.asmx"
    QString serviceName;     // XML name of the service, ports and bindings derive from it
    QString targetNamespace; // also the prefix of every SOAP action
    QList<SoapComplexType> types;
    QList<SoapOperation> operations;
    // Served in place of the written description; "{SERVICE_ADDRESS}" becomes the address.
    QString wsdlDocument;
    // When set, a request it refuses gets a fault; it may fill the call's member.
    std::function<bool(const StandinRequest&, QJsonObject* member)> authorize;
    QString unauthorizedText = QStringLiteral("The member is not signed in.");
    // The SOAP versions it has ports for (11, 12), both at its one address.
    QList<int> soapVersions = {11, 12};

    const SoapOperation* operation(const QString& name) const;
    const SoapComplexType* type(const QString& name) const;
};
