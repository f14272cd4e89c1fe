/*
 * Shows one search result as three stacked labels: source, date and title. The constructor builds
 * the labels once, and setData refills them for whichever row is handed in, so one widget can
 * serve several rows in turn.
 */
#include "view/record/petinfo/clienteducation/ArticleRendererComp.h"

#include "helper/DisplayText.h"
#include "helper/ShownDate.h"
#include "platform/amf/Record.h"

#include <QLabel>
#include <QVBoxLayout>

ArticleRendererComp::ArticleRendererComp(QWidget* parent)
    : QWidget(parent)
    , m_lblSource(new QLabel(this))
    , m_lblDate(new QLabel(this))
    , m_lblTitle(new QLabel(this)) {
    m_lblSource->setObjectName(QStringLiteral("lblSource"));
    m_lblDate->setObjectName(QStringLiteral("lblDate"));
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setWordWrap(true);
    // Served text is shown as text, never as markup.
    for (QLabel* label : {m_lblSource, m_lblDate, m_lblTitle})
        label->setTextFormat(Qt::PlainText);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_lblSource);
    column->addWidget(m_lblDate);
    column->addWidget(m_lblTitle);
}

// Keeps the raw value for data() and fills every label on each call, so nothing of the previous
// row stays visible. Source and Title go through DisplayText in its Blanks mode.
void ArticleRendererComp::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    m_lblSource->setText(
        DisplayText::of(row.value(QStringLiteral("Source")), DisplayText::Breaks::Blanks));
    m_lblDate->setText(ShownDate::dayOf(row.value(QStringLiteral("PublishedDate"))));
    m_lblTitle->setText(
        DisplayText::of(row.value(QStringLiteral("Title")), DisplayText::Breaks::Blanks));
}
