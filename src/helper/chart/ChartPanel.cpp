#include "helper/chart/ChartPanel.h"

#include "helper/chart/ChartTheme.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QStackedLayout>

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
}
