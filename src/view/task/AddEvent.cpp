/*
 * Shows a form for one event and sends it to the server, for a new event and an edit alike.
 * creationComplete fills the fields from the view's data, or leaves today's 8:00 to 9:00 when
 * there is none. save checks the input with refusal, packs it with eventRecord and runs a single
 * reusable call, whose completion goes to saved. The save button is disabled from the start of a
 * call to its end, so the button can't start the shared call twice.
 */
#include "view/task/AddEvent.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/DateUtils.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/component/ButtonBar.h"
#include "helper/component/DateTimePicker.h"
#include "helper/component/FieldCaption.h"
#include "helper/viewerbase/ScreenClock.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ViewNavigator.h"
#include "view/task/AddTaskView.h"
#include "view/task/PersonalEventView.h"
#include "vo/schedule/AddNewEventVO.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

AddEvent::AddEvent(QWidget* parent)
    : ViewBase(parent)
    , m_txSummary(new QLineEdit(this))
    , m_txDescription(new QTextEdit(this))
    , m_dtStart(new DateTimePicker(this))
    , m_dtEnd(new DateTimePicker(this))
    , m_btType(new ButtonBar({{QStringLiteral("btnPersonal"), tr("Personal")},
                              {QStringLiteral("btnProfessional"), tr("Professional")}},
                             this))
    , m_btnSave(new QPushButton(tr("Save"), this)) {
    setTitle(tr("Add Event"));
    // New events and edits go through this same operation; eventRecord sets the appointment's id
    // only for an edit.
    m_dlAddTask = new strandkit::DelegateInvoker(
        bindOperation(ServiceLocator::getInstance()->appointmentEventService,
                      &AppointmentEventService::UpdatePersonalEvent),
        this);
    m_dlAddTask->subscribe(&strandkit::Task::completed, this, &AddEvent::saved);
    // After a fault the button comes back, so the user can try again with the input still in the
    // fields.
    m_dlAddTask->subscribe(&strandkit::Task::faulted, this, "fault",
                           [this](strandkit::Task*, const Fault&) { m_btnSave->setEnabled(true); });
    m_txSummary->setObjectName(QStringLiteral("txSummary"));
    m_txDescription->setObjectName(QStringLiteral("txDescription"));
    // Formatting is kept out of the field, since eventRecord sends plain text only.
    m_txDescription->setAcceptRichText(false);
    m_txDescription->setFixedHeight(110);
    m_dtStart->setObjectName(QStringLiteral("dtStart"));
    m_dtEnd->setObjectName(QStringLiteral("dtEnd"));
    m_btType->setObjectName(QStringLiteral("btType"));
    m_btType->setSelectedIndex(0);
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    m_btnSave->setProperty("styleName", QStringLiteral("dialogDefaultButton"));
    // 3600000 ms is one hour: a start of 14:30 puts the end at 15:30, replacing an end picked
    // earlier.
    connect(m_dtStart, &DateTimePicker::change, this,
            [this] { m_dtEnd->setSelectedDate(startDate().addMSecs(3600000)); });
    connect(m_btnSave, &QPushButton::clicked, this, &AddEvent::save);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    auto add = [this, column](const QString& caption, QWidget* field) {
        column->addWidget(FieldCaption::create(caption, field, this));
        column->addWidget(field);
    };
    add(tr("Summary"), m_txSummary);
    add(tr("Description"), m_txDescription);
    add(tr("Starts"), m_dtStart);
    add(tr("Ends"), m_dtEnd);
    add(tr("Type"), m_btType);
    column->addStretch(1);
    column->addWidget(m_btnSave);
}

// Both screens share one format, so a change in AddTaskView::dateTimeText changes what is sent
// here too.
QString AddEvent::fr(const QDateTime& time) {
    return AddTaskView::dateTimeText(time);
}

QDateTime AddEvent::startDate() const {
    return m_dtStart->selectedDate();
}

QDateTime AddEvent::endDate() const {
    return m_dtEnd->selectedDate();
}

void AddEvent::creationComplete() {
    const QDate today = ScreenClock::now().date();
    // The start is set before the end, here and for an edit below, so that the handler that moves
    // the end can't replace the end meant for the form.
    m_dtStart->setSelectedDate(QDateTime(today, QTime(8, 0)));
    m_dtEnd->setSelectedDate(QDateTime(today, QTime(9, 0)));
    const Record row = Record::from(data());
    // An empty record means a new event; the defaults above then stand.
    m_isEdit = !row.isEmpty();
    if (!m_isEdit)
        return;
    m_txSummary->setText(row.value(QStringLiteral("Note")).toString());
    m_txDescription->setPlainText(row.value(QStringLiteral("Description")).toString());
    // Read with their AM/PM word too, should the server write one.
    const QDateTime start = DateUtils::toDate(row.value(QStringLiteral("StartDate")));
    const QDateTime end = DateUtils::toDate(row.value(QStringLiteral("EndDate")));
    if (start.isValid())
        m_dtStart->setSelectedDate(start);
    if (end.isValid())
        m_dtEnd->setSelectedDate(end);
    // Any value other than PERSONAL_EVENT, a missing one included, selects the second button.
    // eventRecord maps the index back the same way.
    m_btType->setSelectedIndex(row.value(QStringLiteral("EventTypeString")).toString() ==
                                       PersonalEventView::PERSONAL_EVENT
                                   ? 0
                                   : 1);
}

AddNewEventVO AddEvent::eventRecord() const {
    AddNewEventVO event;
    if (m_isEdit)
        event.appointmentId =
            Record::from(data()).value(QStringLiteral("AppointmentId")).toDouble();
    event.appointmentDate = fr(startDate());
    event.appointmentEndDate = fr(endDate());
    event.appointmentNote = m_txSummary->text();
    event.description = m_txDescription->toPlainText();
    event.appointmentType = m_btType->selectedIndex() == 0 ? PersonalEventView::PERSONAL_EVENT
                                                           : PersonalEventView::PUBLIC_EVENT;
    return event;
}

// Returns the first reason not to save, or an empty string when the input may be sent. An end
// equal to the start is accepted.
QString AddEvent::refusal() const {
    if (m_txSummary->text().isEmpty())
        return tr("Summary can't be empty");
    if (m_txDescription->toPlainText().isEmpty())
        return tr("Description can't be empty");
    if (endDate() < startDate())
        return tr("The end can't be before the start");
    return {};
}

void AddEvent::save() {
    const QString refused = refusal();
    if (!refused.isEmpty()) {
        Alert::show(refused);
        return;
    }
    m_dlAddTask->setArguments(QVariantList{QVariant::fromValue(eventRecord())});
    // Disabled before execute, so that an answer arriving early would still find its own
    // re-enabling the last word.
    m_btnSave->setEnabled(false);
    LoaderMessage::show(this);
    m_dlAddTask->execute();
}

// Completion only means that the server answered; the answer itself tells whether the event was
// stored.
void AddEvent::saved(strandkit::Task* call) {
    m_btnSave->setEnabled(true);
    if (!ServerAnswer::succeeded(call->resultObject()))
        return; // the call watcher ends the strip and says why; the input stays
    LoaderMessage::hide();
    // Set before the pop, so the result is in place when the navigator leaves this screen.
    setReturnObject(PersonalEventView::REQUIRE_REFRESH);
    if (navigator())
        navigator()->popView();
}
