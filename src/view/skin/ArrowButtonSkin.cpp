/*
 * Draws the button as one centred picture whose choice and opacity depend on the skin's state. A
 * state change and a new layout picture both end in showState(), which sets the two afresh.
 */
#include "view/skin/ArrowButtonSkin.h"

#include "helper/SkinPictures.h"
#include "toolkit/Picture.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>

ArrowButtonSkin::ArrowButtonSkin(const char* pictureName, int size, QWidget* parent)
    : toolkit::Skin(QStringLiteral("disabled"), parent)
    , m_image(new QLabel(this))
    , m_arrow(toolkit::Picture::load(SkinPictures::path(pictureName), size))
    , m_size(size) {
    m_image->setObjectName(QStringLiteral("image"));
    m_image->setAlignment(Qt::AlignCenter);
    // Must come before showState(), which casts the installed effect without a check.
    setGraphicsEffect(new QGraphicsOpacityEffect(this));
    showState();
}

void ArrowButtonSkin::setLayoutPicture(const QPixmap& picture) {
    m_layoutPicture = picture;
    showState();
}

void ArrowButtonSkin::stateChanged(const QString&, const QString&) {
    showState();
}

void ArrowButtonSkin::resizeEvent(QResizeEvent* event) {
    toolkit::Skin::resizeEvent(event);
    m_image->setGeometry(rect());
}

void ArrowButtonSkin::showState() {
    const QString state = currentState();
    const bool arrow = state == QLatin1String("over") || state == QLatin1String("down") ||
                       state == QLatin1String("disabled");
    // States other than these three, "up" among them, show the layout picture, which is a null
    // pixmap until one is set.
    m_image->setPixmap(arrow ? m_arrow : m_layoutPicture);
    static_cast<QGraphicsOpacityEffect*>(graphicsEffect())
        ->setOpacity(state == QLatin1String("disabled") ? 0.5 : 1.0);
}
