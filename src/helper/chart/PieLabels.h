#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

class QChart;
class QGraphicsObject;
class QGraphicsPathItem;
class QGraphicsTextItem;
class QPieSeries;

// The labels of a pie's slices, laid out beside the pie by us. Qt Charts puts an outside label
// wherever its slice points, so the labels of small neighbouring slices land on each other.
// Here each side's labels stand in a column, pushed apart where they would touch, each with an
// arm to its slice; the pie shrinks (to a least size) until every label fits the plot whole,
// its lines broken at spaces but never inside a bracket. A label that still finds no room is
// left out: the legend names every slice.
//
// Each slice's label text is its ChartBuilder::PLAIN_LABEL property; the slice's own label is
// kept as the escaped markup of the text shown, and Qt's drawing of it is off.
class PieLabels : public QObject {
    Q_OBJECT

public:
    // Lays the pie's labels out in the chart now and whenever its plot changes; the labels go
    // with the pie.
    static PieLabels* attach(QChart* chart, QPieSeries* pie);
    // The labels of a pie attach() was called for, else null.
    static PieLabels* of(const QPieSeries* pie);

    // Where each slice's label is drawn, in the chart's coordinates, in slice order; an empty
    // rectangle for a slice whose label is not shown.
    QList<QRectF> labelRects() const;
    // The text item showing the slice's label; null when it is not shown.
    QGraphicsTextItem* labelItem(int slice) const;

    // Text as markup that shows it as it stands, its line breaks as breaks.
    static QString markupOf(const QString& text);

    ~PieLabels() override;

private:
    PieLabels(QChart* chart, QPieSeries* pie);
    void layOut();

    QPointer<QChart> m_chart;
    QPieSeries* m_pie;
    QPointer<QGraphicsObject> m_layer;
    QList<QGraphicsTextItem*> m_texts;
    QList<QGraphicsPathItem*> m_arms;
};
