/*
 * Draws the stars and turns pointer positions into a rating. Moving the pointer sets a preview
 * count, which painting prefers over the stored rating; releasing the left button stores the count
 * and ends the preview. As a list row, the control needs setListData() before setData(), because
 * setData() reads the rating from the list data already held.
 */
#include "helper/rating/StarRating.h"

#include "platform/amf/Record.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>

namespace {
const QColor White(0xFFFFFF);
const QColor Yellow(0xFFC61A);
const QColor Red(0xE0262B);
const QColor Outline(0x8A8A8A);

// A five-pointed star filling a 13 by 11 box.
QPainterPath starPath(double left) {
    const double w = StarRating::STAR_WIDTH;
    const double h = StarRating::STAR_HEIGHT;
    // With a height of 11 the centre and the outer radius are both 6.05, so the top tip touches y
    // = 0.
    const QPointF centre(left + w / 2.0, h * 0.55);
    const double outer = h * 0.55;
    const double inner = outer * 0.45;
    QPainterPath path;
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? outer : inner;
        // Starts straight up and steps 36 degrees, alternating between tips and notches.
        const double angle = -M_PI / 2.0 + point * M_PI / 5.0;
        const QPointF at(centre.x() + radius * std::cos(angle) * (w / h),
                         centre.y() + radius * std::sin(angle));
        if (point == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}
} // namespace

StarRating::StarRating(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("starRating"));
    // Without tracking, Qt sends move events only while a button is held, and there would be no
    // hover preview.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void StarRating::setStarRatingValue(int value) {
    // The value is not clamped: 7 fills all five stars and -1 none, yet each is stored and
    // reported as given.
    m_rating = value;
    repaint();
    emit myRatingChange();
}

void StarRating::setStarRatingValue(double value) {
    // Converting NaN, an infinity or their like to int is undefined in C++, so these become 0.
    setStarRatingValue(std::isfinite(value) ? int(std::trunc(value)) : 0);
}

void StarRating::setData(const QVariant& data) {
    m_data = data;
    const QString label = Record::isRecord(m_listData)
                              ? Record::from(m_listData).value(QStringLiteral("label")).toString()
                          : m_listData.metaType().id() == QMetaType::QVariantMap
                              ? m_listData.toMap().value(QStringLiteral("label")).toString()
                              : m_listData.toString();
    m_rating = leadingWholeNumber(label);
    emit dataChange();
    update();
}

int StarRating::countAt(double x) {
    int count = 0;
    // The thresholds are 3.25, 20.25, 37.25, 54.25 and 71.25, so x = 25 gives 2. Anything left of
    // 3.25 gives 0, which lets a click there clear the rating.
    while (count < STARS && x >= count * STEP + STAR_WIDTH / 4.0)
        ++count;
    return count;
}

int StarRating::leadingWholeNumber(const QString& text) {
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(text);
    // "4 stars" gives 4 and "-2" gives -2; digits too large for an int give 0, as toInt() fails.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void StarRating::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Outline, 1));
    for (int star = 0; star < STARS; ++star) {
        // A preview of 0 still counts as hovering and draws all stars white, whatever the rating.
        const QColor fill =
            m_hovered >= 0 ? (m_hovered > star ? Red : White) : (m_rating > star ? Yellow : White);
        painter.setBrush(fill);
        painter.drawPath(starPath(star * STEP + 0.5));
    }
}

void StarRating::mouseMoveEvent(QMouseEvent* event) {
    setHovered(countAt(event->position().x()));
}

void StarRating::mouseReleaseEvent(QMouseEvent* event) {
    // Qt keeps sending events to the pressed widget, so a release outside it has to be ignored
    // here.
    if (!isEnabled() || event->button() != Qt::LeftButton || !rect().contains(event->pos()))
        return;
    // Ending the preview lets the new rating show in yellow until the pointer moves again.
    m_hovered = -1;
    m_oldRating = m_rating;
    m_rating = countAt(event->position().x());
    repaint();
}

void StarRating::leaveEvent(QEvent*) {
    setHovered(-1);
}

void StarRating::setHovered(int count) {
    m_hovered = count;
    update();
}
