#pragma once

#include <QColor>
#include <QString>
#include <QVariantList>

// One series of a line, area or bar chart: the rows it runs over and the fields it reads.
// Every row is a record (or a map); the x field names its category, the y field its value.
struct ChartSeries {
    ChartSeries() = default;
    ChartSeries(QVariantList rows, QString name, QString xField = QStringLiteral("Label"),
                QString yField = QStringLiteral("Total"), QColor color = {})
        : rows(std::move(rows))
        , name(std::move(name))
        , xField(std::move(xField))
        , yField(std::move(yField))
        , color(color) {}

    QVariantList rows;
    // The legend's text.
    QString name;
    QString xField = QStringLiteral("Label");
    QString yField = QStringLiteral("Total");
    // Invalid: the theme's colour for the series' position.
    QColor color;
    // Stroke of lines and marker outlines in pixels at 160 dpi; 0 takes the theme's.
    int weight = 0;
    // A diamond at every point of a line or area.
    bool diamonds = true;
    // Lines and area edges drawn as curves instead of straight segments.
    bool curve = false;
};
