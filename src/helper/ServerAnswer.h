#pragma once

#include <QString>
#include <QVariant>

struct Fault;

// Reading the result envelope of a call that changes server data: the server may answer
// with IsSuccess false and a Message instead of failing the call.
class ServerAnswer {
public:
    // True unless the envelope says IsSuccess false.
    static bool succeeded(const QVariant& envelope);
    // For services that answer a change with a bare flag: also false when the answer itself
    // is the Boolean false.
    static bool confirmsChange(const QVariant& answer);
    // "<what> failed: <server message or fault text>".
    static QString failureText(const QString& what, const QVariant& envelope);
    static QString faultText(const QString& what, const Fault& fault);
};
