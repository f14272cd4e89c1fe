/*
 * Shows one task with its texts, lets the user change its status or archive it, and opens the
 * screens for editing, replies and the patient. The row in data() supplies the texts and the ids
 * for each server call. On creation the texts are filled first and the patient is fetched after,
 * and its rows appear only once that answer is in. A changed status, an archived task or a saved
 * edit leaves REQUIRE_REFRESH as the return object for the list; the last two also close the
 * screen.
 */
#include "view/task/TelumaTaskDetail.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
#include "helper/ScheduleFilterHelper.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/component/ButtonBar.h"
#include "helper/component/FieldCaption.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/CallLater.h"
#include "toolkit/ViewNavigator.h"
#include "view/record/RecordText.h"
#include "view/task/TelumaTaskView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TelumaTaskDetail::TelumaTaskDetail(QWidget* parent)
    : ViewBase(parent)
    , m_lblSubject(new QLabel(this))
    , m_lblStatus(new QLabel(this))
    , m_lblTime(new QLabel(this))
    , m_lblAssigned(new QLabel(this))
    , m_lblCategory(new QLabel(this))
    , m_lblDescription(new QLabel(this))
    , m_btnPatient(new QPushButton(this))
    , m_btStatus(new ButtonBar({{QStringLiteral("btnStatusNew"), tr("New")},
                                {QStringLiteral("btnStatusPending"), tr("Pending")},
                                {QStringLiteral("btnStatusCompleted"), tr("Completed")}},
                               this))
    , m_btnEdit(new QPushButton(tr("Edit"), this))
    , m_btnReplies(new QPushButton(tr("Replies"), this))
    , m_btnArchive(new QPushButton(tr("Archive"), this)) {
    setTitle(tr("Task Detail"));
    setKeptAlive(true);
    ServiceLocator* services = ServiceLocator::getInstance();
    // Only the completed signal is handled here: if the load fails, the screen stays in its
    // DEFAULT state, without the patient rows.
    m_diPet = new strandkit::DelegateInvoker(
        bindOperation(services->petInfoServices, &PetService::GetPetById), this);
    m_diPet->subscribe(&strandkit::Task::completed, this, &TelumaTaskDetail::patientLoaded);
    m_diStatus = new strandkit::DelegateInvoker(
        bindOperation(services->taskServices, &TaskService::ChangeTaskStatus), this);
    // Both endings lead to statusEnded(), because the status bar is disabled during the call and
    // has to be enabled again however it ends.
    m_diStatus->subscribe(&strandkit::Task::completed, this, "done",
                          [this](strandkit::Task* call) { statusEnded(call, true); });
    m_diStatus->subscribe(
        &strandkit::Task::faulted, this, "fault",
        [this](strandkit::Task* call, const Fault&) { statusEnded(call, false); });
    m_diArchive = new strandkit::DelegateInvoker(
        bindOperation(services->taskServices, &TaskService::SetArchiveTask), this);
    m_diArchive->subscribe(&strandkit::Task::completed, this, &TelumaTaskDetail::archiveEnded);

    m_lblSubject->setObjectName(QStringLiteral("lblSubject"));
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblTime->setObjectName(QStringLiteral("lblTime"));
    m_lblAssigned->setObjectName(QStringLiteral("lblAssigned"));
    m_lblCategory->setObjectName(QStringLiteral("lblCategory"));
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    for (QLabel* label :
         {m_lblSubject, m_lblStatus, m_lblTime, m_lblAssigned, m_lblCategory, m_lblDescription}) {
        // Set for all labels, so that characters such as "<" in a task's texts are shown and not
        // read by Qt as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    m_lblSubject->setProperty("styleName", QStringLiteral("name"));
    m_lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lets the user mark the description with the mouse and copy from it.
    m_lblDescription->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_btnPatient->setObjectName(QStringLiteral("btnPatient"));
    m_btnPatient->setProperty("styleName", QStringLiteral("link"));
    m_btStatus->setObjectName(QStringLiteral("btStatus"));
    m_btnEdit->setObjectName(QStringLiteral("btnEdit"));
    m_btnReplies->setObjectName(QStringLiteral("btnReplies"));
    m_btnArchive->setObjectName(QStringLiteral("btnArchive"));

    connect(m_btStatus, &ButtonBar::change, this, &TelumaTaskDetail::changeStatus);
    connect(m_btnArchive, &QPushButton::clicked, this, &TelumaTaskDetail::confirmArchive);
    // The edit screen gets the whole row, read at the moment of the click.
    connect(m_btnEdit, &QPushButton::clicked, this,
            [this] { openScreen(QStringLiteral("AddTaskView"), data()); });
    // The reply screen gets a small record of its own with just the two ids, under names that
    // begin in lower case, unlike the row's.
    connect(m_btnReplies, &QPushButton::clicked, this, [this] {
        const Record row = Record::from(data());
        openScreen(QStringLiteral("TelumaTaskReply"),
                   QVariant::fromValue(Record::fromMap(
                       {{QStringLiteral("taskId"), row.value(QStringLiteral("TaskId"))},
                        {QStringLiteral("hospitalId"), row.value(QStringLiteral("HospitalId"))}})));
    });
    // The link is built from the row's TaskObjectId, the same id that loadPatient() uses. The
    // button is visible only after that patient was loaded.
    connect(m_btnPatient, &QPushButton::clicked, this, [this] {
        const Record row = Record::from(data());
        RecordLinks::open(this, RecordLinks::PET_INFO,
                          RecordLinks::patientLink(row.value(QStringLiteral("HospitalId")),
                                                   row.value(QStringLiteral("TaskObjectId"))));
    });

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("taskContent"));
    // The labels and buttons were created as children of the screen; adding them to this layout
    // makes them children of content, so they scroll with it.
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(m_lblSubject);
    column->addWidget(m_lblTime);
    column->addWidget(FieldCaption::create(tr("Status"), m_lblStatus, content));
    column->addWidget(m_lblStatus);
    column->addWidget(m_btStatus);
    column->addWidget(FieldCaption::create(tr("Assigned to"), m_lblAssigned, content));
    column->addWidget(m_lblAssigned);
    column->addWidget(FieldCaption::create(tr("Category"), m_lblCategory, content));
    column->addWidget(m_lblCategory);
    // Held in a local variable because the caption must join the button in the WITH_PET state
    // below; otherwise it would stand alone while no patient is shown.
    auto* patientCaption = FieldCaption::create(tr("Patient"), m_btnPatient, content);
    patientCaption->setObjectName(QStringLiteral("lblPatientCaption"));
    column->addWidget(patientCaption);
    column->addWidget(m_btnPatient);
    column->addWidget(FieldCaption::create(tr("Description"), m_lblDescription, content));
    column->addWidget(m_lblDescription);
    column->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("taskScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    // This row lies outside the scroll area, so the three buttons stay in view however long the
    // description is.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 6, 12, 12);
    buttons->addWidget(m_btnEdit);
    buttons->addWidget(m_btnReplies);
    buttons->addWidget(m_btnArchive);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll, 1);
    page->addLayout(buttons);

    // The states and what belongs to them are declared before the first one is selected, so the
    // patient's caption and button start out hidden.
    states()->addState(DEFAULT);
    states()->addState(WITH_PET);
    states()->includeIn(patientCaption, {WITH_PET});
    states()->includeIn(m_btnPatient, {WITH_PET});
    setCurrentState(DEFAULT);
}

// The order must match the buttons of m_btStatus, as the bar's index is looked up here. The words
// are not translated, since they are sent to the server and compared with the row's status; the
// buttons carry the translated ones.
const QStringList& TelumaTaskDetail::statusNames() {
    static const QStringList names{QStringLiteral("New"), QStringLiteral("Pending"),
                                   QStringLiteral("Completed")};
    return names;
}

// The comparison is exact, and a status not in the list falls to the last button: "Pending" gives
// 1, an unknown word or empty text gives 2, Completed.
int TelumaTaskDetail::statusIndex(const QString& status) {
    const int index = int(statusNames().indexOf(status));
    return index >= 0 ? index : 2;
}

QString TelumaTaskDetail::assignedUsersText(const QVariant& users) {
    const QString names = CodeWords::assignees(users);
    return names.isEmpty() ? tr("(No user assigned)") : names;
}

// The task's own texts come straight from the row, so they are shown without waiting for the
// patient's answer.
void TelumaTaskDetail::creationComplete() {
    showRow();
    loadPatient();
}

// Any other return value, or none, leaves the screen open as it was.
void TelumaTaskDetail::activate() {
    // An edit saved below hands back the refresh: the list under this screen reloads.
    if (returnedObject().toString() == TelumaTaskView::REQUIRE_REFRESH)
        closeWithRefresh();
}

// Also sets m_status, the last status known to hold, to which statusEnded() returns the bar after
// a refusal.
void TelumaTaskDetail::showRow() {
    const Record row = Record::from(data());
    m_status = row.value(QStringLiteral("Status")).toString();
    m_lblSubject->setText(
        DisplayText::of(row.value(QStringLiteral("Subject")), DisplayText::Breaks::Blanks));
    m_lblTime->setText(QStringLiteral("%1 - %2").arg(
        ScheduleFilterHelper::getTimeString(row.value(QStringLiteral("AssignedDateObject"))),
        ScheduleFilterHelper::getTimeString(row.value(QStringLiteral("DueDateObject")))));
    m_lblStatus->setText(m_status);
    m_btStatus->setSelectedIndex(statusIndex(m_status));
    m_lblAssigned->setText(assignedUsersText(row.value(QStringLiteral("AssignedUsers"))));
    m_lblCategory->setText(
        DisplayText::of(row.value(QStringLiteral("CategoryName")), DisplayText::Breaks::Blanks));
    // Shown without its markup; the row keeps the markup for the edit.
    m_lblDescription->setText(DisplayText::of(row.value(QStringLiteral("Task"))));
}

void TelumaTaskDetail::loadPatient() {
    const Record row = Record::from(data());
    const QVariant petId = row.value(QStringLiteral("TaskObjectId"));
    // A missing id, or one that is not a number, converts to 0 as well. No call is made then and
    // the patient rows stay hidden.
    if (petId.toInt() == 0)
        return;
    m_diPet->setArguments(QVariantList{row.value(QStringLiteral("HospitalId")),
                                       row.value(QStringLiteral("Username")), petId});
    m_diPet->execute();
}

// Each early return leaves the state at DEFAULT, so a refused or empty answer shows the task
// without a patient.
void TelumaTaskDetail::patientLoaded(strandkit::Task* call) {
    const QVariant answer = call->resultObject();
    if (!ServerAnswer::succeeded(answer))
        return;
    const QVariant pet = Record::from(answer).value(QStringLiteral("Result"));
    if (Record::from(pet).isEmpty())
        return;
    Record(Record::from(data())).set(QStringLiteral("PetInfo"), pet);
    // The text is set before the state changes, so the button does not appear blank.
    m_btnPatient->setText(RecordText::ownerAndPatient(Record::from(pet)));
    setCurrentState(WITH_PET);
}

// The status asked for is kept apart from m_status until the server agrees. With a task at New and
// a click on Completed, m_statusAsked is "Completed" while m_status and the label still say "New".
void TelumaTaskDetail::changeStatus(int index) {
    const Record row = Record::from(data());
    m_statusAsked = statusNames().value(index);
    // One change at a time: the bar waits for the server's answer.
    m_btStatus->setEnabled(false);
    m_diStatus->setArguments(QVariantList{row.value(QStringLiteral("TaskId")), m_statusAsked,
                                          row.value(QStringLiteral("HospitalId"))});
    m_diStatus->execute();
}

// Handles both outcomes of changeStatus(). An undelivered call is ruled out first, so its result
// object is not read.
void TelumaTaskDetail::statusEnded(strandkit::Task* call, bool delivered) {
    m_btStatus->setEnabled(true);
    if (!delivered || !ServerAnswer::succeeded(call->resultObject())) {
        // Refused: the bar shows the status the task still has (the failure is reported
        // by the screens' call watcher).
        m_btStatus->setSelectedIndex(statusIndex(m_status));
        return;
    }
    // m_statusAsked still belongs to this answer, because the disabled bar allowed no second
    // request in between.
    m_status = m_statusAsked;
    m_lblStatus->setText(m_status);
    // The screen stays open after a status change; the return object only waits for the moment it
    // is closed.
    setReturnObject(TelumaTaskView::REQUIRE_REFRESH);
}

void TelumaTaskDetail::confirmArchive() {
    Alert::show(
        tr("Are you sure you want to archive this task?"), QStringLiteral("Confirmation"),
        Alert::YES | Alert::NO,
        [this](toolkit::PopUpCloseEvent& event) {
            // Only an explicit yes goes on. No, or a close event whose data holds no number, ends
            // here without a call.
            if (event.data.toUInt() != Alert::YES)
                return;
            const Record row = Record::from(data());
            m_diArchive->setArguments(QVariantList{row.value(QStringLiteral("TaskId")), true,
                                                   row.value(QStringLiteral("HospitalId"))});
            // Shown before the call starts, so that the hide in archiveEnded() cannot come ahead
            // of it.
            LoaderMessage::show();
            m_diArchive->execute();
        },
        Alert::YES);
}

// Reaches the closing step only on success; after a refusal the screen stays open on the same
// task.
void TelumaTaskDetail::archiveEnded(strandkit::Task* call) {
    if (!ServerAnswer::succeeded(call->resultObject()))
        return; // the call watcher ends the strip and says why
    LoaderMessage::hide();
    closeWithRefresh();
}

// Shared by the saved edit and the finished archive. The return object is set at once and only the
// pop is put off, so it is in place when the screen goes.
void TelumaTaskDetail::closeWithRefresh() {
    setReturnObject(TelumaTaskView::REQUIRE_REFRESH);
    // Popped once the showing of this screen is over.
    toolkit::CallLater::call(this, [this] {
        // By the time this runs another screen may be on top, or this one may already be gone from
        // the navigator. The check keeps popView() from removing a different screen, also when two
        // closings were queued.
        if (navigator() && navigator()->activeView() == this)
            navigator()->popView();
    });
}
