/*
 * Lays out one appointment in three lines and, as the parts ask, adds a phone link or a detail
 * arrow. The record given to setData fills the labels and is kept, and the tap handlers read it
 * when they run, so a reused row acts on the appointment it shows now. A tap on the tick changes
 * the record and then announces it, while the links and the arrow only report upward.
 */
#include "view/halverns/dailyoverview/DailyAppointmentRow.h"

#include "helper/Utility.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ImageProxy.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "view/dashboard/ReviewRowParts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The parts are bit flags: Phone | Arrow is 3 and gives both extras, Plain is 0 and gives neither.
// They are read only here, so a row cannot gain or lose a part later.
DailyAppointmentRow::DailyAppointmentRow(int parts, QWidget* parent)
    : QWidget(parent)
    , m_chkSelected(new QCheckBox(this))
    , m_lblDate(new QLabel(this))
    , m_lblDoctor(new QLabel(this))
    , m_lblSpecies(new QLabel(this))
    , m_lblPatient(ReviewRowParts::patientLink(this))
    , m_lblOwner(ReviewRowParts::rowLink(QStringLiteral("lblOwner"), this)) {
    m_chkSelected->setObjectName(QStringLiteral("chkSelected"));
    m_lblDate->setObjectName(QStringLiteral("lblDate"));
    m_lblDoctor->setObjectName(QStringLiteral("lblDoctor"));
    m_lblSpecies->setObjectName(QStringLiteral("lblSpecies"));
    // Keeps names and species literal, even when they look like markup.
    for (QLabel* label : {m_lblDate, m_lblDoctor, m_lblSpecies})
        label->setTextFormat(Qt::PlainText);

    auto* first = new QHBoxLayout;
    first->addWidget(m_chkSelected);
    first->addWidget(m_lblDate, 1);
    auto* second = new QHBoxLayout;
    second->addWidget(m_lblPatient);
    second->addWidget(m_lblSpecies);
    second->addWidget(m_lblOwner, 1);
    auto* third = new QHBoxLayout;
    third->addWidget(m_lblDoctor, 1);
    if (parts & Phone) {
        m_lblPhone = ReviewRowParts::rowLink(QStringLiteral("lblPhone"), this);
        m_lblPhone->setIcon(ImageProxy::phon());
        third->addWidget(m_lblPhone);
        // The number is taken from the button's text at the tap, so it is the one last set by
        // setData.
        connect(m_lblPhone, &QPushButton::clicked, this,
                [this] { RecordLinks::callPhone(m_lblPhone->text()); });
    }
    if (parts & Arrow) {
        m_btnArrow = ReviewRowParts::detailArrow(this);
        // Added after the stretching date label, which pushes the arrow to the end of the first
        // line.
        first->addWidget(m_btnArrow);
        connect(m_btnArrow, &QToolButton::clicked, this,
                [this] { toolkit::Events::bubble(this, QStringLiteral("arrowClick"), m_data); });
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(first);
    column->addLayout(second);
    column->addLayout(third);

    // The handler turns the tick itself, from ticked to unticked or back, then stores the new
    // state as Selected before the event bubbles. A listener that reads the record on
    // "selectionChange" therefore sees the state the box shows.
    ConsumedTap::install(m_chkSelected, [this] {
        m_chkSelected->setChecked(!m_chkSelected->isChecked());
        Record(Record::from(m_data)).set(QStringLiteral("Selected"), m_chkSelected->isChecked());
        toolkit::Events::bubble(this, QStringLiteral("selectionChange"));
    });
    // The patient id and the hospital key are looked up at the tap, not when the row is built, as
    // the row has no record yet at that point.
    ConsumedTap::install(m_lblPatient, [this] {
        RecordLinks::raise(
            this, RecordLinks::PATIENT_CLICK,
            RecordLinks::patientLink(ModelLocator::getInstance()->HOSPITAL_KEY(),
                                     Record::from(m_data).value(QStringLiteral("PatientId"))));
    });
    ConsumedTap::install(m_lblOwner, [this] {
        RecordLinks::raise(
            this, RecordLinks::OWNER_CLICK,
            RecordLinks::ownerLink(ModelLocator::getInstance()->HOSPITAL_KEY(),
                                   Record::from(m_data).value(QStringLiteral("OwnerId"))));
    });
}

// The texts are shown as they stand and a missing field becomes an empty label, so substitutes
// such as "No Pet" have to be in the record before it arrives here.
void DailyAppointmentRow::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    m_chkSelected->setChecked(row.value(QStringLiteral("Selected")).toBool());
    m_lblDate->setText(row.value(QStringLiteral("TheDate")).toString());
    m_lblDoctor->setText(row.value(QStringLiteral("DoctorName")).toString());
    m_lblSpecies->setText(row.value(QStringLiteral("Species")).toString());
    m_lblPatient->setText(row.value(QStringLiteral("PatientName")).toString());
    m_lblOwner->setText(row.value(QStringLiteral("OwnerName")).toString());
    // Null unless Phone was among the parts.
    if (m_lblPhone) {
        // Recomputed from the row each time, as the row may be another appointment now.
        const QString phone = Utility::setPhoneString(row.value(QStringLiteral("AreaCode")),
                                                      row.value(QStringLiteral("Phone")));
        m_lblPhone->setText(phone);
        // The button carries an icon, so an empty text alone would still leave something to tap;
        // hiding it removes the link for a client without a number.
        m_lblPhone->setVisible(!phone.isEmpty());
    }
}
