/*
 * Paints a dog and circling mosquitoes, working out each position from the widget's size, a table
 * of figures and the current frame number of a FrameAnimation. The one thing remembered between
 * paints here is the hash of wing opacities. The frameShown signal fills it on frame 0, and
 * paintEvent reads it back through wingOpacity.
 */
#include "view/components/MosquitoAnimation.h"

#include "view/components/FrameAnimation.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr int Frames = 12;
// Centre and radius are fractions of the widget's width and height, so the picture scales with it;
// phase is a start angle in radians that keeps the figures from moving in step.
struct Figure {
    const char* name;
    double cx, cy, radius, phase;
};
constexpr Figure Figures[] = {{"Mesquito1_13", 0.30, 0.25, 0.10, 0.0},
                              {"Mesquito2_7", 0.62, 0.18, 0.08, 1.5},
                              {"Mesquito3_4", 0.80, 0.40, 0.07, 3.0},
                              {"Mesquito4_10", 0.15, 0.55, 0.09, 4.2}};
constexpr const char* Wings[] = {"Wing_L2_mc", "Wing_R2_mc", "Wing_R3_mc"};
QString key(const QString& figure, const QString& wing) {
    return figure + QLatin1Char('/') + wing;
}
} // namespace

MosquitoAnimation::MosquitoAnimation(QWidget* parent)
    : QWidget(parent)
    , m_animation(new FrameAnimation(this, Frames, 1200)) {
    setObjectName(QStringLiteral("mosquitoAnimation"));
    setMinimumHeight(110);
    connect(m_animation, &FrameAnimation::frameShown, this, &MosquitoAnimation::frameShown);
}

// A wing with no entry gets 0.6, so the hash needs to hold just the exceptions.
double MosquitoAnimation::wingOpacity(const QString& figure, const QString& wing) const {
    return m_wingOpacity.value(key(figure, wing), 0.6);
}

void MosquitoAnimation::frameShown(int frame) {
    if (frame != 0)
        return;
    m_wingOpacity.insert(key(QStringLiteral("Mesquito1_13"), QStringLiteral("Wing_R2_mc")), 0.2);
    m_wingOpacity.insert(key(QStringLiteral("Mesquito1_13"), QStringLiteral("Wing_L2_mc")), 0.2);
    m_wingOpacity.insert(key(QStringLiteral("Mesquito4_10"), QStringLiteral("Wing_R3_mc")), 0.25);
}

void MosquitoAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    // The dog, sitting.
    painter.setPen(QPen(QColor(0x4a3426), 2));
    painter.setBrush(QColor(0xc89a6a));
    painter.drawEllipse(QPointF(w * 0.5, h * 0.72), w * 0.16, h * 0.18);
    painter.drawEllipse(QPointF(w * 0.62, h * 0.45), w * 0.07, h * 0.13);
    painter.drawLine(QPointF(w * 0.42, h * 0.88), QPointF(w * 0.42, h * 0.98));
    painter.drawLine(QPointF(w * 0.58, h * 0.88), QPointF(w * 0.58, h * 0.98));
    // The mosquitoes, each on its own circle.
    const double turn = 2 * M_PI * qMax(0, m_animation->frame()) / Frames;
    for (const Figure& figure : Figures) {
        // At 240 x 120 the first figure has its centre at (72, 30) and radii of 24 and 12. Frame 0
        // puts it at (96, 30); frame 3 is a quarter turn, which gives (72, 42).
        const QPointF at(w * figure.cx + w * figure.radius * qCos(turn + figure.phase),
                         h * figure.cy + h * figure.radius * qSin(turn + figure.phase));
        painter.setPen(QPen(QColor(0x37474f), 1.5));
        painter.drawLine(at, at + QPointF(10, 4));
        for (int i = 0; i < 3; ++i) {
            const QString wing = QLatin1String(Wings[i]);
            QColor colour(0x90a4ae);
            colour.setAlphaF(float(wingOpacity(QLatin1String(figure.name), wing)));
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            // The wings alternate above and below the body: offsets (3, -4), (5, 4) and (7, -4)
            // for i = 0, 1, 2.
            painter.drawEllipse(at + QPointF(3 + 2 * i, -4 + (i % 2) * 8), 4, 2.5);
        }
    }
}
