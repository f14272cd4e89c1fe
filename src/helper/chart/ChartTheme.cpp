/*
 * Gives charts their common look: series colours, line and marker sizes scaled to the screen's
 * density, a marker picture, and settings put straight onto a chart, its legend and its axes. The
 * functions share no state apart from the pictures kept by diamond(), so they can be called in any
 * order. Text and grid colours are passed in by the caller, while series colours come from the
 * palette here.
 */
#include "helper/chart/ChartTheme.h"

#include "toolkit/Density.h"

#include <QAbstractAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QHash>
#include <QLegend>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {
// Distinct on white and told apart by the colour-blind in pairs.
constexpr std::array<QRgb, 10> kPalette = {0x1e88e5, 0xe48701, 0xa5bc4e, 0x8e24aa, 0xe53935,
                                           0x00897b, 0xfdd835, 0x6d4c41, 0x546e7a, 0xd81b60};
} // namespace

// A negative position counts as 0 and the rest wrap: position 12 gives the same colour as position
// 2. QColor ignores the alpha bits of a QRgb, so the entries, written without any, come out
// opaque.
QColor ChartTheme::color(int position) {
    return QColor(kPalette[size_t(qMax(0, position)) % kPalette.size()]);
}

int ChartTheme::lineWeight() {
    return toolkit::Density::scaled(3);
}

int ChartTheme::diamondSize() {
    return toolkit::Density::scaled(12);
}

QImage ChartTheme::diamond(const QColor& color, int size, int weight) {
    // Every series of a colour shares one picture, so a rebuild draws none anew.
    static QHash<QPair<QRgb, int>, QImage> made;
    // Size and weight share one number: 12 and 3 give 12003. Two pairs can't meet as long as the
    // weight stays from 0 to 999.
    const auto key = qMakePair(color.rgba(), size * 1000 + weight);
    if (auto found = made.constFind(key); found != made.constEnd())
        return *found;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const double half = size / 2.0;
    // Half the pen's width falls outside the path, so the corners move in by that much: 1.5 for a
    // weight of 3.
    const double inset = qMin(half - 1, weight / 2.0);
    path.moveTo(half, inset);
    path.lineTo(size - inset, half);
    path.lineTo(half, size - inset);
    path.lineTo(inset, half);
    path.closeSubpath();
    painter.fillPath(path, Qt::white);
    painter.setPen(QPen(color, weight, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.drawPath(path);
    painter.end();
    made.insert(key, image);
    return image;
}

QFont ChartTheme::labelFont() {
    QFont font;
    font.setPixelSize(toolkit::Density::scaledFont(11));
    return font;
}

void ChartTheme::applyTo(QChart* chart, const QColor& text) {
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setDropShadowEnabled(false);
    const int margin = toolkit::Density::scaled(4);
    chart->setMargins(QMargins(margin, margin, margin, margin));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    QLegend* legend = chart->legend();
    legend->setAlignment(Qt::AlignBottom);
    legend->setFont(labelFont());
    legend->setLabelColor(text);
    legend->setShowToolTips(true);
}

void ChartTheme::styleAxis(QAbstractAxis* axis, const QColor& text, const QColor& grid) {
    axis->setLabelsFont(labelFont());
    axis->setLabelsColor(text);
    axis->setGridLineColor(grid);
    axis->setLinePenColor(grid);
    axis->setMinorGridLineVisible(false);
}
