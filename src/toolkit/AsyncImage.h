#pragma once

#include <QLabel>
#include <QPointer>

class HttpRequest;

namespace toolkit {

// A picture loaded in the background from a web address, or at once from a resource or file
// path or a data: address. While the picture is on its way (or when it fails) the fallback
// picture shows. ready() and failed() report the outcome; a newer source replaces an older
// one still loading.
class AsyncImage : public QLabel {
    Q_OBJECT

public:
    explicit AsyncImage(QWidget* parent = nullptr);
    ~AsyncImage() override;

    QString source() const { return m_source; }
    void setSource(const QString& source);
    void setFallback(const QPixmap& picture);
    // Draw the picture scaled into the widget, keeping its proportions.
    void setScaledToFit(bool fit);
    QImage image() const { return m_image; }

signals:
    void ready();
    void failed(const QString& message);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showImage(const QImage& image);
    void showFallback();

    QString m_source;
    QImage m_image;
    QPixmap m_fallback;
    QPointer<HttpRequest> m_request;
    bool m_scaledToFit = true;
};

} // namespace toolkit
