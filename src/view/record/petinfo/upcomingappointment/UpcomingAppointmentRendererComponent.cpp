/*
 * Shows an appointment, a task or a follow-up in one common row layout. The row's Source field
 * picks the branch in setData, which fills the type line, the names and the description. The state
 * chooses between tappable names and one plain text, and setState passes that choice on to the
 * NameLinks member. That member also gets two functions from the constructor: one reads the
 * current row, the other builds the data for a tap on a name.
 */
#include "view/record/petinfo/upcomingappointment/UpcomingAppointmentRendererComponent.h"
#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "view/components/RowArrow.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

UpcomingAppointmentRendererComponent::UpcomingAppointmentRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_lblType(new QLabel(this))
    , m_names(
          this, QStringLiteral("lblClient"), QStringLiteral("lblAnimal"), QStringLiteral("lblText"),
          [this] { return m_data; },
          [](const QVariant& data) {
              // Builds what a tap on a name carries. A follow-up knows its client and passes
              // clientId; an appointment passes petId instead, from which the screen looks up the
              // owner. The screen tells them apart by type.
              const Record row = Record::from(data);
              const QString source = row.value(QStringLiteral("Source")).toString();
              if (source == QLatin1String("followup"))
                  return QVariantMap{{"clientId", row.value("ClientId")},
                                     {"hospitalId", row.value("HospitalId")},
                                     {"type", "followup"}};
              if (source == QLatin1String("patient"))
                  return QVariantMap{{"petId", row.value("AnimalId")},
                                     {"hospitalId", row.value("HospitalId")},
                                     {"type", "patient"}};
              // Tasks end here with an empty map, as they show plain text and have no names to
              // tap.
              return QVariantMap{};
          })
    , m_lblDescription(new QLabel(this)) {
    m_lblType->setObjectName(QStringLiteral("lblType"));
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    // Plain text keeps markup in server data from being interpreted by the labels.
    for (QLabel* label : {m_lblType, m_lblDescription})
        label->setTextFormat(Qt::PlainText);
    m_lblDescription->setWordWrap(true);

    auto* names = new QHBoxLayout;
    names->addWidget(m_names.client());
    names->addWidget(m_names.animal());
    // Client and animal share a line with the plain text, since the state calls for either the
    // names or the text.
    names->addWidget(m_names.text(), 1);
    names->addStretch(1);
    auto* column = new QVBoxLayout;
    column->addWidget(m_lblType);
    column->addLayout(names);
    column->addWidget(m_lblDescription);
    RowArrow::lay(this, column);
    setState(QStringLiteral("default"));
}

// "default" asks for the name links; any other state, here "text", turns them off.
void UpcomingAppointmentRendererComponent::setState(const QString& state) {
    m_state = state;
    m_names.showLinks(state == QLatin1String("default"));
}

// Expects fields prepared by the screen's converters, such as Source and StartDate. m_data is
// stored first, because the name links read the row from it.
void UpcomingAppointmentRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    const QString source = row.value(QStringLiteral("Source")).toString();
    auto trimmed = [&row](const char* field) {
        return row.value(QString::fromLatin1(field)).toString().trimmed();
    };
    if (source == QLatin1String("patient")) {
        m_lblType->setText(tr("Appointment") + (row.value("IsPastAppointment").toBool()
                                                    ? QStringLiteral(" - Past Appointment")
                                                    : QString()));
        // Order matters: a blocked period is tested first, so that it reads "Block Off" whether or
        // not it has an animal id.
        if (row.value(QStringLiteral("IsBlockOff")).toBool()) {
            setState(QStringLiteral("text"));
            m_names.text()->setText(tr("Block Off"));
        } else if (row.value(QStringLiteral("AnimalId")).toInt() == 0) {
            setState(QStringLiteral("text"));
            // Both values go into a single arg call, so a "%2" inside a client's name is not taken
            // for a placeholder.
            m_names.text()->setText(
                QStringLiteral("%1 - %2").arg(trimmed("ClientFullname"), trimmed("AnimalName")));
        } else {
            setState(QStringLiteral("default"));
            m_names.client()->setText(trimmed("ClientFullname"));
            m_names.animal()->setText(trimmed("AnimalName"));
        }
        // The English locale fixes the AM/PM wording whatever the device language: 14:30 reads
        // "2:30 PM".
        QString description = QLocale(QLocale::English)
                                  .toString(row.value(QStringLiteral("StartDate")).toDateTime(),
                                            QStringLiteral("MM/dd/yyyy h:mm AP"));
        const QString room = row.value(QStringLiteral("RoomAlias")).toString().trimmed();
        // Adds the room only if something is left after trimming, which avoids a dangling dash.
        if (!room.isEmpty())
            description += QStringLiteral(" - ") + room;
        // The note starts on a line of its own below date and room.
        description += QLatin1Char('\n') + row.value(QStringLiteral("Note")).toString();
        m_lblDescription->setText(DisplayText::of(description));
    } else if (source == QLatin1String("task")) {
        m_lblType->setText(tr("Task - ") + CodeWords::status(row.value("Status")));
        setState(QStringLiteral("text"));
        // One assigned user without a Name is enough to show the task as "Personal". With no
        // assigned users the flag stays false and assigneesOfTask supplies the text.
        bool personal = false;
        for (const QVariant& user : row.value(QStringLiteral("AssignedUsers")).toList()) {
            const QVariant name = Record::from(user).value(QStringLiteral("Name"));
            if (!name.isValid() || name.isNull())
                personal = true;
        }
        m_names.text()->setText(personal ? QStringLiteral("Personal")
                                         : CodeWords::assigneesOfTask(row));
        m_lblDescription->setText(DisplayText::of(row.value(QStringLiteral("Task"))));
    } else if (source == QLatin1String("followup")) {
        m_lblType->setText(tr("Follow Up - ") + CodeWords::status(row.value("Status")));
        setState(QStringLiteral("default"));
        // A row may group several follow-ups; just the first is shown. value(0) on an empty list
        // gives an unset value instead of reading out of range, so the texts come out without
        // data.
        const Record first = Record::from(row.value(QStringLiteral("Follows")).toList().value(0));
        m_names.client()->setText(DisplayText::of(first.value(QStringLiteral("ClientName")),
                                                  DisplayText::Breaks::Blanks));
        m_names.animal()->setText(DisplayText::of(first.value(QStringLiteral("AnimalName")),
                                                  DisplayText::Breaks::Blanks));
        // Reads as due date, dash, doctor. Both come from the first follow-up and not from the
        // row's own fields.
        m_lblDescription->setText(
            DisplayText::of(first.value(QStringLiteral("FollowDue")), DisplayText::Breaks::Blanks) +
            QStringLiteral(" - ") +
            DisplayText::of(first.value(QStringLiteral("FollowDoctor")),
                            DisplayText::Breaks::Blanks));
    }
}

QString UpcomingAppointmentRendererComponent::typeText() const {
    return m_lblType->text();
}
QString UpcomingAppointmentRendererComponent::plainText() const {
    return m_names.text()->text();
}
QString UpcomingAppointmentRendererComponent::clientName() const {
    return m_names.client()->text();
}
QString UpcomingAppointmentRendererComponent::animalName() const {
    return m_names.animal()->text();
}
QString UpcomingAppointmentRendererComponent::descriptionText() const {
    return m_lblDescription->text();
}
