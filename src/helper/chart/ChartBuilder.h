#pragma once

#include "helper/chart/ChartSeries.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class ChartPanel;
class QPieSlice;

// Draws the charts of the report screens into a ChartPanel over Qt Charts: lines and areas
// over a category axis, bars, and pies, each with its legend. Every call replaces what the
// panel showed, so a drill step redraws in place. A tap on a point, an area, a bar or a slice
// (or a pie's legend entry) reaches the panel's itemClicked with that item's own row.
//
//   ChartSeries logins{groupItems, tr("Successful Logins")};
//   logins.color = QColor(0xA5BC4E);
//   ChartBuilder::drawLines(panel, {logins, failed});
//   ChartBuilder::drawPie(panel, dayItems);          // labels "A\n2 (67%)"; all 0: "No data"
//
// Values that are no number leave a gap that the line bridges. Categories are the x texts of
// all series in the order they first occur.
class ChartBuilder {
public:
    ChartBuilder() = delete;

    // The slice label from a row and its share of the pie in percent.
    using PieLabel = std::function<QString(const QVariant& row, double percent)>;
    // A slice's colour from its row; none: the theme's colour for its position.
    using SliceColor = std::function<QColor(const QVariant& row)>;

    static void drawLines(ChartPanel* panel, const QList<ChartSeries>& series);
    // Areas overlay each other unless stacked, where each rests on the ones before it.
    static void drawAreas(ChartPanel* panel, const QList<ChartSeries>& series,
                          bool stacked = false);
    // One bar set per series; horizontal bars put the categories on the vertical axis.
    static void drawBars(ChartPanel* panel, const QList<ChartSeries>& series,
                         Qt::Orientation orientation = Qt::Vertical);
    // One slice per row, sized by its value; slices with nothing (0, no number) stay in the
    // legend without a label. Rows whose values add up to nothing show the no-data notice.
    // Labels sit outside in a column on each side, kept apart, and stay whole inside the
    // plot: a narrow chart draws a smaller pie and breaks long label lines at spaces
    // (PieLabels). Server text in a label reads as display text.
    static void drawPie(ChartPanel* panel, const QVariantList& rows,
                        const QString& valueField = QStringLiteral("Total"),
                        const QString& labelField = QStringLiteral("Label"), PieLabel label = {},
                        SliceColor color = {});
    static void clear(ChartPanel* panel);
    // No series with a row (an answer without groups): the panel's notice instead of an empty
    // plot, and true.
    static bool showsNothing(ChartPanel* panel, const QList<ChartSeries>& series);

    // The slice's label as plain text (the slice itself holds it as escaped markup).
    static QString sliceText(const QPieSlice* slice);
    static constexpr const char* PLAIN_LABEL = "plainLabel";

    // "<Label>", a line break, "<Total> (<percent>%)": the report pies' slice label.
    static QString pieLabel(const QVariant& row, double percent);
    // A share as a whole number, halves going up (12.5 gives 13).
    static int wholePercent(double percent);
    // A row's field as a number; NaN when it holds none.
    static double number(const QVariant& row, const QString& field);
    static QVariant field(const QVariant& row, const QString& name);
};
