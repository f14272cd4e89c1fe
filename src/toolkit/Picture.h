#pragma once

#include <QPixmap>
#include <QString>

namespace toolkit {

// A picture drawn from a vector file (or scaled from a bitmap) at an exact size in pixels,
// kept once per file and size.
class Picture {
public:
    static QPixmap load(const QString& path, int size);
    static QPixmap load(const QString& path, const QSize& size);
};

} // namespace toolkit
