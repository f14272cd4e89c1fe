#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

// The picture shown while the application starts: one per density class.
class MultiDPISplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit MultiDPISplashScreen(QWidget* parent = nullptr);

    // Lays a splash over the whole window (above what the window holds now), for a window whose
    // first screen is built: it goes as soon as the event loop runs, with no minimum time on
    // screen. Returns it.
    static MultiDPISplashScreen* cover(QWidget* window);

    // The picture of the density class (160, 240 or 320), or a null picture for any other.
    QPixmap getImageByDPI(double aspectRatio, int densityClass, const QSize& resolution) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Rendered from the picture's SVG when first asked for, once per process: a window
    // paints only its own density's picture.
    mutable QPixmap m_picture160;
    mutable QPixmap m_picture240;
    mutable QPixmap m_picture320;
};
