/*
 * Renders or scales a picture once and answers later requests from a table kept for the life of
 * the program, keyed by path and size.
 */
#include "toolkit/Picture.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace toolkit {

QPixmap Picture::load(const QString& path, int size) {
    return load(path, QSize(size, size));
}

QPixmap Picture::load(const QString& path, const QSize& size) {
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1@%2x%3").arg(path).arg(size.width()).arg(size.height());
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    QPixmap picture;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (renderer.isValid()) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            picture = QPixmap::fromImage(image);
        }
    } else {
        // The aspect ratio is kept, so the result can be smaller than asked: a 200x100 bitmap at
        // 50x50 becomes 50x25.
        picture = QPixmap(path).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // A picture that could not be loaded is kept as well, so the same request is not tried again.
    cache.insert(key, picture);
    return picture;
}

} // namespace toolkit
