#pragma once

#include <QTextBrowser>

namespace toolkit {

// The one read-only viewer of markup from the servers: it loads no resource (a placeholder
// for every picture), and a tapped link goes to the URL opener (web and mail addresses only),
// never to the browser's own navigation. Hand it sanitised HTML.
class SafeHtmlViewer : public QTextBrowser {
    Q_OBJECT

public:
    explicit SafeHtmlViewer(QWidget* parent = nullptr);

    // Grows with its text instead of scrolling, for a viewer inside a scrolling page.
    void setFitsContent(bool fits);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_fitsContent; }
    int heightForWidth(int width) const override;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The width the text wraps at inside a viewer `width` wide.
    int textWidthAt(int width) const;

    bool m_fitsContent = false;
    // The last height measured for another width than the shown one, with what it was for:
    // asking for a height never rewraps the shown text, which would start a new layout pass.
    mutable int m_measuredWidth = -1;
    mutable int m_measuredRevision = -1;
    mutable int m_measuredHeight = 0;
    int m_reportedHeight = -1;
};

} // namespace toolkit
