#pragma once

#include <QByteArray>
#include <QString>

class Md5 {
public:
    // Lower-case hexadecimal digest.
    static QString hex(const QByteArray& data);
};
