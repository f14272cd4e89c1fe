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

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_fitsContent = false;
};

} // namespace toolkit
