#pragma once

#include <QByteArray>
#include <QString>

// Base64 as the servers and the stores expect it: lines of 76 characters separated by a line
// feed unless told not to; decoding skips every character outside the alphabet.
class Base64 {
public:
    static QString encode(const QByteArray& data, bool lineBreaks = true);
    static QByteArray decode(const QString& text);
    static QByteArray decode(const QByteArray& text);
};
