#include "toolkit/SafeHtmlViewer.h"

#include "toolkit/ResourcelessDocument.h"
#include "toolkit/UrlOpener.h"

#include <QAbstractTextDocumentLayout>

namespace toolkit {

SafeHtmlViewer::SafeHtmlViewer(QWidget* parent)
    : QTextBrowser(parent) {
    setDocument(new ResourcelessDocument(this));
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { UrlOpener::open(url); });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] {
                if (m_fitsContent)
                    updateGeometry();
            });
}

QVariant SafeHtmlViewer::loadResource(int type, const QUrl&) {
    // QTextBrowser would read files and follow its search paths.
    return ResourcelessDocument::answer(type);
}

void SafeHtmlViewer::setFitsContent(bool fits) {
    m_fitsContent = fits;
    setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, fits ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    updateGeometry();
}

QSize SafeHtmlViewer::sizeHint() const {
    if (!m_fitsContent)
        return QTextBrowser::sizeHint();
    const QMargins margins = contentsMargins();
    return QSize(QTextBrowser::sizeHint().width(),
                 int(document()->size().height()) + margins.top() + margins.bottom() + 2);
}

QSize SafeHtmlViewer::minimumSizeHint() const {
    return m_fitsContent ? QSize(0, sizeHint().height()) : QTextBrowser::minimumSizeHint();
}

void SafeHtmlViewer::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    if (m_fitsContent) {
        document()->setTextWidth(viewport()->width());
        updateGeometry();
    }
}

} // namespace toolkit
