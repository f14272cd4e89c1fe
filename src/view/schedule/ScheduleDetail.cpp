/*
 * Builds a page that shows one schedule row as a form of captions and values. The constructor lays
 * out what both kinds of row share; creationComplete then reads the row from data(), picks the
 * state by its Source and appends the remaining lines through addValue. The two name buttons read
 * data() again when clicked and open the linked record by its id.
 */
#include "view/schedule/ScheduleDetail.h"

#include "helper/ShownDate.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "toolkit/ActionBar.h"
#include "toolkit/ViewNavigator.h"
#include "view/schedule/ScheduleView.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Missing, null and empty values give the fallback; a text of blanks alone counts as text and is
// kept.
QString orElse(const QVariant& value, const QString& fallback) {
    const QString text = value.toString();
    return !value.isValid() || value.isNull() || text.isEmpty() ? fallback : text;
}
} // namespace

ScheduleDetail::ScheduleDetail(QWidget* parent)
    : toolkit::View(parent)
    , m_btnBack(toolkit::ActionBar::makeBackButton(this))
    , m_btnClient(new QPushButton(this))
    , m_btnAnimal(new QPushButton(this))
    , m_values(new QWidget) {
    setTitle(tr("Appointment Detail"));
    // Set up front, so the back button only has to pop the view.
    setReturnObject(ScheduleView::NO_REFRESH);
    connect(m_btnBack, &QToolButton::clicked, this, [this] {
        if (navigator())
            navigator()->popView();
    });
    setNavigationContent({m_btnBack});
    m_btnClient->setObjectName(QStringLiteral("btnClient"));
    m_btnAnimal->setObjectName(QStringLiteral("btnAnimal"));
    for (QPushButton* link : {m_btnClient, m_btnAnimal}) {
        link->setFlat(true);
        link->setProperty("styleName", QStringLiteral("link"));
    }
    connect(m_btnClient, &QPushButton::clicked, this, &ScheduleDetail::openClient);
    connect(m_btnAnimal, &QPushButton::clicked, this, &ScheduleDetail::openAnimal);
    m_values->setObjectName(QStringLiteral("detailValues"));
    auto* form = new QFormLayout(m_values);
    // A field too wide for the space beside its caption moves to the line below it.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // The two links go in first, so the lines that creationComplete appends come below them.
    form->addRow(tr("Client"), m_btnClient);
    form->addRow(tr("Patient"), m_btnAnimal);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("detailScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // m_values was created without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(m_values);
    auto* column = new QVBoxLayout(this);
    column->addWidget(scroll);
    // Both names are registered here because creationComplete switches to one of them.
    states()->addState(QStringLiteral("patient"));
    states()->addState(QStringLiteral("boarding"));
}

void ScheduleDetail::addValue(const QString& objectName, const QString& caption,
                              const QString& value) {
    auto* label = new QLabel(value, m_values);
    // valueText finds the label by this name, so it has to be unique within m_values.
    label->setObjectName(objectName);
    // QLabel guesses the format by default; plain text shows markup in a note or name as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The cast relies on the constructor having given m_values a QFormLayout.
    static_cast<QFormLayout*>(m_values->layout())->addRow(caption, label);
}

// A name that addValue has not used gives an empty string, such as "lblDoctor" on a boarding row.
QString ScheduleDetail::valueText(const QString& objectName) const {
    const auto* label = m_values->findChild<QLabel*>(objectName);
    return label ? label->text() : QString();
}

// Each call appends its lines again, so this must run once per page.
void ScheduleDetail::creationComplete() {
    const Record row = Record::from(data());
    const auto text = [&row](const char* field) {
        return row.value(QString::fromLatin1(field)).toString();
    };
    // A Source other than STATE_PATIENT takes the boarding branch.
    if (row.value(QStringLiteral("Source")).toInt() == ScheduleView::STATE_PATIENT) {
        setCurrentState(QStringLiteral("patient"));
        m_btnClient->setText(text("ClientFullname").trimmed());
        m_btnAnimal->setText(text("AnimalName").trimmed());
        addValue(QStringLiteral("lblStart"), tr("Start"),
                 ShownDate::dayAndTimeOf(text("StartTimeString")));
        addValue(QStringLiteral("lblEnd"), tr("End"),
                 ShownDate::dayAndTimeOf(text("EndTimeString")));
        addValue(QStringLiteral("lblDuration"), tr("Duration"),
                 tr("%1 minutes").arg(text("AppointDuration")));
        addValue(QStringLiteral("lblDoctor"), tr("Doctor"),
                 orElse(row.value(QStringLiteral("Doctor")), ScheduleView::NO_DOCTOR));
        addValue(QStringLiteral("lblRoom"), tr("Room"),
                 orElse(row.value(QStringLiteral("RoomAlias")), ScheduleView::NO_ROOM));
        addValue(QStringLiteral("lblNote"), tr("Note"),
                 orElse(row.value(QStringLiteral("AppointNote")), ScheduleView::NO_INFORMATION));
    } else {
        setCurrentState(QStringLiteral("boarding"));
        setTitle(tr("Boarding Detail"));
        m_btnClient->setText(text("Client").trimmed());
        m_btnAnimal->setText(text("Animal").trimmed());
        // Only a missing or null alias gives way to Facility; an empty one is shown as it is,
        // where orElse would replace it.
        const QVariant alias = row.value(QStringLiteral("FacilityAlias"));
        addValue(QStringLiteral("lblFacility"), tr("Facility"),
                 !alias.isValid() || alias.isNull() ? text("Facility") : alias.toString());
        addValue(QStringLiteral("lblStart"), tr("Start"),
                 ShownDate::dayAndTimeOf(text("StartTimeString")));
        addValue(QStringLiteral("lblEnd"), tr("End"),
                 ShownDate::dayAndTimeOf(text("EndTimeString")));
        addValue(QStringLiteral("lblNote"), tr("Note"), text("AppointNote"));
    }
}

void ScheduleDetail::openClient() {
    const Record row = Record::from(data());
    // A missing, null or non-numeric id also converts to 0, so the click then does nothing.
    if (row.value(QStringLiteral("ClientId")).toInt() == 0)
        return;
    RecordLinks::open(
        this, RecordLinks::CLIENT_RECORD,
        QVariantMap{{"clientId", row.value("ClientId")}, {"hospitalId", row.value("HospitalId")}});
}

void ScheduleDetail::openAnimal() {
    const Record row = Record::from(data());
    // As with the client, 0 stands for no record to open; otherwise AnimalId travels under the key
    // "petId".
    if (row.value(QStringLiteral("AnimalId")).toInt() == 0)
        return;
    RecordLinks::open(
        this, RecordLinks::PET_INFO,
        QVariantMap{{"petId", row.value("AnimalId")}, {"hospitalId", row.value("HospitalId")}});
}
