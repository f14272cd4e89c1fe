/*
 * Draws the row of a new client and turns taps on it into actions. setData() stores the record and
 * refills the texts, and each handler reads m_data at the tap, so a row that was given another
 * client acts on that one. The client's name raises an owner link, the login opens a mail, and the
 * button bubbles sendAccess, which NewClientView answers with a question before it sends.
 */
#include "view/halverns/dailyoverview/newclient/NewClientItemRenderer.h"

#include "helper/DisplayText.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ImageProxy.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "view/dashboard/ReviewRowParts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NewClientItemRenderer::NewClientItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_lblClient(ReviewRowParts::rowLink(QStringLiteral("lblClient"), this))
    , m_lblAccess(ReviewRowParts::rowLink(QStringLiteral("lblAccess"), this))
    , m_lblSent(new QLabel(this))
    , m_btnSendAccess(new QPushButton(tr("Send Halverns Access"), this)) {
    QFont bold = m_lblClient->font();
    bold.setBold(true);
    m_lblClient->setFont(bold);
    m_lblAccess->setIcon(ImageProxy::kindpost());
    m_lblSent->setObjectName(QStringLiteral("lblSent"));
    m_lblSent->setTextFormat(Qt::PlainText);
    m_btnSendAccess->setObjectName(QStringLiteral("btnSendAccess"));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_lblClient, 0, Qt::AlignLeft);
    column->addWidget(m_lblAccess, 0, Qt::AlignLeft);
    column->addWidget(m_lblSent);
    column->addWidget(line);
    column->addWidget(m_btnSendAccess);
    // The owner link needs the hospital key besides the OwnerId. The key is read from the model at
    // the tap, not kept from the time the row was built.
    ConsumedTap::install(m_lblClient, [this] {
        RecordLinks::raise(
            this, RecordLinks::OWNER_CLICK,
            RecordLinks::ownerLink(ModelLocator::getInstance()->HOSPITAL_KEY(),
                                   Record::from(m_data).value(QStringLiteral("OwnerId"))));
    });
    // The mail gets the AccessName from the record and not the label's text, which DisplayText has
    // prepared for display.
    connect(m_lblAccess, &QPushButton::clicked, this, [this] {
        RecordLinks::sendMail(Record::from(m_data).value(QStringLiteral("AccessName")).toString());
    });
    // The whole record goes along because NewClientView::accessRecord() also needs fields the row
    // does not show, such as the ids and the key.
    connect(m_btnSendAccess, &QPushButton::clicked, this,
            [this] { toolkit::Events::bubble(this, QStringLiteral("sendAccess"), m_data); });
}

void NewClientItemRenderer::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    m_lblClient->setText(
        DisplayText::of(row.value(QStringLiteral("ClientName")), DisplayText::Breaks::Blanks));
    m_lblAccess->setText(
        DisplayText::of(row.value(QStringLiteral("AccessName")), DisplayText::Breaks::Blanks));
    // An unset value converts to false and so reads as not sent. The button stays usable in both
    // cases, so access can be sent again.
    m_lblSent->setText(row.value(QStringLiteral("SentNotification")).toBool()
                           ? tr("Access sent before")
                           : tr("Access not sent yet"));
}
