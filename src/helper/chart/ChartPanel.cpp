#include "helper/chart/ChartPanel.h"

#include "helper/chart/ChartTheme.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLegend>
#include <QScopedValueRollback>
#include <QStackedLayout>
#include <QTimer>

#include <QtMath>

ChartPanel::ChartPanel(QWidget* parent)
    : QWidget(parent)
    , m_chart(new QChart)
    , m_view(new QChartView(m_chart, this))
    , m_noData(new QLabel(tr("No data"), this))
    , m_pages(new QStackedLayout(this)) {
    setObjectName(QStringLiteral("chartPanel"));
    setAttribute(Qt::WA_StyledBackground);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    // The panel's own background (the skin's) shows through the chart.
    m_view->setBackgroundBrush(Qt::NoBrush);
    m_view->viewport()->setAutoFillBackground(false);
    m_noData->setObjectName(QStringLiteral("chartNoData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setTextFormat(Qt::PlainText);
    m_pages->setContentsMargins(0, 0, 0, 0);
    m_pages->addWidget(m_view);
    m_pages->addWidget(m_noData);
    ChartTheme::applyTo(m_chart, m_text);
    connect(m_chart, &QGraphicsWidget::geometryChanged, this, &ChartPanel::placeLegend);
    connect(m_chart->legend(), &QGraphicsObject::visibleChanged, this, &ChartPanel::placeLegend);
}

bool ChartPanel::showsNoData() const {
    return m_pages->currentWidget() == m_noData;
}

void ChartPanel::showChart() {
    m_pages->setCurrentWidget(m_view);
}

void ChartPanel::showNoData() {
    m_pages->setCurrentWidget(m_noData);
}

void ChartPanel::setTextColor(const QColor& color) {
    m_text = color;
    restyle();
}

void ChartPanel::setGridColor(const QColor& color) {
    m_grid = color;
    restyle();
}

void ChartPanel::reportTap(int index, const QVariant& item) {
    emit itemClicked(index, item);
}

void ChartPanel::restyle() {
    ChartTheme::applyTo(m_chart, m_text);
    for (QAbstractAxis* axis : m_chart->axes())
        ChartTheme::styleAxis(axis, m_text, m_grid);
    placeLegend();
}

namespace {

// How far down the legend's entries reach, in its own coordinates.
qreal usedHeight(const QGraphicsItem* legend) {
    qreal bottom = 0;
    QList<QGraphicsItem*> items = legend->childItems();
    while (!items.isEmpty()) {
        const QGraphicsItem* item = items.takeLast();
        if (!item->isVisible())
            continue;
        bottom = qMax(bottom, item->mapRectToItem(legend, item->boundingRect()).bottom());
        items += item->childItems();
    }
    return bottom;
}

// How much wider the widest entry is than the narrowest. The legend starts a new row when
// the next entry would not fit if it were as wide as the last one, so an entry wider than
// the one before it may run past the row's end by up to this much.
qreal entrySpread(const QGraphicsItem* legend) {
    qreal widest = 0;
    qreal narrowest = -1;
    for (const QGraphicsItem* group : legend->childItems())
        for (const QGraphicsItem* entry : group->childItems()) {
            if (!entry->isVisible())
                continue;
            const qreal width = entry->boundingRect().width();
            widest = qMax(widest, width);
            narrowest = narrowest < 0 ? width : qMin(narrowest, width);
        }
    return narrowest < 0 ? 0 : widest - narrowest;
}

void layOutNow(QLegend* legend, const QRectF& geometry) {
    legend->setGeometry(geometry);
    legend->layout()->invalidate();
    legend->layout()->activate();
}

} // namespace

void ChartPanel::placeLegend() {
    // Qt's legend under a chart keeps to one row and cuts its names short when they do not
    // fit. Held apart from the chart's own layout it breaks into rows; the panel places it.
    if (m_placingLegend)
        return;
    const QScopedValueRollback<bool> placing(m_placingLegend, true);
    QLegend* legend = m_chart->legend();
    const int margin = m_chart->margins().left();
    const QSizeF size = m_chart->size();
    if (!legend->isVisible() || size.width() <= 2 * margin || size.height() <= 2 * margin) {
        m_chart->setMargins(QMargins(margin, margin, margin, margin));
        return;
    }
    if (legend->isAttachedToChart())
        legend->detachFromChart();
    legend->setBackgroundVisible(false);
    legend->setAlignment(Qt::AlignTop);
    const qreal width = size.width() - 2 * margin;
    layOutNow(legend, QRectF(margin, 0, width, size.height()));
    const qreal rowWidth = qMax(width / 2, width - entrySpread(legend));
    layOutNow(legend, QRectF(margin, 0, rowWidth, size.height()));
    const qreal used = usedHeight(legend);
    // The legend's own margins below its entries: it is never lower than its least size.
    const qreal height =
        qMin(qMax(used, legend->effectiveSizeHint(Qt::MinimumSize).height()), size.height() / 2);
    if (used <= 0) {
        // The entries are not measured yet: once the chart has laid them out.
        if (!m_legendQueued) {
            m_legendQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_legendQueued = false;
                placeLegend();
            });
        }
        return;
    }
    layOutNow(legend, QRectF(margin, size.height() - margin - height, rowWidth, height));
    m_chart->setMargins(QMargins(margin, margin, margin, margin + qCeil(height) + margin));
}
