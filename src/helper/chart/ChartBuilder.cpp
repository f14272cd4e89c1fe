/*
 * Turns rows of data into Qt Charts series inside a panel and wires taps on them back to the row
 * they came from. A line, area or bar drawing leaves early if no series has a row; otherwise it
 * empties the chart, numbers the x texts as categories, makes its series by those numbers, adds
 * the two axes and only then attaches the series to them. The pie has no axes and works out shares
 * of a sum instead. Legend placement comes last, when the entries exist. The builder keeps no
 * state between calls: tap handlers hold their own copies of the rows.
 */
#include "helper/chart/ChartBuilder.h"

#include "helper/DisplayText.h"
#include "helper/chart/ChartPanel.h"
#include "helper/chart/ChartTheme.h"
#include "helper/chart/PieLabels.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"

#include <algorithm>

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QHash>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QSplineSeries>
#include <QValueAxis>

#include <QtMath>

#include <cmath>
#include <limits>

namespace {

// What a category label keeps clear on each side of its text, at 160 dpi (the axis's own
// padding and a little more).
constexpr int kLabelPadding = 6;
// What the value axis and the margins take of the panel's width, at 160 dpi.
constexpr int kBesidePlot = 40;
// Width of a panel that has not been laid out yet.
constexpr int kPhoneWidth = 360;

// The two members mirror each other: index[labels[i]] is i, and each label occurs once. That i is
// the category's x value on the axis and its position in a bar set.
struct Categories {
    QStringList labels;
    QHash<QString, int> index;
};

// Series with the x texts Mon, Tue and Tue, Wed give Mon 0, Tue 1, Wed 2, so rows of different
// series with the same text share one position.
Categories categoriesOf(const QList<ChartSeries>& series) {
    Categories categories;
    for (const ChartSeries& one : series)
        for (const QVariant& row : one.rows) {
            const QString label = ChartBuilder::field(row, one.xField).toString();
            if (!categories.index.contains(label)) {
                categories.index.insert(label, int(categories.labels.size()));
                categories.labels << label;
            }
        }
    return categories;
}

// For each category, the series' row there (its first one) or -1.
QVector<int> rowsByCategory(const ChartSeries& series, const Categories& categories) {
    QVector<int> rows(categories.labels.size(), -1);
    for (int i = 0; i < series.rows.size(); ++i) {
        const int at = categories.index.value(
            ChartBuilder::field(series.rows[i], series.xField).toString(), -1);
        if (at >= 0 && rows[at] < 0)
            rows[at] = i;
    }
    return rows;
}

QColor colorOf(const ChartSeries& series, int position) {
    return series.color.isValid() ? series.color : ChartTheme::color(position);
}

// The chart deletes its series itself, but removeAxis hands the axis back to the caller, so it has
// to be deleted here or each redraw would leave the old axes behind.
void removeEverything(QChart* chart) {
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

// Reports the row under a tap at value position `at` of a series over categories.
void connectTap(QXYSeries* line, ChartPanel* panel, const ChartSeries& series,
                const QVector<int>& rowAt) {
    // The handler keeps its own copy of the rows, as the caller's series may be gone by the time
    // of a tap. With the panel as context, the connection ends when either the line or the panel
    // goes.
    const QVariantList rows = series.rows;
    QObject::connect(line, &QXYSeries::clicked, panel, [panel, rows, rowAt](const QPointF& at) {
        // A tap between two points counts for the nearer category: x 1.8 reports category 2. Taps
        // beyond the ends, or at a category where this series has no row, report nothing.
        const int category = int(std::lround(at.x()));
        if (category < 0 || category >= rowAt.size() || rowAt[category] < 0)
            return;
        panel->reportTap(rowAt[category], rows[rowAt[category]]);
    });
}

// Before its first layout a widget's width() is only a default, so a panel that is not visible
// counts as kPhoneWidth.
int widthOf(ChartPanel* panel) {
    return panel->width() > 0 && panel->isVisible() ? panel->width() : kPhoneWidth;
}

// Diamonds closer than their own size would only smear the line.
bool diamondsFit(ChartPanel* panel, const Categories& categories) {
    // One and a half diamond sizes per category: with diamonds of 10, 24 categories need a width
    // of 360.
    return widthOf(panel) >= categories.labels.size() * ChartTheme::diamondSize() * 3 / 2;
}

// Diamonds need both the series' own wish and the caller's word that they fit. The line comes back
// without a parent; the chart takes ownership once attach adds it.
QXYSeries* makeLine(const ChartSeries& series, const QColor& color, bool diamonds) {
    QXYSeries* line = series.curve ? static_cast<QXYSeries*>(new QSplineSeries)
                                   : static_cast<QXYSeries*>(new QLineSeries);
    const int weight =
        series.weight > 0 ? toolkit::Density::scaled(series.weight) : ChartTheme::lineWeight();
    QPen pen(color, weight);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    line->setPen(pen);
    line->setName(series.name);
    if (series.diamonds && diamonds) {
        const int size = ChartTheme::diamondSize();
        line->setMarkerSize(size);
        line->setLightMarker(ChartTheme::diamond(color, size, weight));
    }
    return line;
}

// Points keep the order of the rows and are not sorted by x. A row without a number is left out
// altogether, which makes the line join its neighbours.
QList<QPointF> pointsOf(const ChartSeries& series, const Categories& categories) {
    QList<QPointF> points;
    points.reserve(series.rows.size());
    for (const QVariant& row : series.rows) {
        const double value = ChartBuilder::number(row, series.yField);
        if (std::isfinite(value))
            points << QPointF(
                categories.index.value(ChartBuilder::field(row, series.xField).toString()), value);
    }
    return points;
}

// A smooth curve through the points, as short straight steps: an area's fill joins its edge's
// points straight, so a curved area needs its curve as points. Monotone cubic (Fritsch and
// Carlson), so the curve never swings below 0 or above its neighbours between two counts.
QList<QPointF> smoothed(const QList<QPointF>& points) {
    constexpr int kSteps = 8;
    const qsizetype n = points.size();
    if (n < 3)
        return points;
    // Rise per x of each piece between two points. Two points at the same x, or running backwards,
    // count as flat, which also avoids a division by zero.
    QVector<double> slope(n - 1);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const double dx = points[i + 1].x() - points[i].x();
        slope[i] = dx > 0 ? (points[i + 1].y() - points[i].y()) / dx : 0.0;
    }
    QVector<double> tangent(n);
    tangent[0] = slope[0];
    tangent[n - 1] = slope[n - 2];
    // Where the slope changes sign or is flat on one side, the tangent is 0, so a peak stays on
    // its point. Otherwise it is the mean: slopes 2 and 4 give 3.
    for (qsizetype i = 1; i + 1 < n; ++i)
        tangent[i] = slope[i - 1] * slope[i] <= 0 ? 0.0 : (slope[i - 1] + slope[i]) / 2;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        // A flat piece needs both its tangents at 0 to stay flat, and its slope cannot serve as
        // the divisor below.
        if (slope[i] == 0) {
            tangent[i] = tangent[i + 1] = 0;
            continue;
        }
        const double a = tangent[i] / slope[i];
        const double b = tangent[i + 1] / slope[i];
        const double length = a * a + b * b;
        // Tangents too steep for their piece are shortened together until a and b lie on a circle
        // of radius 3. With slopes 7, 1, 5 the middle piece has tangents 4 and 3: 16 + 9 is over
        // 9, the scale is 3 / 5, and they become 2.4 and 1.8.
        if (length > 9) {
            const double scale = 3 / std::sqrt(length);
            tangent[i] = scale * a * slope[i];
            tangent[i + 1] = scale * b * slope[i];
        }
    }
    QList<QPointF> curve;
    curve.reserve((n - 1) * kSteps + 1);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const QPointF from = points[i];
        const QPointF to = points[i + 1];
        const double dx = to.x() - from.x();
        // Each piece gives its start and seven steps on the way but not its end, which is the
        // start of the next one; the very last point is added after the loop. Three points thus
        // give 17.
        for (int step = 0; step < kSteps; ++step) {
            const double t = double(step) / kSteps;
            const double t2 = t * t;
            const double t3 = t2 * t;
            // Cubic Hermite form: at t = 0 it yields from's y, at t = 1 to's y, with the tangents
            // steering the curve in between. They are slopes per x, hence the factor dx.
            const double y = (2 * t3 - 3 * t2 + 1) * from.y() +
                             (t3 - 2 * t2 + t) * dx * tangent[i] + (-2 * t3 + 3 * t2) * to.y() +
                             (t3 - t2) * dx * tangent[i + 1];
            curve << QPointF(from.x() + t * dx, y);
        }
    }
    curve << points.last();
    return curve;
}

// A label's lines as display text: server text that holds markup or entities reads as text,
// and the label's own line breaks stay.
QString shownLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = DisplayText::of(line, DisplayText::Breaks::Blanks);
    return lines.join(QLatin1Char('\n'));
}

void addCategoryAxis(ChartPanel* panel, const Categories& categories) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int count = int(categories.labels.size());
    const int plot = widthOf(panel) - toolkit::Density::scaled(kBesidePlot);
    // The axis gives each of its n labels a width of plot / (n + 1) and cuts a longer one
    // short, so only as many as fit whole are shown: every step-th one.
    const QFontMetrics metrics(ChartTheme::labelFont());
    int widest = 0;
    for (const QString& label : categories.labels)
        widest = qMax(widest, metrics.horizontalAdvance(label));
    const int room = widest + 2 * toolkit::Density::scaled(kLabelPadding);
    // With a plot of 320 and a room of 60, 320 / 60 - 1 leaves 4 labels fitting; ten categories
    // then get a step of (10 + 3) / 4 = 3 and show labels 0, 3, 6 and 9. The qMax calls keep both
    // divisors at 1 or more.
    const int fitting = qMax(1, plot / qMax(1, room) - 1);
    const int step = qMax(1, (count + fitting - 1) / fitting);
    // Half a category stays free at either end, so the first and last points do not sit on the
    // plot's edge. A single category gets the range -0.5 to 0.5.
    axis->setStartValue(-0.5);
    for (int i = 0; i < count; i += step)
        axis->append(categories.labels[i], i);
    axis->setRange(-0.5, qMax(0.5, count - 0.5));
    axis->setGridLineVisible(false);
    ChartTheme::styleAxis(axis, panel->textColor(), panel->gridColor());
    panel->chart()->addAxis(axis, Qt::AlignBottom);
}

QValueAxis* addValueAxis(QChart* chart, double low, double high, Qt::Alignment side,
                         const QColor& text, const QColor& grid) {
    auto* axis = new QValueAxis;
    // A range needs some extent: values that are all 0 would give 0 to 0, and get 0 to 1 instead.
    if (!(high > low))
        high = low + 1;
    // Room above the highest point for its marker.
    axis->setRange(low, high + (high - low) * 0.05);
    // Widens the range just set to round tick values, so it has to follow setRange.
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%g"));
    ChartTheme::styleAxis(axis, text, grid);
    chart->addAxis(axis, side);
    return axis;
}

// The axes must already be in the chart, since the series is linked to whatever axes the chart
// holds now. The series goes in first because attachAxis works only for one that belongs to a
// chart.
void attach(QChart* chart, QAbstractSeries* series) {
    chart->addSeries(series);
    for (QAbstractAxis* axis : chart->axes())
        series->attachAxis(axis);
}

// Works only after attach, as the legend makes its entries when a series joins the chart.
void hideLegendOf(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series))
        marker->setVisible(false);
}

} // namespace

// Reads the property set in drawPie; a slice made elsewhere gives an empty string.
QString ChartBuilder::sliceText(const QPieSlice* slice) {
    return slice->property(PLAIN_LABEL).toString();
}

// Rows come either as a Record or as a plain map. In a map, a name that is absent gives an invalid
// value, which number() turns into NaN.
QVariant ChartBuilder::field(const QVariant& row, const QString& name) {
    if (Record::isRecord(row))
        return Record::from(row).value(name);
    return row.toMap().value(name);
}

double ChartBuilder::number(const QVariant& row, const QString& name) {
    const QVariant value = field(row, name);
    // Caught before the conversion, because a null number would convert to 0 and pass for a real
    // count.
    if (!value.isValid() || value.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Text such as "inf" or "nan" converts successfully, so the result itself is checked too.
    // Callers then have one case to test: pointsOf drops NaN, bars and pies count it as 0.
    return ok && std::isfinite(number) ? number : std::numeric_limits<double>::quiet_NaN();
}

// Shares are rounded one by one and need not add up to 100: eight equal slices read 13% each, 104
// in all.
int ChartBuilder::wholePercent(double percent) {
    if (!std::isfinite(percent))
        return 0;
    // 100 * 1 / 8 must give 13, whatever the last bit of the division.
    return int(std::floor(percent + 0.5 + 1e-9));
}

// Has the signature of PieLabel, so it can be passed to drawPie; it reads the fixed fields Label
// and Total, whatever fields the pie is drawn from.
QString ChartBuilder::pieLabel(const QVariant& row, double percent) {
    return QStringLiteral("%1\n%2 (%3%)")
        .arg(field(row, QStringLiteral("Label")).toString(),
             field(row, QStringLiteral("Total")).toString())
        .arg(wholePercent(percent));
}

// An empty list of series counts as nothing as well. On true the chart has already been emptied
// and the notice shown, so a caller only has to return; on false nothing is touched. Rows without
// usable numbers still count as rows.
bool ChartBuilder::showsNothing(ChartPanel* panel, const QList<ChartSeries>& series) {
    const bool nothing = std::all_of(series.cbegin(), series.cend(),
                                     [](const ChartSeries& one) { return one.rows.isEmpty(); });
    if (nothing) {
        removeEverything(panel->chart());
        panel->showNoData();
    }
    return nothing;
}

// Leaves an empty chart page, not the no-data notice.
void ChartBuilder::clear(ChartPanel* panel) {
    removeEverything(panel->chart());
    panel->showChart();
}

void ChartBuilder::drawLines(ChartPanel* panel, const QList<ChartSeries>& series) {
    if (showsNothing(panel, series))
        return;
    QChart* chart = panel->chart();
    removeEverything(chart);
    panel->showChart();
    const Categories categories = categoriesOf(series);
    // Starting both at 0 keeps the zero line in the plot: counts from 40 to 50 are drawn on an
    // axis from 0, and negative ones extend it downwards.
    double low = 0;
    double high = 0;
    QList<QXYSeries*> lines;
    for (int s = 0; s < series.size(); ++s) {
        QXYSeries* line =
            makeLine(series[s], colorOf(series[s], s), diamondsFit(panel, categories));
        const QList<QPointF> points = pointsOf(series[s], categories);
        for (const QPointF& point : points) {
            low = qMin(low, point.y());
            high = qMax(high, point.y());
        }
        line->replace(points);
        connectTap(line, panel, series[s], rowsByCategory(series[s], categories));
        lines << line;
    }
    addCategoryAxis(panel, categories);
    addValueAxis(chart, low, high, Qt::AlignLeft, panel->textColor(), panel->gridColor());
    for (QXYSeries* line : lines)
        attach(chart, line);
    chart->legend()->setVisible(!series.isEmpty());
    panel->placeLegend();
}

void ChartBuilder::drawAreas(ChartPanel* panel, const QList<ChartSeries>& series, bool stacked) {
    if (showsNothing(panel, series))
        return;
    QChart* chart = panel->chart();
    removeEverything(chart);
    panel->showChart();
    const Categories categories = categoriesOf(series);
    // Height reached so far in each category, used only when stacked.
    QVector<double> base(categories.labels.size(), 0.0);
    double low = 0;
    double high = 0;
    QList<QAbstractSeries*> made;
    QList<QAbstractSeries*> companions;
    for (int s = 0; s < series.size(); ++s) {
        const QColor color = colorOf(series[s], s);
        QList<QPointF> points = pointsOf(series[s], categories);
        QLineSeries* lower = nullptr;
        if (stacked) {
            QList<QPointF> floor;
            // Each point is lifted onto the sum before it, and its new top becomes the next base.
            // Counts of 3 and then 2 in one category give a first area from 0 to 3 and a second
            // from 3 to 5. A series without a point there leaves the base as it was.
            for (QPointF& point : points) {
                const int at = int(point.x());
                floor << QPointF(point.x(), base[at]);
                point.setY(point.y() + base[at]);
                base[at] = point.y();
            }
            lower = new QLineSeries;
            lower->replace(floor);
        }
        // For stacked areas these are the lifted tops, so the value axis covers the whole stack
        // and not just the largest single count.
        for (const QPointF& point : points) {
            low = qMin(low, point.y());
            high = qMax(high, point.y());
        }
        const QList<QPointF> edgePoints = series[s].curve ? smoothed(points) : points;
        auto* upper = new QLineSeries;
        upper->replace(edgePoints);
        auto* area = new QAreaSeries(upper, lower);
        // As children of the area, both lines are deleted with it when the next drawing empties
        // the chart.
        upper->setParent(area);
        if (lower)
            lower->setParent(area);
        area->setName(series[s].name);
        QColor fill = color;
        // Mostly transparent, so areas that overlay each other stay visible through one another.
        fill.setAlphaF(0.35);
        area->setBrush(fill);
        area->setPen(Qt::NoPen);
        // The edge and its diamonds are a line over the area, which takes taps as well. A
        // curved edge is its sampled curve, with the diamonds on the points alone.
        ChartSeries straight = series[s];
        // The sampled points already carry the curve; a spline through them would bend once more
        // and part from the fill.
        straight.curve = false;
        const bool diamonds = diamondsFit(panel, categories);
        // On a curved edge the markers would land on all eight samples of each piece, so they are
        // left to the separate series below.
        QXYSeries* edge = makeLine(straight, color, diamonds && !series[s].curve);
        edge->replace(edgePoints);
        const QVector<int> rowAt = rowsByCategory(series[s], categories);
        connectTap(edge, panel, series[s], rowAt);
        companions << edge;
        if (series[s].curve && series[s].diamonds) {
            QXYSeries* marks = makeLine(straight, color, diamonds);
            marks->setPen(Qt::NoPen);
            marks->replace(points);
            connectTap(marks, panel, series[s], rowAt);
            companions << marks;
        }
        // Taps inside the fill are rounded to the nearest category just as in connectTap, which
        // cannot serve here because an area is not a QXYSeries.
        const QVariantList rows = series[s].rows;
        QObject::connect(area, &QAreaSeries::clicked, panel, [panel, rows, rowAt](QPointF at) {
            const int category = int(std::lround(at.x()));
            if (category >= 0 && category < rowAt.size() && rowAt[category] >= 0)
                panel->reportTap(rowAt[category], rows[rowAt[category]]);
        });
        made << area;
    }
    addCategoryAxis(panel, categories);
    addValueAxis(chart, low, high, Qt::AlignLeft, panel->textColor(), panel->gridColor());
    // Areas go in before all the edges and markers, so no later area's fill covers an earlier
    // edge. The companions' legend entries are hidden, or one series would be listed two or three
    // times.
    for (QAbstractSeries* area : made)
        attach(chart, area);
    for (QAbstractSeries* edge : companions) {
        attach(chart, edge);
        hideLegendOf(chart, edge);
    }
    chart->legend()->setVisible(!series.isEmpty());
    panel->placeLegend();
}

void ChartBuilder::drawBars(ChartPanel* panel, const QList<ChartSeries>& series,
                            Qt::Orientation orientation) {
    if (showsNothing(panel, series))
        return;
    QChart* chart = panel->chart();
    removeEverything(chart);
    panel->showChart();
    const Categories categories = categoriesOf(series);
    QAbstractBarSeries* bars = orientation == Qt::Horizontal
                                   ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                   : static_cast<QAbstractBarSeries*>(new QBarSeries);
    double low = 0;
    double high = 0;
    for (int s = 0; s < series.size(); ++s) {
        auto* set = new QBarSet(series[s].name);
        set->setColor(colorOf(series[s], s));
        set->setBorderColor(colorOf(series[s], s));
        const QVector<int> rowAt = rowsByCategory(series[s], categories);
        QList<qreal> values;
        // A bar set is matched to the categories by position alone, so it needs a value for each
        // of them. A series with a row only for Wed, among Mon, Tue and Wed, becomes 0, 0 and its
        // count.
        for (int c = 0; c < rowAt.size(); ++c) {
            const double value =
                rowAt[c] < 0 ? 0.0 : number(series[s].rows[rowAt[c]], series[s].yField);
            values << (std::isfinite(value) ? value : 0.0);
            low = qMin(low, values.last());
            high = qMax(high, values.last());
        }
        set->append(values);
        const QVariantList rows = series[s].rows;
        // The set reports the position of the tapped bar, which rowAt turns back into a row; a 0
        // that merely fills a gap has none and is ignored.
        QObject::connect(set, &QBarSet::clicked, panel, [panel, rows, rowAt](int category) {
            if (category >= 0 && category < rowAt.size() && rowAt[category] >= 0)
                panel->reportTap(rowAt[category], rows[rowAt[category]]);
        });
        bars->append(set);
    }
    auto* axis = new QBarCategoryAxis;
    // Same order as the values in the sets, which is what ties each bar to its label.
    axis->append(categories.labels);
    axis->setGridLineVisible(false);
    ChartTheme::styleAxis(axis, panel->textColor(), panel->gridColor());
    const bool across = orientation == Qt::Horizontal;
    chart->addAxis(axis, across ? Qt::AlignLeft : Qt::AlignBottom);
    addValueAxis(chart, low, high, across ? Qt::AlignBottom : Qt::AlignLeft, panel->textColor(),
                 panel->gridColor());
    // All sets share this one series, which places the bars of a category side by side.
    attach(chart, bars);
    chart->legend()->setVisible(!series.isEmpty());
    panel->placeLegend();
}

void ChartBuilder::drawPie(ChartPanel* panel, const QVariantList& rows, const QString& valueField,
                           const QString& labelField, PieLabel label, SliceColor color) {
    QChart* chart = panel->chart();
    removeEverything(chart);
    QVector<double> values;
    values.reserve(rows.size());
    double sum = 0;
    for (const QVariant& row : rows) {
        const double value = number(row, valueField);
        // Negative values and non-numbers become 0 instead of being skipped, so that values[i],
        // rows[i] and the i-th slice stay the same item.
        values << (std::isfinite(value) && value > 0 ? value : 0.0);
        sum += values.last();
    }
    // Nothing to share out: no slice could say what part it is.
    if (!(sum > 0) || !std::isfinite(sum)) {
        panel->showNoData();
        return;
    }
    panel->showChart();
    // The default text follows the field names given to this call, which the handler copies.
    if (!label)
        label = [labelField, valueField](const QVariant& row, double percent) {
            return QStringLiteral("%1\n%2 (%3%)")
                .arg(field(row, labelField).toString(), field(row, valueField).toString())
                .arg(wholePercent(percent));
        };
    auto* pie = new QPieSeries;
    for (int i = 0; i < rows.size(); ++i) {
        // The sum is above 0 here, so the share is defined: values 2 and 1 give 66.7 and 33.3,
        // shown as 67% and 33%.
        const QString text = shownLines(label(rows[i], 100.0 * values[i] / sum));
        // Qt Charts reads a slice label as markup: the server's text goes in escaped, its
        // line break as one.
        auto* slice = new QPieSlice(PieLabels::markupOf(text), values[i]);
        slice->setProperty(PLAIN_LABEL, text);
        slice->setColor(color ? color(rows[i]) : ChartTheme::color(i));
        slice->setBorderColor(Qt::white);
        slice->setLabelFont(ChartTheme::labelFont());
        slice->setLabelColor(panel->textColor());
        const QVariant row = rows[i];
        QObject::connect(slice, &QPieSlice::clicked, panel,
                         [panel, i, row] { panel->reportTap(i, row); });
        pie->append(slice);
    }
    // The series must be in the chart before the label layout is attached and before the legend is
    // asked for its markers.
    chart->addSeries(pie);
    // Sized for its labels now, and again whenever the plot changes with the panel or legend.
    PieLabels::attach(chart, pie);
    // The legend names each slice by its label alone; an entry without a slice to tap (a 0)
    // is tapped there.
    const QList<QLegendMarker*> markers = chart->legend()->markers(pie);
    // Markers come in slice order, one per slice, so the index leads to the right row. Setting the
    // label on the marker changes the legend entry and leaves the slice's own label alone.
    for (int i = 0; i < markers.size() && i < rows.size(); ++i) {
        markers[i]->setLabel(
            DisplayText::of(field(rows[i], labelField), DisplayText::Breaks::Blanks));
        const QVariant row = rows[i];
        QObject::connect(markers[i], &QLegendMarker::clicked, panel,
                         [panel, i, row] { panel->reportTap(i, row); });
    }
    chart->legend()->setVisible(true);
    panel->placeLegend();
}
