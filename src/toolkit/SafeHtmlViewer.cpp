#include "toolkit/SafeHtmlViewer.h"

#include "toolkit/ResourcelessDocument.h"
#include "toolkit/UrlOpener.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocumentFragment>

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
            [this](const QSizeF& size) {
                // Only a new height changes the layout around the viewer.
                if (m_fitsContent && int(size.height()) != m_reportedHeight) {
                    m_reportedHeight = int(size.height());
                    updateGeometry();
                }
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
    return QSize(QTextBrowser::sizeHint().width(), int(document()->size().height()) +
                                                       margins.top() + margins.bottom() +
                                                       2 * frameWidth() + 2);
}

int SafeHtmlViewer::textWidthAt(int width) const {
    // The browser wraps its text at the viewport's width: the same frame and margins apply.
    return qMax(1, width - (this->width() - viewport()->width()));
}

int SafeHtmlViewer::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const int extra = margins.top() + margins.bottom() + 2 * frameWidth() + 2;
    const int textWidth = textWidthAt(width);
    if (qFuzzyCompare(document()->textWidth(), qreal(textWidth)))
        return int(document()->size().height()) + extra;
    if (textWidth != m_measuredWidth || document()->revision() != m_measuredRevision) {
        // Measured on a copy: the shown document keeps the width it is drawn at.
        ResourcelessDocument copy;
        copy.setDefaultFont(document()->defaultFont());
        copy.setDocumentMargin(document()->documentMargin());
        copy.setDefaultTextOption(document()->defaultTextOption());
        copy.setDefaultStyleSheet(document()->defaultStyleSheet());
        QTextCursor(&copy).insertFragment(QTextDocumentFragment(document()));
        copy.setTextWidth(textWidth);
        m_measuredWidth = textWidth;
        m_measuredRevision = document()->revision();
        m_measuredHeight = int(copy.size().height());
    }
    return m_measuredHeight + extra;
}

QSize SafeHtmlViewer::minimumSizeHint() const {
    return m_fitsContent ? QSize(0, sizeHint().height()) : QTextBrowser::minimumSizeHint();
}

void SafeHtmlViewer::resizeEvent(QResizeEvent* event) {
    // The browser rewraps its text at the new viewport width; a new height updates the
    // geometry through the document's size.
    QTextBrowser::resizeEvent(event);
}

} // namespace toolkit
