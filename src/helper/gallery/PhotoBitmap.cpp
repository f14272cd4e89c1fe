/*
 * Holds separate picture steps with no shared state: scale or turn, encode as JPEG, then write as
 * Base64 text. A null picture gives a null result when scaled or turned, so callers check what
 * comes back.
 */
#include "helper/gallery/PhotoBitmap.h"

#include "platform/crypto/Base64.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

QImage PhotoBitmap::scaleForUpload(const QImage& picture) {
    if (picture.isNull() || picture.width() <= 0)
        return {};
    const double factor = double(UploadWidth) / picture.width();
    // A 1600 by 1200 picture has factor 0.5 and height 600. A 4000 by 2 one would get 0.4, cut to
    // 0, so the height is held at 1.
    const int height = qMax(1, int(picture.height() * factor));
    QImage bitmap(UploadWidth, height, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(factor, factor);
    painter.drawImage(0, 0, picture);
    return bitmap;
}

QImage PhotoBitmap::rotateClockwise(const QImage& picture) {
    if (picture.isNull())
        return {};
    QImage turned(picture.height(), picture.width(), QImage::Format_RGB32);
    turned.fill(Qt::black);
    QPainter painter(&turned);
    // The last transform set acts first: the picture is turned about the origin, which leaves it
    // at x from -h to 0, then moved right by its height h into the image.
    painter.translate(picture.height(), 0);
    painter.rotate(90);
    painter.drawImage(0, 0, picture);
    return turned;
}

QByteArray PhotoBitmap::encodeJpeg(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JpegQuality);
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return {};
    return bytes;
}

QString PhotoBitmap::toBase64Lines(const QByteArray& bytes) {
    return Base64::encode(bytes, true);
}
