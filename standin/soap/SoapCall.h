#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include "StandinExchange.h"
#include "platform/soap/XmlElement.h"

// One SOAP request as a stand-in service handler sees it: the operation and its arguments
// (the children of the body's operation element, in the order sent).
struct SoapCall {
    StandinRequest request;
    QString operation;
    QList<QPair<QString, QString>> arguments; // element name -> its text
    XmlElement element;                       // the operation element, for structured arguments
    QJsonObject member;                       // the signed-in member, when the service asks for one

    bool has(const QString& name) const;
    QString text(const QString& name) const;
    double number(const QString& name, double fallback = 0) const;
};
