/*
 * Shows the form for a new or existing task, loads the categories and users it offers, and saves
 * the result. creationComplete sets the defaults and starts loadLists; when both lists have
 * arrived, listsLoaded fills them in and, for an edit, calls fillEdit, which needs their rows to
 * select from. showLayout switches between the one-time dates and the recurrence section, and
 * taskRecord reads its times from the same side. save runs refusal first, then sends the record
 * through the add or the update call, both of which end in saveEnded.
 */
#include "view/task/AddTaskView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "events/PopUpDataEvent.h"
#include "helper/DateUtils.h"
#include "helper/DisplayText.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/component/ButtonBar.h"
#include "helper/component/DateTimePicker.h"
#include "helper/component/FieldCaption.h"
#include "helper/component/combobox/MultiSelectComboBox.h"
#include "helper/viewerbase/ConfirmedChange.h"
#include "helper/viewerbase/RetryButton.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "toolkit/ViewNavigator.h"
#include "view/record/RecordText.h"
#include "view/search/SearchPopup.h"
#include "view/task/TaskRecurrenceSection.h"
#include "view/task/TelumaTaskView.h"
#include "vo/schedule/AddTaskNewVo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const QString INFORMATION = QStringLiteral("Information");

// Wraps loose fields as a record, so that a patient known only by its ids can go where a full
// patient record is expected.
QVariant entry(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

QString text(const QVariant& row, const char* field) {
    return Record::from(row).value(QString::fromLatin1(field)).toString();
}

// Takes the rows from the answer's Result field. An entry that is not a record is dropped, because
// the code that follows reads the rows by field name; a Result that is no list gives an empty one.
QVariantList resultRows(const strandkit::Task* call) {
    QVariantList rows = Record::from(call->resultObject()).value(QStringLiteral("Result")).toList();
    rows.removeIf([](const QVariant& row) { return !Record::isRecord(row); });
    return rows;
}
} // namespace

// The fixed English locale keeps the sent text independent of the device's language. 2:05 PM on 5
// March is written with 03/05 and 14:05:00.
QString AddTaskView::dateTimeText(const QDateTime& time) {
    return QLocale(QLocale::English).toString(time, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}

AddTaskView::AddTaskView(QWidget* parent)
    : ViewBase(parent)
    , m_retry(new RetryButton(this, [this] { loadLists(); }))
    , m_txtSubject(new QLineEdit(this))
    , m_txtDescription(new QTextEdit(this))
    , m_cmbCategory(new MultiSelectComboBox(this))
    , m_cmbUsers(new MultiSelectComboBox(this))
    , m_btnPatient(new QPushButton(tr("Choose a patient"), this))
    , m_btRecurrence(new ButtonBar({{QStringLiteral("btnOneTime"), tr("One time")},
                                    {QStringLiteral("btnRecurring"), tr("Recurring")}},
                                   this))
    , m_dtAssign(new DateTimePicker(this))
    , m_dtDue(new DateTimePicker(this))
    , m_recurrence(new TaskRecurrenceSection(this))
    , m_btnSave(new QPushButton(tr("Save"), this)) {
    setTitle(tr("Add Task"));
    ServiceLocator* services = ServiceLocator::getInstance();
    // The lists report their own failure (with the retry), outside the screens' call watcher.
    m_diCategories =
        static_cast<strandkit::DelegateInvoker*>(m_loads.adopt(new strandkit::DelegateInvoker(
            bindOperation(services->taskServices, &TaskService::GetTaskCategory))));
    m_diUsers =
        static_cast<strandkit::DelegateInvoker*>(m_loads.adopt(new strandkit::DelegateInvoker(
            bindOperation(services->vaRezOzavOrudizi, &VARezOzavOrudizi::GetUsersByHospital))));
    m_parLists = static_cast<strandkit::ParalelTask*>(m_loads.adopt(new strandkit::ParalelTask));
    // listsLoaded reads both answers, so it is bound to the completion of the group and not to
    // that of either call.
    m_parLists->addTask(m_diCategories);
    m_parLists->addTask(m_diUsers);
    m_parLists->subscribe(&strandkit::Task::completed, this, "lists",
                          [this](strandkit::Task*) { listsLoaded(); });
    // A fault of the group turns into the retry button, whose action runs loadLists again for both
    // lists.
    m_parLists->subscribe(&strandkit::Task::faulted, this, "fault",
                          [this](strandkit::Task*, const Fault& fault) {
                              m_retry->failed(tr("Loading the categories and users"), fault);
                          });
    m_diAddTask = new strandkit::DelegateInvoker(
        bindOperation(services->taskServices, &TaskService::AddTask), this);
    m_diUpdateTask = new strandkit::DelegateInvoker(
        bindOperation(services->taskServices, &TaskService::UpdateTask), this);
    // Adding and updating share their handlers; saveEnded gets the call that ended as its argument
    // and needn't know which one it was.
    for (strandkit::DelegateInvoker* call : {m_diAddTask, m_diUpdateTask}) {
        call->subscribe(&strandkit::Task::completed, this, &AddTaskView::saveEnded);
        call->subscribe(&strandkit::Task::faulted, this, "fault",
                        [this](strandkit::Task*, const Fault&) { m_btnSave->setEnabled(true); });
    }

    buildForm();
}

void AddTaskView::buildForm() {
    m_retry->setObjectName(QStringLiteral("btnRetry"));
    m_txtSubject->setObjectName(QStringLiteral("txtSubject"));
    m_txtDescription->setObjectName(QStringLiteral("txtDescription"));
    m_txtDescription->setAcceptRichText(false);
    m_txtDescription->setFixedHeight(110);
    m_cmbCategory->setObjectName(QStringLiteral("cmbCategory"));
    m_cmbCategory->setLabelField(QStringLiteral("CategoryName"));
    m_cmbCategory->setPrompt(tr("Choose categories"));
    m_cmbCategory->setDataProvider(&m_categories);
    m_cmbUsers->setObjectName(QStringLiteral("cmbUsers"));
    m_cmbUsers->setPrompt(tr("Assign to"));
    m_cmbUsers->setDataProvider(&m_users);
    m_btnPatient->setObjectName(QStringLiteral("btnPatient"));
    m_btRecurrence->setObjectName(QStringLiteral("btRecurrence"));
    m_btRecurrence->setSelectedIndex(0);
    m_dtAssign->setObjectName(QStringLiteral("dtAssign"));
    m_dtDue->setObjectName(QStringLiteral("dtDue"));
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    m_btnSave->setProperty("styleName", QStringLiteral("dialogDefaultButton"));
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("taskForm"));
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(12, 12, 12, 12);
    // Returns the caption, so that a field that is hidden in some states can have its caption
    // hidden with it.
    auto add = [content, form](const QString& caption, QWidget* field) {
        QLabel* label = FieldCaption::create(caption, field, content);
        form->addWidget(label);
        form->addWidget(field);
        return label;
    };
    add(tr("Subject"), m_txtSubject);
    add(tr("Description"), m_txtDescription);
    add(tr("Categories"), m_cmbCategory);
    add(tr("Assigned users"), m_cmbUsers);
    add(tr("Patient"), m_btnPatient);
    form->addWidget(m_btRecurrence);
    QLabel* assignCaption = add(tr("Assigned"), m_dtAssign);
    QLabel* dueCaption = add(tr("Due"), m_dtDue);
    form->addWidget(m_recurrence);
    form->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("taskFormScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll, 1);
    // The buttons lie outside the scroll area, so they stay in view however far the form is
    // scrolled.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 6, 12, 12);
    buttons->addWidget(m_retry);
    buttons->addWidget(m_btnSave, 1);
    page->addLayout(buttons);

    // Every name passed to setCurrentState must be registered here: showLayout uses DEFAULT and
    // the three frequency states.
    const QStringList recurringStates{RECURRING, DAILY, WEEKLY, MONTHLY};
    for (const QString& state : QStringList{DEFAULT} + recurringStates)
        states()->addState(state);
    // The one-time dates with their captions belong to DEFAULT and the recurrence section to the
    // other states, so the two groups are never included together.
    for (QWidget* widget : QList<QWidget*>{assignCaption, m_dtAssign, dueCaption, m_dtDue})
        states()->includeIn(widget, {DEFAULT});
    states()->includeIn(m_recurrence, recurringStates);
    setCurrentState(DEFAULT);

    // Connected after the states are set up: the selection made earlier in this method can't reach
    // showLayout before they exist.
    connect(m_btnPatient, &QPushButton::clicked, this, &AddTaskView::pickPatient);
    connect(m_btRecurrence, &ButtonBar::change, this, [this](int) { showLayout(); });
    connect(m_recurrence, &TaskRecurrenceSection::frequencyChange, this, &AddTaskView::showLayout);
    // 3600 seconds is one hour: assigning at 10:15 makes the task due at 11:15, replacing a due
    // date picked earlier.
    connect(m_dtAssign, &DateTimePicker::change, this,
            [this] { m_dtDue->setSelectedDate(m_dtAssign->selectedDate().addSecs(3600)); });
    connect(m_btnSave, &QPushButton::clicked, this, &AddTaskView::save);
}

void AddTaskView::creationComplete() {
    const QDateTime now = ScreenClock::now();
    // These defaults are set for an edit too; fillEdit replaces them later, and a date it can't
    // read leaves them in place.
    m_dtAssign->setSelectedDate(now);
    m_dtDue->setSelectedDate(now.addSecs(3600));
    m_recurrence->startAt(now);
    // Set before loadLists, because listsLoaded uses it to decide whether to fill the form from
    // the task.
    m_isEdit = Record::isRecord(data());
    setTitle(m_isEdit ? tr("Edit Task") : tr("Add Task"));
    // A new task starts with the current patient; an edit keeps the task's own (or none).
    const QVariant current = ModelLocator::getInstance()->petInfo();
    if (!m_isEdit && !Record::from(current).isEmpty())
        takePatient(current, RecordText::ownerAndPatient(Record::from(current)));
    showLayout();
    loadLists();
}

// Runs for the first load and for each retry. The arguments are set again each time, so a retry
// uses the hospital key of that moment.
void AddTaskView::loadLists() {
    m_retry->started();
    m_diCategories->setArguments(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY()});
    m_diUsers->setArguments({});
    m_parLists->execute();
}

void AddTaskView::listsLoaded() {
    // Both answers are checked before either is used. If one is refused, neither list is replaced
    // and the retry is offered with that answer's message.
    for (const strandkit::Task* call : {m_diCategories, m_diUsers}) {
        if (!ServerAnswer::succeeded(call->resultObject())) {
            m_retry->failed(tr("Loading the categories and users"),
                            text(call->resultObject(), "Message"));
            return;
        }
    }
    m_retry->finished();
    m_categories.setSource(resultRows(m_diCategories));
    m_users.setSource(resultRows(m_diUsers));
    m_cmbCategory->setDataProvider(&m_categories);
    m_cmbUsers->setDataProvider(&m_users);
    // Only the first successful load fills the form, so a later one doesn't write the task's
    // stored values over what the user has changed.
    if (m_isEdit && !m_listsLoaded)
        fillEdit();
    m_listsLoaded = true;
}

void AddTaskView::fillEdit() {
    const Record row = Record::from(data());
    const QVariant pet = row.value(QStringLiteral("PetInfo"));
    const int petId = row.value(QStringLiteral("TaskObjectId")).toInt();
    // Without a patient record and with an id of 0 the task has no patient, and m_patient stays as
    // it was.
    if (!Record::from(pet).isEmpty()) {
        takePatient(pet, RecordText::ownerAndPatient(Record::from(pet)));
    } else if (petId != 0) {
        // The patient record may not have loaded: the task keeps its own patient all the same.
        takePatient(
            entry({{"AnimalId", petId}, {"HospitalId", row.value(QStringLiteral("HospitalId"))}}),
            tr("The task's patient"));
    }
    QStringList assigned;
    for (const QVariant& user : row.value(QStringLiteral("AssignedUsers")).toList())
        assigned << text(user, "Name");
    // Users are matched by their exact name, upper and lower case included, against the rows
    // listsLoaded has just set.
    m_cmbUsers->chooseWhere(
        [&assigned](const QVariant& user) { return assigned.contains(text(user, "Name")); });
    // Every category of the task, by name; a row without its list names one category.
    QStringList categories;
    // The task's own categories carry their name in Name, while the loaded list has it in
    // CategoryName; the two fields are compared with each other below.
    const QVariantList own = row.value(QStringLiteral("Categories")).toList();
    for (const QVariant& category : own)
        categories << text(category, "Name");
    if (own.isEmpty())
        categories << row.value(QStringLiteral("CategoryName")).toString();
    m_cmbCategory->chooseWhere([&categories](const QVariant& category) {
        return categories.contains(text(category, "CategoryName"));
    });
    m_txtDescription->setPlainText(DisplayText::of(row.value(QStringLiteral("Task"))));
    // The subject is a single line, so it is shown in the Blanks form. taskRecord must use the
    // same form to recognise a subject the user left alone.
    m_txtSubject->setText(
        DisplayText::of(row.value(QStringLiteral("Subject")), DisplayText::Breaks::Blanks));
    const QDateTime assignedAt = DateUtils::toDate(row.value(QStringLiteral("AssignedDate")));
    const QDateTime dueAt = DateUtils::toDate(row.value(QStringLiteral("DueDate")));
    // A recurring task hands its dates to the recurrence section, a one-time task to the two
    // pickers.
    if (row.value(QStringLiteral("IsRecurring")).toBool()) {
        parseRuleForUI(row.value(QStringLiteral("RecurringRule")).toString(), assignedAt, dueAt);
    } else {
        // The assigned date goes first, since picking it moves the due date an hour behind it; the
        // task's own due date then has the last word.
        if (assignedAt.isValid())
            m_dtAssign->setSelectedDate(assignedAt);
        if (dueAt.isValid())
            m_dtDue->setSelectedDate(dueAt);
    }
}

// The record and the button's text change together. Only the record is read when the task is
// saved; the label is for show.
void AddTaskView::takePatient(const QVariant& pet, const QString& label) {
    m_patient = pet;
    m_btnPatient->setText(label);
}

void AddTaskView::pickPatient() {
    // The popup's callback may run after this screen is gone. The guarded pointer is then null and
    // the callback does nothing.
    const QPointer<AddTaskView> screen(this);
    SearchPopup::show([screen](PopUpDataEvent& event) {
        // A NO answer keeps the patient chosen before.
        if (!screen || event.detail == int(Alert::NO))
            return;
        screen->takePatient(event.data, RecordText::ownerAndPatient(Record::from(event.data)));
    });
}

void AddTaskView::showLayout() {
    // The order must match the numbers frequency() gives: 0 is daily, 1 weekly and 2 monthly. A
    // number outside the list would give an empty state name.
    static const QStringList layouts{DAILY, WEEKLY, MONTHLY};
    setCurrentState(m_btRecurrence->selectedIndex() == 1 ? layouts.value(m_recurrence->frequency())
                                                         : DEFAULT);
}

TaskRecurrence AddTaskView::recurrence() const {
    return m_recurrence->recurrence();
}

QString AddTaskView::generateRule() const {
    return recurrence().rule();
}

void AddTaskView::parseRuleForUI(const QString& rule, const QDateTime& assigned,
                                 const QDateTime& due) {
    m_btRecurrence->setSelectedIndex(1);
    // Starts from the section's present choice, so whatever read doesn't set keeps its value.
    TaskRecurrence choice = recurrence();
    choice.read(rule);
    m_recurrence->setRecurrence(choice);
    // The times come from the task's dates and not from the rule.
    m_recurrence->setTimes(assigned, due);
    // Called directly, so the layout is right even if the setters above send no change signal.
    showLayout();
}

AddTaskNewVo AddTaskView::taskRecord() const {
    ModelLocator* model = ModelLocator::getInstance();
    AddTaskNewVo task;
    const Record pet = Record::from(m_patient);
    // The patient's hospital comes first and the model's key is the fallback. With a key of 3, a
    // patient of hospital 7 sends 7, while no patient, or one without a HospitalId, sends 3.
    task.hospitalId = pet.isEmpty() ? int(model->HOSPITAL_KEY())
                                    : pet.value(QStringLiteral("HospitalId")).toInt();
    if (task.hospitalId == 0)
        task.hospitalId = int(model->HOSPITAL_KEY());
    task.replyForTaskId = 0;
    // Without user data the id sent is 0.
    task.uniqueId = model->USER_DATA() ? double(model->USER_DATA()->MemberId()) : 0;
    task.petId = pet.isEmpty() ? 0 : pet.value(QStringLiteral("AnimalId")).toDouble();
    QVariantList categories;
    // Categories are sent by name, whereas the users below are sent by their UniqueId.
    for (const QVariant& category : m_cmbCategory->selectedItems())
        categories << text(category, "CategoryName");
    task.taskCategories = categories;
    // An edit sends the task's own text back while the user left it as shown.
    const Record row = Record::from(m_isEdit ? data() : QVariant());
    // For a new task the row is empty, so there is no stored text to compare the typed one with.
    task.taskSubject = DisplayText::edited(row.value(QStringLiteral("Subject")),
                                           m_txtSubject->text(), DisplayText::Breaks::Blanks);
    task.taskDescription =
        DisplayText::edited(row.value(QStringLiteral("Task")), m_txtDescription->toPlainText());
    task.isRecuring = m_btRecurrence->selectedIndex() == 1;
    // Only the visible side counts: dates left in the hidden pickers, or a rule left in the hidden
    // section, are not sent.
    if (task.isRecuring) {
        task.rule = generateRule();
        task.assignDate = dateTimeText(m_recurrence->startTime());
        task.dueDate = dateTimeText(m_recurrence->endTime());
    } else {
        task.assignDate = dateTimeText(m_dtAssign->selectedDate());
        task.dueDate = dateTimeText(m_dtDue->selectedDate());
    }
    task.recurringId = 0;
    QVariantList users;
    for (const QVariant& user : m_cmbUsers->selectedItems())
        users << Record::from(user).value(QStringLiteral("UniqueId"));
    task.setAssignedUser(users);
    // The id and the status exist only for a stored task; a new one keeps the defaults of
    // AddTaskNewVo.
    if (m_isEdit) {
        task.taskId = row.value(QStringLiteral("TaskId")).toInt();
        task.taskStatus = row.value(QStringLiteral("Status")).toString();
    }
    return task;
}

// Returns the first reason not to save, or an empty string if there is none. A category is needed
// in both layouts; the other checks depend on the layout.
QString AddTaskView::refusal() const {
    if (m_cmbCategory->selectedItems().isEmpty())
        return tr("Choose at least one category");
    // A one-time task returns from this block, so leftovers in the recurrence section can't refuse
    // it. A due date equal to the assigned date passes.
    if (m_btRecurrence->selectedIndex() != 1) {
        if (m_dtDue->selectedDate() < m_dtAssign->selectedDate())
            return tr("The due date can't be before the assigned date");
        return {};
    }
    const TaskRecurrence choice = recurrence();
    if (choice.interval <= 0)
        return tr("The number of repetitions can't be empty");
    // Weekdays are checked for the weekly frequency alone; a daily or monthly choice passes
    // without them.
    if (choice.frequency == TaskRecurrence::Weekly && choice.weekdays.isEmpty())
        return tr("Choose at least one weekday");
    // toInt gives 0 for a count that is empty or not a number, so these are refused just like 0.
    // The count matters only when the recurrence ends after one.
    if (choice.ends == TaskRecurrence::AfterCount && choice.count.toInt() < 1)
        return tr("The number of repetitions must be at least 1");
    return {};
}

void AddTaskView::save() {
    const QString refused = refusal();
    if (!refused.isEmpty()) {
        Alert::show(refused, INFORMATION);
        return;
    }
    // The choice rests on m_isEdit, as does the task id in taskRecord, so an update always goes
    // out with the id read from its row.
    strandkit::DelegateInvoker* call = m_isEdit ? m_diUpdateTask : m_diAddTask;
    call->setArguments(QVariantList{QVariant::fromValue(taskRecord())});
    // Disabled until saveEnded or the fault handler enables it again, so that a second press can't
    // send the task twice.
    m_btnSave->setEnabled(false);
    LoaderMessage::show(this);
    call->execute();
}

// Reached for an add and an update alike. The button comes back before the answer is judged, so a
// refused task can be corrected and sent again.
void AddTaskView::saveEnded(strandkit::Task* call) {
    m_btnSave->setEnabled(true);
    if (!ServerAnswer::succeeded(call->resultObject()))
        return; // the call watcher ends the strip and says why; the form stays
    LoaderMessage::hide();
    // Set before the screen closes, and only after the server has confirmed the save, so a refused
    // save asks for no refresh.
    setReturnObject(TelumaTaskView::REQUIRE_REFRESH);
    ConfirmedChange::closeSaying(this, tr("Task saved"));
}
