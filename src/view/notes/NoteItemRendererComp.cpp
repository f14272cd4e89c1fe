/*
 * Shows one note as a row of labels and turns taps on the client and patient names into requests
 * to open those records. New data enters through setData, which keeps the row, fills the labels
 * and derives a state from the two names. That state then decides which links and whether the
 * separator between them are visible.
 */
#include "view/notes/NoteItemRendererComp.h"
#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
#include "helper/ShownDate.h"
#include "helper/Utility.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"

#include "toolkit/Density.h"
#include "view/components/RowArrow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

NoteItemRendererComp::NoteItemRendererComp(QWidget* parent)
    : QWidget(parent)
    , m_lblType(new QLabel(this))
    , m_lblTime(new QLabel(this))
    , m_lblUser(new QLabel(this))
    , m_lblClient(new QLabel(this))
    , m_lblPatient(new QLabel(this))
    , m_lblNote(new QLabel(this))
    , m_separator(new QLabel(this)) {
    m_lblType->setObjectName(QStringLiteral("lblNoteType"));
    m_lblTime->setObjectName(QStringLiteral("lblTimeStamp"));
    m_lblUser->setObjectName(QStringLiteral("lblUser"));
    m_lblClient->setObjectName(QStringLiteral("lblClientName"));
    m_lblPatient->setObjectName(QStringLiteral("lblPatientName"));
    m_lblNote->setObjectName(QStringLiteral("lblNote"));
    // By default a QLabel detects rich text and would draw a value that looks like HTML as
    // formatting; plain text shows its characters as they are.
    for (QLabel* label : {m_lblType, m_lblTime, m_lblUser, m_lblClient, m_lblPatient, m_lblNote})
        label->setTextFormat(Qt::PlainText);
    m_lblClient->setProperty("styleName", QStringLiteral("link"));
    m_lblPatient->setProperty("styleName", QStringLiteral("link"));
    m_lblType->setProperty("styleName", QStringLiteral("name"));
    m_lblNote->setWordWrap(true);
    m_lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // A tap on a name opens its record and never the note.
    ConsumedTap::install(m_lblPatient, [this] {
        // The row is read at the moment of the tap, not when the handler is installed, so the link
        // follows whatever setData stored last.
        const Record row = Record::from(m_data);
        RecordLinks::raise(this, RecordLinks::PATIENT_CLICK,
                           RecordLinks::patientLink(row.value(QStringLiteral("HospitalId")),
                                                    row.value(QStringLiteral("PetId"))));
    });
    ConsumedTap::install(m_lblClient, [this] {
        const Record row = Record::from(m_data);
        RecordLinks::raise(this, RecordLinks::OWNER_CLICK,
                           RecordLinks::ownerLink(row.value(QStringLiteral("HospitalId")),
                                                  row.value(QStringLiteral("ClientId"))));
    });

    // The names sit on one line, each link as wide as its name, so a tap beside a name
    // opens the note.
    m_separator->setObjectName(QStringLiteral("lblLinkSeparator"));
    m_separator->setText(QStringLiteral("|"));
    for (QLabel* link : {m_lblClient, m_lblPatient})
        link->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* names = new QHBoxLayout;
    names->setSpacing(toolkit::Density::scaled(6));
    names->addWidget(m_lblClient);
    names->addWidget(m_separator);
    names->addWidget(m_lblPatient);
    // Takes the rest of the line, so the links and the separator stay packed at the left.
    names->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    grid->addWidget(m_lblType, 0, 0);
    grid->addWidget(m_lblTime, 0, 1);
    grid->addWidget(m_lblUser, 1, 0, 1, 2);
    grid->addLayout(names, 2, 0, 1, 2);
    grid->addWidget(m_lblNote, 3, 0, 1, 2);
    // Column 0 takes the spare width, which keeps the time at the right edge of the first row;
    // author, names and text span both columns.
    grid->setColumnStretch(0, 1);
    RowArrow::lay(this, grid);
}

// The client name decides first, so a client without a patient still gives DEFAULT. An empty
// client gives NO_CLIENT with a patient name and NO_INFO without one. Expects trimmed names, since
// a blank would count as a name here.
QString NoteItemRendererComp::stateOf(const QString& clientName, const QString& patientName) {
    if (!clientName.isEmpty())
        return DEFAULT;
    return patientName.isEmpty() ? NO_INFO : NO_CLIENT;
}

// A real date is converted to local time before it is formatted. Other values are shown as their
// own text, and a missing stamp gives an empty string.
QString NoteItemRendererComp::timeText(const QVariant& stamp) {
    if (stamp.metaType().id() == QMetaType::QDateTime)
        return ShownDate::dayAndTime(stamp.toDateTime().toLocalTime());
    return stamp.toString();
}

void NoteItemRendererComp::setData(const QVariant& data) {
    m_data = data;
    Record row = Record::from(data);
    // Trimmed before use, so a name made of blanks counts as missing: "  " becomes "" and shows no
    // link.
    const QString client = row.value(QStringLiteral("ClientName")).toString().trimmed();
    const QString patient = row.value(QStringLiteral("PatientName")).toString().trimmed();
    row.set(QStringLiteral("ClientName"), client);
    row.set(QStringLiteral("PatientName"), patient);
    if (row.value(QStringLiteral("PetName")).isNull())
        row.set(QStringLiteral("PetName"), QString(""));
    m_lblType->setText(CodeWords::noteCategory(row.value(QStringLiteral("NoteTypeString"))));
    m_lblTime->setText(timeText(row.value(QStringLiteral("NoteTimeStamp"))));
    m_lblUser->setText(tr("by: ") + DisplayText::of(row.value(QStringLiteral("FromUserFullName")),
                                                    DisplayText::Breaks::Blanks));
    m_lblClient->setText(DisplayText::of(client, DisplayText::Breaks::Blanks));
    m_lblPatient->setText(DisplayText::of(patient, DisplayText::Breaks::Blanks));
    m_lblNote->setText(DisplayText::of(row.value(QStringLiteral("Note"))));
    // Must come after the labels are filled, because showState reads the text of the patient
    // label.
    showState(stateOf(client, patient));
}

void NoteItemRendererComp::showState(const QString& state) {
    m_state = state;
    // A name the note does not have shows no link: an empty one would open no record.
    const bool client = state == DEFAULT;
    // DEFAULT only proves that there is a client name, so the patient label is checked as well.
    // For a note with a client and no patient, the client link shows while patient link and
    // separator stay hidden.
    const bool patient = state != NO_INFO && !m_lblPatient->text().isEmpty();
    m_lblClient->setVisible(client);
    m_lblPatient->setVisible(patient);
    m_separator->setVisible(client && patient);
}
