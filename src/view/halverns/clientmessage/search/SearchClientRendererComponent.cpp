/*
 * Shows a found client as wrapped text beside a select button. setData() keeps the row in m_data,
 * and the button bubbles that same value, so the receiver gets the full row and not just the text
 * shown.
 */
#include "view/halverns/clientmessage/search/SearchClientRendererComponent.h"

#include "helper/DisplayText.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

SearchClientRendererComponent::SearchClientRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_lblClient(new QLabel(this))
    , m_btnSelect(new QPushButton(tr("Select"), this)) {
    m_lblClient->setObjectName(QStringLiteral("lblClient"));
    m_lblClient->setTextFormat(Qt::PlainText);
    m_lblClient->setWordWrap(true);
    m_btnSelect->setObjectName(QStringLiteral("btnSelect"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_lblClient, 1);
    row->addWidget(m_btnSelect);
    connect(m_btnSelect, &QPushButton::clicked, this,
            [this] { toolkit::Events::bubble(this, ITEM_CLICK_SELECTED, m_data); });
}

void SearchClientRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record client = Record::from(data);
    QString text = client.value(QStringLiteral("ClientName")).toString();
    const QString email = client.value(QStringLiteral("Email")).toString();
    // The e-mail goes on a second line; without one the name stands alone, with no empty line
    // under it.
    if (!email.isEmpty())
        text += QLatin1Char('\n') + email;
    m_lblClient->setText(DisplayText::of(text));
    emit dataChange();
}
