/*
 * Shows one lab result as two labels and turns a tap on either into a request for its detail.
 * setData stores the row and fills the labels; raiseDetail later sends that stored row, so the
 * receiver gets the whole record and not the displayed texts.
 */
#include "view/search/SearchResultByLabItemRenderer.h"

#include "events/PopUpDataEvent.h"
#include "helper/DisplayText.h"
#include "helper/component/ConsumedTap.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"

#include <QLabel>
#include <QVBoxLayout>

SearchResultByLabItemRenderer::SearchResultByLabItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_lblName(new QLabel(this))
    , m_lblOrdered(new QLabel(this)) {
    m_lblName->setObjectName(QStringLiteral("lblTestName"));
    m_lblOrdered->setObjectName(QStringLiteral("lblOrdered"));
    // Plain text keeps markup characters in a test name visible as they are, where QLabel could
    // otherwise render them as rich text.
    for (QLabel* label : {m_lblName, m_lblOrdered})
        label->setTextFormat(Qt::PlainText);
    m_lblName->setProperty("styleName", QStringLiteral("strongLink"));
    ConsumedTap::install(m_lblName, [this] { raiseDetail(); });
    ConsumedTap::install(m_lblOrdered, [this] { raiseDetail(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_lblName);
    column->addWidget(m_lblOrdered);
}

void SearchResultByLabItemRenderer::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    m_lblName->setText(
        DisplayText::of(row.value(QStringLiteral("TestName")), DisplayText::Breaks::Blanks));
    m_lblOrdered->setText(tr("Ordered: %1")
                              .arg(DisplayText::of(row.value(QStringLiteral("OrderReceived")),
                                                   DisplayText::Breaks::Blanks)));
}

void SearchResultByLabItemRenderer::raiseDetail() {
    // SearchResultView listens on its list for this same event text, so both constants must stay
    // equal.
    PopUpDataEvent event(GOTO_DETAIL, true);
    event.data = m_data;
    toolkit::Events::dispatch(this, event);
}
