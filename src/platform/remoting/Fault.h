#pragma once

#include <QString>
#include <QVariant>

// A failed remote call, as the remoting and SOAP clients report it.
struct Fault {
    QString faultCode;
    QString faultString;
    QString faultDetail;
    QVariant rootCause;
    QVariant extendedData;

    // The text to show a user: the server's words, else the code.
    QString message() const;
    QVariant toRecord() const;

    static Fault make(const QString& code, const QString& text, const QString& detail = {});
};

Q_DECLARE_METATYPE(Fault)
