#include "view/search/SarchResultByClientItemRenderer.h"

#include "helper/Utility.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"

#include <QGridLayout>
#include <QLabel>

SarchResultByClientItemRenderer::SarchResultByClientItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_lblName(new QLabel(this))
    , m_lblInactive(new QLabel(tr("(inactive)"), this))
    , m_lblPhone(new QLabel(this))
    , m_lblCell(new QLabel(this)) {
    m_lblName->setObjectName(QStringLiteral("lblClientName"));
    m_lblInactive->setObjectName(QStringLiteral("lblInactive"));
    m_lblPhone->setObjectName(QStringLiteral("lblPhone"));
    m_lblCell->setObjectName(QStringLiteral("lblCell"));
    for (QLabel* label : {m_lblName, m_lblInactive, m_lblPhone, m_lblCell})
        label->setTextFormat(Qt::PlainText);
    m_lblName->setProperty("styleName", QStringLiteral("strongLink"));
    m_lblPhone->setProperty("styleName", QStringLiteral("link"));
    m_lblCell->setProperty("styleName", QStringLiteral("link"));
    ConsumedTap::install(m_lblName, [this] {
        const Record row = Record::from(m_data);
        RecordLinks::raise(this, RecordLinks::OWNER_CLICK,
                           RecordLinks::ownerLink(row.value(QStringLiteral("HospitalId")),
                                                  row.value(QStringLiteral("ClientId"))));
    });
    ConsumedTap::install(m_lblPhone, [this] { RecordLinks::callPhone(m_phone); });
    ConsumedTap::install(m_lblCell, [this] { RecordLinks::callPhone(m_cell); });
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_lblName, 0, 0);
    grid->addWidget(m_lblInactive, 0, 1);
    grid->addWidget(m_lblPhone, 1, 0, 1, 2);
    grid->addWidget(m_lblCell, 2, 0, 1, 2);
    grid->setColumnStretch(2, 1);
}

void SarchResultByClientItemRenderer::setData(const QVariant& data) {
    if (data == m_data && m_data.isValid())
        return;
    m_data = data;
    const Record row = Record::from(data);
    m_phone = Utility::setPhoneString(row.value(QStringLiteral("ClientArea")),
                                      row.value(QStringLiteral("ClientPhone")));
    m_cell = Utility::setPhoneString(QVariant(), row.value(QStringLiteral("ClientCell")));
    m_lblName->setText(row.value(QStringLiteral("Name")).toString());
    m_lblPhone->setText(m_phone);
    m_lblPhone->setVisible(!m_phone.isEmpty());
    m_lblCell->setText(m_cell);
    m_lblCell->setVisible(!m_cell.isEmpty());
    m_state = row.value(QStringLiteral("IsActive")).toBool() ? QStringLiteral("default")
                                                             : QStringLiteral("inactive");
    m_lblInactive->setVisible(m_state == QLatin1String("inactive"));
}
