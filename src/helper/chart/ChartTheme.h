#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

class QAbstractAxis;
class QChart;
class QLegend;

// The look of every chart in one place: the series palette, the marker picture, fonts and the
// plain plot. The panel's colours (text and grid) come from the skin through its properties.
class ChartTheme {
public:
    ChartTheme() = delete;

    // The colour of the series or slice at a position; the palette repeats.
    static QColor color(int position);
    static int lineWeight();
    // A white diamond `size` pixels wide with an outline of the given colour and weight, for
    // the points of lines and areas.
    static QImage diamond(const QColor& color, int size, int weight);
    static int diamondSize();
    static QFont labelFont();

    // The chart itself: no animation, no background of its own (the panel's shows through),
    // small margins and the legend at the bottom.
    static void applyTo(QChart* chart, const QColor& text);
    static void styleAxis(QAbstractAxis* axis, const QColor& text, const QColor& grid);
};
