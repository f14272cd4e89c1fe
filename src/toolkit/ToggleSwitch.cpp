/*
 * A checkable button that centres its skin in a taller touch area, or paints a plain track and
 * knob when no skin was installed. The skin is looked up once in the constructor, so a default
 * installed later does not reach switches that already exist.
 */
#include "toolkit/ToggleSwitch.h"

#include "toolkit/Density.h"
#include "toolkit/Skin.h"

#include <QPainter>

namespace toolkit {

ToggleSwitch::ToggleSwitch(QWidget* parent)
    : SkinnableButton(parent) {
    setCheckable(true);
    setHoverStates(false); // a switch is touched, not hovered: only on and off move its thumb
    setSkin(Skin::createDefault(QStringLiteral("ToggleSwitch")));
}

QSize ToggleSwitch::sizeHint() const {
    const QSize picture = skin() ? SkinnableButton::sizeHint()
                                 : QSize(Density::pick(56, 84, 112), Density::pick(28, 42, 56));
    // Only the height is raised to finger size; the width stays that of the picture.
    return {picture.width(), qMax(picture.height(), Density::scaled(48))};
}

void ToggleSwitch::resizeEvent(QResizeEvent* event) {
    // The base class stretches the skin over the whole button, so it must run before the strip is
    // set. In a switch 48 high, a skin 28 high is placed at y 10.
    SkinnableButton::resizeEvent(event);
    if (Skin* shown = skin()) {
        const int side = qMin(height(), shown->sizeHint().height());
        shown->setGeometry(QRect(0, (height() - side) / 2, width(), side));
    }
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    if (skin())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(height(), Density::pick(28, 42, 56));
    const QRectF track = QRectF(0, (height() - side) / 2.0, width(), side).adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? palette().color(QPalette::Highlight)
                                 : palette().color(QPalette::Mid));
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const qreal knob = track.height() - 4;
    // The knob keeps 2 pixels from the track's edge. With a width of 56 and a side of 28, the
    // track runs from 1 to 55 and the knob is 22 wide, so x is 3 when off and 55 - 22 - 2 = 31
    // when on.
    const qreal x = isChecked() ? track.right() - knob - 2 : track.left() + 2;
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

} // namespace toolkit
