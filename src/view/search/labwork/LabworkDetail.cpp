#include "view/search/labwork/LabworkDetail.h"

#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/dashboard/labwork/LabResultOpener.h"
#include "view/record/petinfo/labwork/LabDetailItemRenderer.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

LabworkDetail::LabworkDetail(QWidget* parent)
    : toolkit::View(parent)
    , m_dataList(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_lblDate(new QLabel(this)) {
    setReturnObject(QStringLiteral("noload"));
    // Rows shown stay while a newer answer is out, also under another screen.
    setKeptAlive(true);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<LabDetailItemRenderer>();
    m_list->setAllowSelection(false);
    m_list->setDataProvider(m_dataList);
    m_lblDate->setObjectName(QStringLiteral("lblDate"));
    m_lblDate->setTextFormat(Qt::PlainText);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_lblDate);
    column->addWidget(m_list, 1);
}

QString LabworkDetail::orderDateText(const QVariant& orderReceived) {
    if (orderReceived.typeId() != QMetaType::QString)
        return {};
    const QString text = orderReceived.toString();
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() < 3 || parts.at(0).trimmed().isEmpty())
        return text;
    return parts.at(1).trimmed() + QLatin1Char('/') + parts.at(2).left(2).trimmed() +
           QLatin1Char('/') + parts.at(0).trimmed();
}

void LabworkDetail::activate() {
    const Record test = Record::from(data());
    setTitle(test.value(QStringLiteral("TestName")).toString());
    const QVariant ordered = test.value(QStringLiteral("OrderReceived"));
    m_selectedDate = ordered.typeId() == QMetaType::QString ? ordered.toString() : QString();
    const QString shown = orderDateText(ordered);
    m_lblDate->setText(shown.isEmpty() ? QString() : tr("Ordered: %1").arg(shown));
    m_lblDate->setVisible(!shown.isEmpty());

    // Only the newest activation's answer replaces the rows.
    const int request = ++m_request;
    QPointer<LabworkDetail> self(this);
    LabResultOpener::load(this,
                          QVariantList{test.value(QStringLiteral("HospitalId")),
                                       test.value(QStringLiteral("TestId")),
                                       test.value(QStringLiteral("PetId"))},
                          [self, request](const QVariantList& rows) {
                              if (self && request == self->m_request)
                                  self->m_dataList->setSource(rows);
                          });
}
