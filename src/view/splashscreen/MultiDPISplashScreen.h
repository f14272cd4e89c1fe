#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

// The picture shown while the application starts: one per density class.
class MultiDPISplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit MultiDPISplashScreen(QWidget* parent = nullptr);

    // The picture of the density class (160, 240 or 320), or a null picture for any other.
    QPixmap getImageByDPI(double aspectRatio, int densityClass, const QSize& resolution) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture160;
    QPixmap m_picture240;
    QPixmap m_picture320;
};
