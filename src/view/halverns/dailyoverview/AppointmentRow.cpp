/*
 * Builds one row widget whose optional parts are decided once, from the style, and whose contents
 * are replaced by each setData. Data comes in as a record that has already been shaped: the labels
 * show fields such as TheDate and Species as they stand. Taps go the other way, reading the record
 * held at that moment and sending an event or a link up from the row. The tick is the one input
 * that writes to the record, so the record, not the check box, carries the selection.
 */
#include "view/halverns/dailyoverview/AppointmentRow.h"

#include "helper/DisplayText.h"
#include "helper/ShownDate.h"
#include "helper/Utility.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QLabel* textLine(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text keeps a name holding "<" or "&" literal; by default QLabel guesses whether a text
    // is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton* linkButton(const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setProperty("styleName", QStringLiteral("link"));
    button->setFlat(true);
    return button;
}
} // namespace

AppointmentRowComponent::AppointmentRowComponent(AppointmentRowStyle style, QWidget* parent)
    : QWidget(parent)
    , m_style(std::move(style))
    , m_tick(new QCheckBox(this))
    , m_when(textLine(QStringLiteral("lblDate"), this))
    , m_doctor(textLine(QStringLiteral("lblDoctor"), this))
    , m_owner(linkButton(QStringLiteral("btnOwner"), this))
    , m_patient(linkButton(QStringLiteral("btnPatient"), this))
    , m_species(textLine(QStringLiteral("lblSpecies"), this)) {
    setObjectName(QStringLiteral("appointmentRow"));
    m_tick->setObjectName(QStringLiteral("chkSelected"));
    auto* details = new QVBoxLayout;
    details->setSpacing(2);
    details->addWidget(m_when);
    details->addWidget(m_doctor);
    auto* names = new QHBoxLayout;
    names->addWidget(m_patient);
    names->addWidget(m_owner);
    names->addStretch(1);
    details->addLayout(names);
    details->addWidget(m_species);
    if (m_style.showsPhone) {
        m_phone = linkButton(QStringLiteral("lblPhone"), this);
        // The connection below is made either way, as a disabled button emits no clicked signal.
        m_phone->setEnabled(m_style.phoneCalls);
        details->addWidget(m_phone, 0, Qt::AlignLeft);
        connect(m_phone, &QPushButton::clicked, this,
                [this] { RecordLinks::callPhone(m_phone->text()); });
    }
    if (m_style.showsConfirmedDate) {
        m_confirmed = textLine(QStringLiteral("lblConfirmed"), this);
        details->addWidget(m_confirmed);
    }
    if (!m_style.actionEvent.isEmpty()) {
        m_action = new QPushButton(m_style.actionLabel, this);
        m_action->setObjectName(QStringLiteral("btnAction"));
        m_action->setProperty("rowAction", true);
        details->addWidget(m_action, 0, Qt::AlignLeft);
        connect(m_action, &QPushButton::clicked, this, [this] {
            // Without a record there is nothing to act on, so the click is dropped. The record is
            // read at the click, so a row widget that has been given another appointment sends the
            // current one.
            if (Record::isRecord(m_data))
                toolkit::Events::bubble(this, m_style.actionEvent, m_data);
        });
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_tick, 0, Qt::AlignTop);
    row->addLayout(details, 1);

    // The clicked signal comes from the user's tap but not from setChecked, so filling the row in
    // setData neither writes Selected back nor bubbles "selectionChange". With toggled, each
    // refill that changes the tick would do both.
    connect(m_tick, &QCheckBox::clicked, this, [this](bool ticked) {
        if (!Record::isRecord(m_data))
            return;
        // Written before the event bubbles, so a listener that counts the ticked rows finds the
        // new value.
        Record::from(m_data).set(QStringLiteral("Selected"), ticked);
        toolkit::Events::bubble(this, QStringLiteral("selectionChange"));
    });
    connect(m_owner, &QPushButton::clicked, this, [this] {
        RecordLinks::raise(this, RecordLinks::OWNER_CLICK,
                           RecordLinks::ownerLink(ModelLocator::getInstance()->HOSPITAL_KEY(),
                                                  Record::from(m_data).value("OwnerId")));
    });
    connect(m_patient, &QPushButton::clicked, this, [this] {
        RecordLinks::raise(this, RecordLinks::PATIENT_CLICK,
                           RecordLinks::patientLink(ModelLocator::getInstance()->HOSPITAL_KEY(),
                                                    Record::from(m_data).value("PatientId")));
    });
}

QString AppointmentRowComponent::phoneText(const QVariant& value) {
    const Record row = Record::from(value);
    const QVariant mobile = row.value(QStringLiteral("Mobile"));
    // This call only tests whether Mobile yields a text; its result is dropped and the number is
    // built below.
    if (!Utility::setPhoneString(QVariant(), mobile).isEmpty()) {
        // A local number (seven digits) takes the client's area code, as the home phone does.
        const QString number = mobile.toString();
        // Only digits count, so punctuation does not matter: "(555) 123-4567" has 10 and is
        // returned as sent, while "555-1234" has 7 and is passed on with AreaCode.
        const auto digits =
            std::count_if(number.begin(), number.end(), [](QChar sign) { return sign.isDigit(); });
        return digits > 7 ? number
                          : Utility::setPhoneString(row.value(QStringLiteral("AreaCode")), number);
    }
    // Reached only when Mobile yields nothing, so a mobile number wins over the home phone even
    // when both are present.
    return Utility::setPhoneString(row.value(QStringLiteral("AreaCode")),
                                   row.value(QStringLiteral("Phone")));
}

// Sets every part the row has, also from fields the record lacks, so nothing of the appointment
// shown before stays behind.
void AppointmentRowComponent::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    m_tick->setChecked(row.value(QStringLiteral("Selected")).toBool());
    m_when->setText(
        DisplayText::of(row.value(QStringLiteral("TheDate")), DisplayText::Breaks::Blanks));
    m_doctor->setText(
        DisplayText::of(row.value(QStringLiteral("DoctorName")), DisplayText::Breaks::Blanks));
    RecordLinks::showName(m_patient, DisplayText::of(row.value(QStringLiteral("PatientName")),
                                                     DisplayText::Breaks::Blanks));
    m_owner->setText(
        DisplayText::of(row.value(QStringLiteral("OwnerName")), DisplayText::Breaks::Blanks));
    m_species->setText(
        DisplayText::of(row.value(QStringLiteral("Species")), DisplayText::Breaks::Blanks));
    // Null unless the style asked for the phone line; the same holds for the confirmed line below.
    if (m_phone)
        RecordLinks::showName(m_phone, phoneText(data));
    if (m_confirmed) {
        const QString confirmed =
            ShownDate::dayAndTimeOf(row.value(QStringLiteral("ConfirmedDateGMT")));
        // An empty text clears the date of the previous record; the label itself stays in the
        // layout.
        m_confirmed->setText(confirmed.isEmpty() ? QString() : tr("Confirmed: %1").arg(confirmed));
    }
    // Emitted last, when the widgets already show the new record, and on each call, even if the
    // same record is set again.
    emit dataChange();
}

AppointmentRowHost::AppointmentRowHost(const AppointmentRowStyle& style, QWidget* parent)
    : GenericItemRenderer(parent) {
    // The component takes the style by value, so the caller's style need not outlive this
    // constructor.
    setComponent(new AppointmentRowComponent(style));
}
