/*
 * Builds a background and a thumb through factories and slides the thumb between two ends as the
 * skin's state changes. State changes and resizes both end in layoutThumb, which reads the current
 * state and restarts one shared animation. The default constructor passes the picture factories of
 * this namespace.
 */
#include "view/skin/SwitcherSkin.h"

#include "helper/SkinPictures.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QLabel>

namespace {

QSize switchSize() {
    return {toolkit::Density::pick(56, 84, 112), toolkit::Density::pick(28, 42, 56)};
}

QPixmap backgroundPicture(bool on) {
    return toolkit::Picture::load(
        SkinPictures::path(on ? "switch_background_on" : "switch_background"), switchSize());
}

QWidget* pictureBackground(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("background"));
    label->setProperty("switchPicture", true);
    label->setPixmap(backgroundPicture(false));
    label->setScaledContents(true);
    label->setGeometry(QRect(QPoint(0, 0), switchSize()));
    return label;
}

QWidget* pictureThumb(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("thumb"));
    const int side = switchSize().height();
    label->setPixmap(toolkit::Picture::load(SkinPictures::path("switch_thumb"), side));
    label->setFixedSize(side, side);
    return label;
}

} // namespace

SwitcherSkin::SwitcherSkin(QWidget* parent)
    : SwitcherSkin(pictureBackground, pictureThumb, parent) {}

// An empty factory leaves its part null, and without a thumb there is no animation either;
// layoutThumb returns on a null thumb before it touches m_motion.
SwitcherSkin::SwitcherSkin(PartFactory background, PartFactory thumb, QWidget* parent)
    : toolkit::Skin(QStringLiteral("up"), parent) {
    if (background)
        m_background = background(this);
    if (thumb) {
        m_thumb = thumb(this);
        m_motion = new QPropertyAnimation(m_thumb, "pos", this);
        m_motion->setDuration(kMotionMs);
        m_motion->setEasingCurve(QEasingCurve::OutCubic);
    }
}

QSize SwitcherSkin::sizeHint() const {
    return switchSize();
}

void SwitcherSkin::stateChanged(const QString&, const QString& to) {
    // On and off differ in colour too, not by the thumb's side alone.
    auto* picture = qobject_cast<QLabel*>(m_background.data());
    // The property marks a label made by pictureBackground, so a label from another factory keeps
    // its own picture. States other than these two keep the last picture shown.
    if (picture && picture->property("switchPicture").toBool() &&
        (to == QLatin1String("up") || to == QLatin1String("upAndSelected")))
        picture->setPixmap(backgroundPicture(to == QLatin1String("upAndSelected")));
    layoutThumb();
}

void SwitcherSkin::resizeEvent(QResizeEvent* event) {
    toolkit::Skin::resizeEvent(event);
    layoutThumb();
}

void SwitcherSkin::layoutThumb() {
    if (!m_thumb)
        return;
    // With a skin 84 wide and a thumb 42 wide, off is x = 0 and on is x = 84 - 42 = 42.
    int target;
    if (currentState() == QLatin1String("up"))
        target = 0;
    else if (currentState() == QLatin1String("upAndSelected"))
        target = width() - m_thumb->width();
    else
        return; // pressed or disabled: the thumb stays
    // Restarting from the present position lets a switch reversed in mid-slide turn back without a
    // jump.
    m_motion->stop();
    m_motion->setStartValue(m_thumb->pos());
    m_motion->setEndValue(QPoint(target, m_thumb->y()));
    m_motion->start();
}
