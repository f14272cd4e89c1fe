/*
 * Lays a login row out as name, e-mail address and count side by side, and refills the same three
 * labels whenever setData is given another record.
 */
#include "view/halverns/report/halvernslogin/HalvernsDailyLoginItemRenderer.h"

#include "helper/chart/ChartBuilder.h"

#include <QHBoxLayout>
#include <QLabel>

HalvernsDailyLoginItemRenderer::HalvernsDailyLoginItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_name(new QLabel(this))
    , m_email(new QLabel(this))
    , m_count(new QLabel(this)) {
    setObjectName(QStringLiteral("HalvernsDailyLoginItemRenderer"));
    m_name->setObjectName(QStringLiteral("lblName"));
    m_email->setObjectName(QStringLiteral("lblEmail"));
    m_count->setObjectName(QStringLiteral("lblCount"));
    // By default a QLabel guesses whether its text is rich text; plain text shows angle brackets
    // in a name as they are.
    for (QLabel* label : {m_name, m_email, m_count})
        label->setTextFormat(Qt::PlainText);
    m_name->setWordWrap(true);
    m_email->setWordWrap(true);
    m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    // Name and address share the spare width 2 to 3; the count, without a stretch, gets none of
    // it.
    line->addWidget(m_name, 2);
    line->addWidget(m_email, 3);
    line->addWidget(m_count);
}

void HalvernsDailyLoginItemRenderer::setData(const QVariant& data) {
    m_data = data;
    m_name->setText(ChartBuilder::field(data, QStringLiteral("ClientName")).toString());
    m_email->setText(ChartBuilder::field(data, QStringLiteral("Email")).toString());
    // CountTimes is the sum stored by HalvernLoginDayView::prepareRows.
    m_count->setText(ChartBuilder::field(data, QStringLiteral("CountTimes")).toString());
}
