/*
 * Turns a schedule row into the texts of one list line. setData works out names, status,
 * description and layout state from the row, fills the labels and calls setState last, because
 * that writes the plain label from m_clientName. The "default" state shows the name links, while
 * "blockoff" and "unknown" put a single plain text to use. A row equal to the one held is skipped.
 */
#include "view/schedule/ScheduleRendererComponent.h"

#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
#include "helper/ShownDate.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "toolkit/FlowLine.h"
#include "view/components/RowArrow.h"
#include "view/schedule/ScheduleRows.h"
#include "view/schedule/ScheduleView.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

// The first lambda reads m_data when it is called, not now, so the links work with the row held at
// that moment.
ScheduleRendererComponent::ScheduleRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_names(
          this, QStringLiteral("txtClient"), QStringLiteral("txtAnimal"),
          QStringLiteral("lblPlain"), [this] { return m_data; },
          [](const QVariant& data) {
              const Record row = Record::from(data);
              return QVariantMap{{"clientId", row.value("ClientId")},
                                 {"hospitalId", row.value("HospitalId")}};
          })
    , m_lblStatus(new QLabel(this))
    , m_lblDescription(new QLabel(this)) {
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setTextFormat(Qt::PlainText);
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    // A stay's dates and a long name wrap rather than run past the row's edge.
    for (QLabel* label : {m_names.text(), m_lblDescription}) {
        // Names and descriptions are shown as typed, not read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    auto* names = new toolkit::FlowLine;
    names->addPart(m_names.client());
    names->addPart(m_names.animal());
    names->addPart(m_lblStatus);
    names->addPart(m_names.text(), true);
    auto* column = new QVBoxLayout;
    column->addLayout(names);
    column->addWidget(m_lblDescription);
    RowArrow::lay(this, column);
    // Gives the line its link layout before the first row arrives.
    setState(QStringLiteral("default"));
}

// With the name "Staff meeting" a block-off reads "Block Off - Staff meeting", with an empty name
// just "Block Off". In "default" the plain label's text is left alone.
void ScheduleRendererComponent::setState(const QString& state) {
    m_state = state;
    m_names.showLinks(state == QLatin1String("default"));
    if (state == QLatin1String("blockoff"))
        m_names.text()->setText(
            tr("Block Off") +
            (m_clientName.isEmpty()
                 ? QString()
                 : QStringLiteral(" - ") +
                       DisplayText::of(m_clientName, DisplayText::Breaks::Blanks)));
    else if (state == QLatin1String("unknown"))
        m_names.text()->setText(DisplayText::of(m_clientName, DisplayText::Breaks::Blanks));
}

void ScheduleRendererComponent::setData(const QVariant& data) {
    const Record row = Record::from(data);
    // The isValid test lets the first row through, even an empty one.
    if (m_data.isValid() && Record::from(m_data) == row)
        return;
    m_data = data;
    auto trimmed = [&row](const char* field) {
        return row.value(QString::fromLatin1(field)).toString().trimmed();
    };
    // A stay keeps this state whatever its ids are; only the appointment branch changes it.
    QString state = QStringLiteral("default");
    // Only appointments set a status, so a line reused for a stay would otherwise keep the one of
    // the row before.
    m_status.clear();
    if (row.value(QStringLiteral("Source")).toInt() == ScheduleView::STATE_BOARDING) {
        m_clientName = trimmed("Client");
        m_animalName = trimmed("Animal");
        // An alias that is present but empty is used as it is; only a missing or null one falls
        // back to Facility.
        const QVariant alias = row.value(QStringLiteral("FacilityAlias"));
        const QString facility = !alias.isValid() || alias.isNull()
                                     ? row.value(QStringLiteral("Facility")).toString()
                                     : alias.toString();
        m_description = facility + QStringLiteral(": ") +
                        ShownDate::dayAndTimeOf(row.value(QStringLiteral("StartTimeString"))) +
                        QStringLiteral(" - ") +
                        ShownDate::dayAndTimeOf(row.value(QStringLiteral("EndTimeString")));
    } else {
        m_status = CodeWords::appointmentStatus(row.value(QStringLiteral("AppointFlag")));
        m_clientName = trimmed("ClientFullname");
        m_animalName = trimmed("AnimalName");
        // The block-off test comes first: a row with IsBlockOff set and AnimalId 0 is "blockoff",
        // not "unknown".
        if (row.value(QStringLiteral("IsBlockOff")).toBool())
            state = QStringLiteral("blockoff");
        else if (row.value(QStringLiteral("AnimalId")).toInt() == 0)
            state = QStringLiteral("unknown");
        // "Exam 1 at 9:00 AM"; an appointment without a room reads "9:00 AM, no room".
        const QString time = ShownDate::time(row.value(QStringLiteral("StartDate")).toDateTime());
        // The patient converter has already put NO_ROOM in place of a blank alias, so a missing
        // room is told by that text and not by an empty one.
        const QString room = row.value(QStringLiteral("RoomAlias")).toString();
        m_description = room == ScheduleRows::NO_ROOM ? tr("%1, no room").arg(time)
                                                      : tr("%1 at %2").arg(room, time);
    }
    // The links are filled in every state; setState decides whether they show.
    m_names.client()->setText(DisplayText::of(m_clientName, DisplayText::Breaks::Blanks));
    m_names.animal()->setText(DisplayText::of(m_animalName, DisplayText::Breaks::Blanks));
    m_lblDescription->setText(DisplayText::of(m_description));
    m_lblStatus->setText(m_status);
    // Hidden when empty, so a row without a status leaves no empty label between the names.
    m_lblStatus->setVisible(!m_status.isEmpty());
    setState(state);
}
