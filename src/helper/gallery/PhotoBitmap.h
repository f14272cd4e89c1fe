#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The picture work between the camera or library and the upload: scaling to the gallery's
// width, turning, and the JPEG and Base64 forms the web site stores.
class PhotoBitmap {
public:
    static constexpr int UploadWidth = 800;
    static constexpr int JpegQuality = 100;

    // Scaled to 800 pixels wide (height by the same factor, fraction cut) on opaque white.
    static QImage scaleForUpload(const QImage& picture);
    // A copy turned 90 degrees clockwise on opaque black: (x, y) lands at (h - 1 - y, x).
    static QImage rotateClockwise(const QImage& picture);
    // The JPEG file's bytes at quality 100; the alpha channel is dropped. Empty on failure.
    static QByteArray encodeJpeg(const QImage& picture);
    // Base64 with a line feed after every 76 characters.
    static QString toBase64Lines(const QByteArray& bytes);
};
