/*
 * Shows one upcoming row as a form of captions and values, with the client and patient names as
 * links to their records. On activate the row is read from data(), the form is emptied, and the
 * row's Source picks one of three layouts to fill it again. The two link buttons are made once and
 * reused, while captions and value labels are made anew each time. A click goes to openClient or
 * openPatient, which read the row again for its ids and ask the navigator for the screen.
 */
#include "view/record/clientrecord/upcomingapp/UpcomingDetailView.h"

#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
#include "helper/ShownDate.h"
#include "helper/alert/Alert.h"
#include "helper/component/FieldCaption.h"
#include "helper/viewerbase/MenuScreen.h"
#include "platform/amf/Record.h"
#include "toolkit/ViewNavigator.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpcomingDetailView::UpcomingDetailView(QWidget* parent)
    : toolkit::View(parent)
    , m_btnClient(new QPushButton(this))
    , m_btnPatient(new QPushButton(this))
    , m_form(new QFormLayout) {
    setTitle(tr("Appointment Detail"));
    m_btnClient->setObjectName(QStringLiteral("lblClient"));
    m_btnPatient->setObjectName(QStringLiteral("lblPatient"));
    for (QPushButton* link : {m_btnClient, m_btnPatient}) {
        link->setFlat(true);
        link->setProperty("styleName", QStringLiteral("strongLink"));
    }
    connect(m_btnClient, &QPushButton::clicked, this, &UpcomingDetailView::openClient);
    connect(m_btnPatient, &QPushButton::clicked, this, &UpcomingDetailView::openPatient);
    m_form->setObjectName(QStringLiteral("detailForm"));
    // Phone style: each caption above its value.
    m_form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // Lets the value labels take the full width, so that long notes wrap at the edge of the form
    // and not at their size hint.
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_form->setVerticalSpacing(6);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->addLayout(m_form);
    column->addStretch(1);
    // Registered here because activate() switches to one of these three names.
    for (const char* state : {"patient", "followup", "boarding"})
        states()->addState(QString::fromLatin1(state));
}

QLabel* UpcomingDetailView::caption(const QString& text) {
    return FieldCaption::create(text, nullptr, this);
}

void UpcomingDetailView::addField(const QString& name, const QString& title, const QString& value) {
    auto* field = new QLabel(value, this);
    field->setObjectName(QStringLiteral("lbl") + name);
    // Without this QLabel guesses the format, and a note containing something like <b>x</b> would
    // be drawn as markup instead of as typed.
    field->setTextFormat(Qt::PlainText);
    field->setWordWrap(true);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_form->addRow(caption(title), field);
}

void UpcomingDetailView::activate() {
    const Record row = Record::from(data());
    const QString source = row.value(QStringLiteral("Source")).toString();
    // The link buttons stay; the captions and fields are laid out anew for each row.
    for (QPushButton* link : {m_btnClient, m_btnPatient})
        m_form->removeWidget(link);
    // removeRow deletes the widgets still in the row, which is why the link buttons are taken out
    // first: left in, they would be destroyed and their members would dangle. Row 0 is removed
    // again and again because the later rows move up.
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
    // Any other Source, an empty one included, counts as a task, in step with the last branch
    // below. For a task the first line names the assignees instead of a client.
    const bool task = source != QLatin1String("patient") && source != QLatin1String("followup");
    m_form->addRow(caption(task ? tr("Assigned to") : tr("Client")), m_btnClient);
    m_form->addRow(caption(tr("Patient")), m_btnPatient);
    if (source == QLatin1String("patient")) {
        setCurrentState(QStringLiteral("patient"));
        setTitle(tr("Appointment Detail"));
        m_btnClient->setText(
            DisplayText::of(row.value("ClientFullname"), DisplayText::Breaks::Blanks));
        m_btnPatient->setText(
            DisplayText::of(row.value("AnimalName"), DisplayText::Breaks::Blanks));
        addField(QStringLiteral("Start"), tr("Start"),
                 ShownDate::dayAndTimeOf(row.value("DateTime")));
        addField(QStringLiteral("End"), tr("End"), ShownDate::dayAndTimeOf(row.value("EndTime")));
        addField(QStringLiteral("Doctor"), tr("Doctor"), DisplayText::of(row.value("Doctor")));
        addField(QStringLiteral("Room"), tr("Room"), DisplayText::of(row.value("Room")));
        addField(QStringLiteral("Note"), tr("Note"), DisplayText::of(row.value("AppointNote")));
    } else if (source == QLatin1String("followup")) {
        setCurrentState(QStringLiteral("followup"));
        setTitle(tr("Follow Up Detail"));
        // The patient's name and the due day come from the nested detail record; client, doctor
        // and status are on the row itself.
        const Record first = Record::from(row.value("detail"));
        m_btnClient->setText(DisplayText::of(row.value("ClientName"), DisplayText::Breaks::Blanks));
        m_btnPatient->setText(
            DisplayText::of(first.value("AnimalName"), DisplayText::Breaks::Blanks));
        addField(QStringLiteral("Due"), tr("Due"), ShownDate::dayOf(first.value("FollowDue")));
        addField(QStringLiteral("Doctor"), tr("Doctor"), DisplayText::of(row.value("Doctor")));
        addField(QStringLiteral("Status"), tr("Status"), CodeWords::status(row.value("Status")));
    } else {
        setCurrentState(QStringLiteral("boarding"));
        setTitle(tr("Task Detail"));
        const QString assigned = CodeWords::assigneesOfTask(row);
        m_btnClient->setText(assigned.isEmpty() ? tr("No one assigned") : assigned);
        // The button is reused, so a name from the row shown before would otherwise remain. The
        // empty text also makes the last step hide the patient line.
        m_btnPatient->setText(QString());
        addField(QStringLiteral("Task"), tr("Task"), DisplayText::of(row.value("Task")));
        addField(QStringLiteral("Status"), tr("Status"), CodeWords::status(row.value("Status")));
        addField(QStringLiteral("Assigned"), tr("Assigned"),
                 ShownDate::dayAndTimeOf(row.value("DateTime")));
        addField(QStringLiteral("Due"), tr("Due"), ShownDate::dayAndTimeOf(row.value("EndTime")));
    }
    // Has to follow the branches, as it depends on the text they set. The caption is hidden
    // together with the button, and the row is shown again when a later row has a name.
    m_form->setRowVisible(m_btnPatient, !m_btnPatient->text().isEmpty());
}

// A missing or non-numeric ClientId reads as 0 and opens nothing, as does a negative one. The
// screen is asked for by name, and if the push reports failure the user gets an alert rather than
// a click without effect.
void UpcomingDetailView::openClient() {
    const Record row = Record::from(data());
    if (!navigator() || row.value("ClientId").toInt() <= 0)
        return;
    if (!navigator()->pushView(QStringLiteral("ClientRecord"),
                               QVariantMap{{"clientId", row.value("ClientId")},
                                           {"hospitalId", row.value("HospitalId")}}))
        Alert::show(MenuScreen::notAvailableText());
}

// Stops just for an AnimalId of 0, which is also what a missing one reads as. Unlike in
// openClient, a negative id goes through: -5 opens PetInfo with petId -5.
void UpcomingDetailView::openPatient() {
    const Record row = Record::from(data());
    if (!navigator() || row.value("AnimalId").toInt() == 0)
        return;
    if (!navigator()->pushView(
            QStringLiteral("PetInfo"),
            QVariantMap{{"petId", row.value("AnimalId")}, {"hospitalId", row.value("HospitalId")}}))
        Alert::show(MenuScreen::notAvailableText());
}
