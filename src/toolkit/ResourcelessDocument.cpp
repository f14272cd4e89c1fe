/*
 * Answers a document's resource requests from memory by type alone, ignoring the URL;
 * SafeHtmlViewer uses answer() for its own override.
 */
#include "toolkit/ResourcelessDocument.h"

#include <QImage>
#include <QVariant>

namespace toolkit {

QImage ResourcelessDocument::placeholder() {
    // Built on the first request; later copies share its pixels.
    static const QImage picture = [] {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(QColor(0xcf, 0xd8, 0xdc));
        return image;
    }();
    return picture;
}

QVariant ResourcelessDocument::answer(int type) {
    if (type == QTextDocument::ImageResource)
        return placeholder();
    return QString();
}

QVariant ResourcelessDocument::loadResource(int type, const QUrl&) {
    return answer(type);
}

} // namespace toolkit
