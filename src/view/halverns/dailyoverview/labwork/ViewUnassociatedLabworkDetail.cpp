/*
 * Shows the result of one lab test as a date line, a patient link and a list of parameters. The
 * constructor builds the parts; activate() fills the title and the lines from the record in data()
 * and then has the parameter list load for the same record. The patient link depends on the
 * record's PetInfo, which both activate() and the click handler look at.
 */
#include "view/halverns/dailyoverview/labwork/ViewUnassociatedLabworkDetail.h"

#include "helper/DisplayText.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "view/dashboard/ReviewRowParts.h"
#include "view/halverns/dailyoverview/labwork/LabParameterList.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ViewUnassociatedLabworkDetail::ViewUnassociatedLabworkDetail(QWidget* parent)
    : toolkit::View(parent)
    , m_lblDate(new QLabel(this))
    , m_lblPatient(ReviewRowParts::rowLink(QStringLiteral("lblPatient"), this))
    , m_parameters(new LabParameterList(this)) {
    setKeptAlive(true);
    setReturnObject(NO_LOAD);
    m_lblDate->setObjectName(QStringLiteral("lblDate"));
    m_lblDate->setTextFormat(Qt::PlainText);
    connect(m_lblPatient, &QPushButton::clicked, this, [this] {
        // Without the result's patient information the line opens nothing.
        const Record pet = Record::from(Record::from(data()).value(QStringLiteral("PetInfo")));
        // activate() also disables the link in this case, but the handler reads data() afresh and
        // does not rely on the state set earlier.
        if (pet.isEmpty())
            return;
        RecordLinks::open(this, RecordLinks::PET_INFO,
                          RecordLinks::patientLink(pet.value(QStringLiteral("HospitalId")),
                                                   pet.value(QStringLiteral("AnimalId"))));
    });
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_lblDate);
    column->addWidget(m_lblPatient, 0, Qt::AlignLeft);
    column->addWidget(m_parameters, 1);
}

void ViewUnassociatedLabworkDetail::activate() {
    const Record row = Record::from(data());
    setTitle(row.value(QStringLiteral("TestName")).toString());
    m_lblDate->setText(LabParameterList::dateText(row.value(QStringLiteral("OrderReceived"))));
    m_lblPatient->setText(tr("Patient: %1")
                              .arg(DisplayText::of(row.value(QStringLiteral("PetName")),
                                                   DisplayText::Breaks::Blanks)));
    // PetName and PetInfo are separate fields, so the line can show a name and still be disabled
    // because there is no record to open.
    m_lblPatient->setEnabled(!Record::from(row.value(QStringLiteral("PetInfo"))).isEmpty());
    m_parameters->load(this, data());
}
