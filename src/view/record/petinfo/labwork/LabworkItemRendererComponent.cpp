/*
 * Shows one lab test as a name above a flowing line of details, with an arrow at the right. The
 * constructor builds the labels and nested layouts once, and setData() then only rewrites the
 * texts. The record itself is kept unchanged for data().
 */
#include "view/record/petinfo/labwork/LabworkItemRendererComponent.h"

#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/FlowLine.h"
#include "view/record/RecordText.h"
#include "view/record/petinfo/SectionText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

LabworkItemRendererComponent::LabworkItemRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_name(SectionText::line(QStringLiteral("lblTestName"), this))
    , m_date(SectionText::line(QStringLiteral("lblDate"), this))
    , m_lab(SectionText::line(QStringLiteral("lblLab"), this))
    , m_reviewed(SectionText::line(QStringLiteral("lblReviewed"), this)) {
    m_name->setProperty("styleName", QStringLiteral("name"));
    auto* arrow = new QLabel(this);
    arrow->setObjectName(QStringLiteral("arrow"));
    arrow->setPixmap(ImageProxy::arrowBlue());
    // Created without a parent; addLayout() below hands it to the enclosing row, which then owns
    // it.
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(m_name);
    // The date, the lab and the review state wrap below one another at a phone's width.
    auto* second = new toolkit::FlowLine;
    second->setSpacing(12);
    second->addPart(m_date);
    second->addPart(m_lab, true);
    second->addPart(m_reviewed);
    texts->addLayout(second);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the texts all the spare width, so the arrow stays at the right edge.
    row->addLayout(texts, 1);
    row->addWidget(arrow, 0, Qt::AlignVCenter);
}

void LabworkItemRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record test = Record::from(data);
    m_name->setText(RecordText::shown(test, QStringLiteral("TestName")));
    m_date->setText(RecordText::dateText(test.value(QStringLiteral("OrderReceived"))));
    const QString lab = RecordText::field(test, QStringLiteral("LabCodeName"));
    const QString accession = RecordText::field(test, QStringLiteral("Accession"));
    // Lab "Central" with accession 881 reads "Central #881"; without an accession the lab stands
    // alone, with no stray "#".
    m_lab->setText(accession.isEmpty() ? lab : lab + QStringLiteral(" #") + accession);
    // A missing or null IsReviewed converts to false and so shows as not reviewed.
    m_reviewed->setText(test.value(QStringLiteral("IsReviewed")).toBool() ? tr("Reviewed")
                                                                          : tr("Not reviewed"));
}
