/*
 * Shows one row in two lines, the pet's name as a link above the service and its due date. setData
 * keeps the row in m_data and fills the three texts from it. A tap on the name reads that kept row
 * and raises a patient link event from this widget, so opening the record is left to whoever
 * listens above it.
 */
#include "view/halverns/dailyoverview/apptpetoverdue/OverduePetItemRenderer.h"

#include "helper/DisplayText.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "view/dashboard/ReviewRowParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OverduePetItemRenderer::OverduePetItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_lblName(ReviewRowParts::rowLink(QStringLiteral("lblName"), this))
    , m_lblDescription(new QLabel(this))
    , m_lblDueDate(new QLabel(this)) {
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    m_lblDueDate->setObjectName(QStringLiteral("lblDueDate"));
    // Qt labels guess the format by default, so a server text that looks like markup would be
    // rendered as markup without this.
    for (QLabel* label : {m_lblDescription, m_lblDueDate})
        label->setTextFormat(Qt::PlainText);
    auto* second = new QHBoxLayout;
    second->addWidget(m_lblDescription, 1);
    second->addWidget(m_lblDueDate);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_lblName, 0, Qt::AlignLeft);
    column->addLayout(second);
    // The handler reads m_data at the tap, not at installation, so this one call serves whichever
    // row setData stored last.
    ConsumedTap::install(m_lblName, [this] {
        RecordLinks::raise(
            this, RecordLinks::PATIENT_CLICK,
            RecordLinks::patientLink(ModelLocator::getInstance()->HOSPITAL_KEY(),
                                     Record::from(m_data).value(QStringLiteral("PatientPMId"))));
    });
}

void OverduePetItemRenderer::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    m_lblName->setText(
        DisplayText::of(row.value(QStringLiteral("Name")), DisplayText::Breaks::Blanks));
    m_lblDescription->setText(
        DisplayText::of(row.value(QStringLiteral("Description")), DisplayText::Breaks::Blanks));
    m_lblDueDate->setText(
        DisplayText::of(row.value(QStringLiteral("DueDate")), DisplayText::Breaks::Blanks));
}
