/*
 * Places four markers, a band and the labels from positions kept in strip units, so that one
 * relayout can turn them into pixels at the current width. The markers and the band stay hidden
 * until moveArrows supplies their places. New labels, new places and a resize each lead to
 * relayout.
 */
#include "view/components/DateWindowSlider.h"

#include "toolkit/Picture.h"
#include "view/components/SliderArrow.h"

#include <QLabel>

#include <algorithm>

DateWindowSlider::DateWindowSlider(QWidget* parent)
    : QWidget(parent)
    , m_earliest(new SliderArrow(QStringLiteral("arrow_2"), this))
    , m_latest(new SliderArrow(QStringLiteral("arrow"), this))
    , m_negative(new SliderArrow(QStringLiteral("arrow2_2"), this))
    , m_positive(new SliderArrow(QStringLiteral("arrow2"), this))
    , m_winGraphic(new QWidget(this)) {
    m_winGraphic->setObjectName(QStringLiteral("winGraphic"));
    m_winGraphic->setAttribute(Qt::WA_StyledBackground);
    for (SliderArrow* arrow : {m_earliest, m_latest, m_negative, m_positive}) {
        // Each marker must contain a label named "arrow", since the lookup result is used
        // directly.
        arrow->findChild<QLabel*>(QStringLiteral("arrow"))
            ->setPixmap(toolkit::Picture::load(QStringLiteral(":/calc/chocToxTriangle.svg"),
                                               QSize(30, 20)));
        arrow->hide();
    }
    m_winGraphic->hide();
    setMinimumHeight(150);
}

SliderArrow* DateWindowSlider::marker(const QString& name) const {
    return findChild<SliderArrow*>(name, Qt::FindDirectChildrenOnly);
}

// The arguments run latest before earliest and positive before negative, the reverse of moveArrows
// in both pairs; the types are the same, so the compiler can't catch a swap.
void DateWindowSlider::setLabels(const QString& latest, const QString& earliest,
                                 const QString& positive, const QString& negative) {
    m_latest->populateText(latest);
    m_earliest->populateText(earliest);
    m_positive->populateText(positive);
    m_negative->populateText(negative);
    relayout();
}

void DateWindowSlider::moveArrows(double earliest, double latest, double negative,
                                  double positive) {
    m_earliest->setPosition(earliest);
    m_latest->setPosition(latest);
    m_negative->setPosition(negative);
    m_positive->setPosition(positive);
    // Positions are left edges, so adding half a triangle makes the band run from tip to tip: 100
    // and 300 give a band from 115 to 315.
    m_bandLeft = earliest + TriangleWidth / 2;
    m_bandWidth = latest - earliest;
    for (SliderArrow* arrow : {m_earliest, m_latest, m_negative, m_positive})
        arrow->show();
    m_winGraphic->show();
    relayout();
}

void DateWindowSlider::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void DateWindowSlider::relayout() {
    const double unit = width() / StripLength;
    const int triangleHeight = qMax(10, int(20 * unit));
    QList<SliderArrow*> arrows = {m_earliest, m_latest, m_negative, m_positive};
    // At a width of 320 pixels a unit is 0.5, so a marker at 200 stands at 100, 15 wide and 10
    // high; the minimum sizes keep it visible on narrower widgets.
    for (SliderArrow* arrow : arrows)
        arrow->setGeometry(int(arrow->position() * unit), 0, qMax(12, int(TriangleWidth * unit)),
                           triangleHeight);
    m_winGraphic->setGeometry(int(m_bandLeft * unit), triangleHeight + 2, int(m_bandWidth * unit),
                              10);
    // The labels stand below the line in the order of the dates.
    std::stable_sort(arrows.begin(), arrows.end(),
                     [](SliderArrow* a, SliderArrow* b) { return a->position() < b->position(); });
    // The band ends 12 pixels below the triangles, which leaves 6 before the first label.
    int top = triangleHeight + 18;
    for (SliderArrow* arrow : arrows) {
        QLabel* label = arrow->myLabel();
        const int height = label->heightForWidth(width());
        label->setGeometry(0, top, width(), qMax(height, label->sizeHint().height()));
        top += label->height() + 4;
    }
    // The labels' heights depend on the width, so the minimum height follows them to keep the last
    // one inside.
    setMinimumHeight(top);
}
