/*
 * Shows one treatment record as a form of captioned text lines. The constructor only lays out the
 * form; creationComplete() then fills the lines from the record in data(). Nothing here fills them
 * again, so a record set later would not appear by itself.
 */
#include "view/record/petinfo/medicalhistory/MedicalHistoryDetailView.h"

#include "platform/amf/Record.h"
#include "view/record/RecordText.h"
#include "view/record/petinfo/SectionText.h"

#include <QFormLayout>
#include <QLabel>

MedicalHistoryDetailView::MedicalHistoryDetailView(QWidget* parent)
    : ViewBase(parent)
    , m_date(SectionText::line(QStringLiteral("lblDate"), this))
    , m_description(SectionText::line(QStringLiteral("lblDescription"), this))
    , m_code(SectionText::line(QStringLiteral("lblCode"), this))
    , m_quantity(SectionText::line(QStringLiteral("lblQuantity"), this))
    , m_doctor(SectionText::line(QStringLiteral("lblDoctor"), this)) {
    setTitle(tr("Medical History"));
    auto* form = new QFormLayout(this);
    form->addRow(tr("Date:"), m_date);
    form->addRow(tr("Description:"), m_description);
    form->addRow(tr("Code:"), m_code);
    form->addRow(tr("Quantity:"), m_quantity);
    form->addRow(tr("Doctor:"), m_doctor);
}

// The texts are set here because the constructor is not given the record. The date goes through
// dateText() for display, while the other fields share the common RecordText::shown() formatting.
void MedicalHistoryDetailView::creationComplete() {
    ViewBase::creationComplete();
    const Record record = Record::from(data());
    m_date->setText(RecordText::dateText(record.value(QStringLiteral("Date"))));
    m_description->setText(RecordText::shown(record, QStringLiteral("Description")));
    m_code->setText(RecordText::shown(record, QStringLiteral("Code")));
    m_quantity->setText(RecordText::shown(record, QStringLiteral("Quantity")));
    m_doctor->setText(RecordText::shown(record, QStringLiteral("Doctor")));
}
