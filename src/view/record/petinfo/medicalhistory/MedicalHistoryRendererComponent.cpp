/*
 * Presents a treatment record as text lines in a row built on TickedRecordRow. The constructor
 * creates the lines through addLine() and registers the detail tap, and show() fills them from a
 * record. The row opens no screen itself but sends an event upwards for an enclosing widget to
 * handle.
 */
#include "view/record/petinfo/medicalhistory/MedicalHistoryRendererComponent.h"

#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "view/record/RecordText.h"

#include <QLabel>

MedicalHistoryRendererComponent::MedicalHistoryRendererComponent(QWidget* parent)
    : TickedRecordRow(parent)
    , m_date(addLine(QStringLiteral("lblDate")))
    , m_description(addLine(QStringLiteral("lblDescription")))
    , m_code(addLine(QStringLiteral("lblCode")))
    , m_doctor(addLine(QStringLiteral("lblDoctor")))
    , m_status(addLine(QStringLiteral("lblStatus"))) {
    m_description->setProperty("styleName", QStringLiteral("name"));
    onDetailTap([this] {
        // data() is read at the time of the tap, so the event carries the record the row holds
        // then.
        toolkit::Events::bubble(this, QStringLiteral("showDetailMedicalHistory"), data());
    });
}

void MedicalHistoryRendererComponent::show(Record record) {
    record.set(QStringLiteral("date"), record.value(QStringLiteral("Date")));
    m_date->setText(RecordText::dateText(record.value(QStringLiteral("date"))));
    m_description->setText(RecordText::shown(record, QStringLiteral("Description")));
    m_code->setText(RecordText::shown(record, QStringLiteral("Code")));
    m_doctor->setText(RecordText::shown(record, QStringLiteral("Doctor")));
    m_status->setText(RecordText::shown(record, QStringLiteral("Status")));
}
