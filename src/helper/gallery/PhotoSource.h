#pragma once

#include <QString>
#include <QVariant>

namespace toolkit {
class AsyncImage;
}

// Where a photo row's picture comes from: ImageBase64 when the row has it (an empty text
// included), else the web address in Image.
class PhotoSource {
public:
    static QString of(const QVariant& row);
    static void show(toolkit::AsyncImage* image, const QVariant& row);
};
