#include "view/splashscreen/MultiDPISplashScreen.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QTimer>

#include "toolkit/Density.h"

namespace {
QPixmap splashPicture(int width) {
    return QIcon(QStringLiteral(":/splash/splash.svg")).pixmap(QSize(width, width * 16 / 9));
}
} // namespace

MultiDPISplashScreen::MultiDPISplashScreen(QWidget* parent)
    : QWidget(parent)
    , m_picture160(splashPicture(320))
    , m_picture240(splashPicture(480))
    , m_picture320(splashPicture(640)) {
    setObjectName(QStringLiteral("splashScreen"));
}

MultiDPISplashScreen* MultiDPISplashScreen::cover(QWidget* window, int minimumMs) {
    auto* splash = new MultiDPISplashScreen(window);
    splash->setGeometry(window->rect());
    window->installEventFilter(splash); // follows the window's size
    splash->raise();
    splash->show();
    QTimer::singleShot(minimumMs, splash, &QObject::deleteLater);
    return splash;
}

bool MultiDPISplashScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == parentWidget())
        setGeometry(parentWidget()->rect());
    return false;
}

QPixmap MultiDPISplashScreen::getImageByDPI(double, int densityClass, const QSize&) const {
    switch (densityClass) {
    case 160:
        return m_picture160;
    case 240:
        return m_picture240;
    case 320:
        return m_picture320;
    default:
        return {};
    }
}

void MultiDPISplashScreen::paintEvent(QPaintEvent*) {
    const QPixmap picture = getImageByDPI(double(width()) / qMax(1, height()),
                                          toolkit::Density::densityClass(), size());
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x1f, 0x4e, 0x79));
    if (!picture.isNull())
        painter.drawPixmap(rect(), picture);
}
