/*
 * Loads a picture named by a string and shows it in the label. Web addresses are fetched through a
 * request and finish later; embedded data, resources and files are read before setSource()
 * returns. m_image keeps the picture at its original size and is null while none is loaded, which
 * is how the other methods decide between picture and fallback.
 */
#include "toolkit/AsyncImage.h"

#include "platform/net/HttpRequest.h"

#include <QUrl>

namespace toolkit {

AsyncImage::AsyncImage(QWidget* parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
}

AsyncImage::~AsyncImage() {
    if (m_request)
        m_request->abort();
}

void AsyncImage::setSource(const QString& source) {
    if (m_request) {
        // Disconnected before the abort, so that a finish caused by it cannot report a failure for
        // the new source.
        m_request->disconnect(this);
        m_request->abort();
        m_request->deleteLater();
    }
    m_source = source;
    m_image = QImage();
    if (source.isEmpty()) {
        showFallback();
        return;
    }
    const QUrl url(source);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        showFallback();
        auto* request = new HttpRequest(this);
        m_request = request;
        connect(request, &HttpRequest::finished, this, [this, request] {
            // Deleted later rather than at once, because this runs inside the request's own
            // signal.
            request->deleteLater();
            // A request that is no longer the current one must not overwrite the picture of a
            // newer source.
            if (m_request != request)
                return;
            m_request = nullptr;
            QImage image;
            if (request->succeeded() && image.loadFromData(request->body())) {
                showImage(image);
                emit ready();
            } else {
                emit failed(request->succeeded() ? tr("The picture could not be read.")
                                                 : request->errorString());
            }
        });
        request->get(url);
        return;
    }
    QImage image;
    if (scheme == QLatin1String("data")) {
        // Whatever follows the first comma is decoded as base64: in "data:image/png;base64,AAAA"
        // the comma is at 21 and the data starts at 22. Without a comma the image stays null and
        // counts as failed.
        const int comma = int(source.indexOf(QLatin1Char(',')));
        if (comma > 0)
            image.loadFromData(QByteArray::fromBase64(source.mid(comma + 1).toLatin1()));
    } else {
        // "qrc:/icons/a.png" becomes ":/icons/a.png", the form QImage loads resources by.
        image.load(scheme == QLatin1String("qrc") ? QStringLiteral(":") + url.path() : source);
    }
    if (image.isNull()) {
        showFallback();
        emit failed(tr("The picture could not be read."));
        return;
    }
    showImage(image);
    // Sent before setSource() returns on this path, so listeners have to be connected beforehand.
    emit ready();
}

void AsyncImage::setFallback(const QPixmap& picture) {
    m_fallback = picture;
    if (m_image.isNull())
        showFallback();
}

void AsyncImage::setScaledToFit(bool fit) {
    m_scaledToFit = fit;
    if (!m_image.isNull())
        showImage(m_image);
}

void AsyncImage::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (!m_image.isNull() && m_scaledToFit)
        showImage(m_image);
}

void AsyncImage::showImage(const QImage& image) {
    m_image = image;
    QPixmap picture = QPixmap::fromImage(image);
    // Scaled from the original each time, so repeated resizing does not add blur. A 400 x 200
    // picture in a 100 x 100 label is drawn 100 x 50; a label without a size gets it unscaled.
    if (m_scaledToFit && width() > 0 && height() > 0)
        picture = picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(picture);
}

void AsyncImage::showFallback() {
    if (m_fallback.isNull())
        clear();
    else
        setPixmap(m_fallback);
}

} // namespace toolkit
