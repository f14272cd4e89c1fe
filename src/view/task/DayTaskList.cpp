/*
 * Shows one day's tasks as a filtered list, with the call that fetches them left to a derived
 * screen through dayCall. A day choice, a retry, a hospital switch or a returning screen that asks
 * for a refresh leads to loadDay, which sends the text of m_currentDate and remembers the call in
 * m_dayCall. The answer ends in dayLoaded or dayFailed, and both ignore a call that is no longer
 * m_dayCall. The status filter works on the rows already held, so changing it needs no new call.
 */
#include "view/task/DayTaskList.h"

#include "helper/ServerAnswer.h"
#include "helper/component/DayStepper.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/RetryButton.h"
#include "helper/viewerbase/ScreenClock.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ListView.h"
#include "toolkit/ScreenMargins.h"
#include "view/task/TaskItemRenderer.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {
const QString Loading = QStringLiteral("loading");
const QString Empty = QStringLiteral("empty");
const QString Default = QStringLiteral("default");

QVariant entry(const QString& name) {
    return QVariant::fromValue(Record::fromMap({{"Name", name}}));
}
} // namespace

// Builds the widgets and connections but starts no load: dayCall is pure virtual at this level, so
// it can't run until the derived screen is constructed. The first load comes from
// creationComplete.
DayTaskList::DayTaskList(QWidget* parent)
    : ViewBase(parent)
    , m_currentDate(ScreenClock::now())
    , m_statusEntries(QVariantList{entry(QStringLiteral("All")), entry(QStringLiteral("Pending")),
                                   entry(QStringLiteral("New")), entry(QStringLiteral("Complete"))})
    , m_hospital(new HospitalSwitchGuard(this,
                                         [this] {
                                             // The old hospital's rows go before the new load, so
                                             // if that load fails the screen ends in the empty
                                             // state instead of showing them again.
                                             m_taskList.removeAll();
                                             setCurrentState(Loading);
                                             loadDay();
                                         }))
    , m_dayBar(new DayStepper(this))
    , m_cmbStatus(new MultiSelectComponent(this))
    , m_list(new toolkit::ListView(this))
    , m_loading(new QLabel(tr("Loading the tasks..."), this))
    , m_empty(new QLabel(tr("No tasks on this day."), this))
    , m_column(new QVBoxLayout(this)) {
    setKeptAlive(true);
    m_cmbStatus->setObjectName(QStringLiteral("cmbStatus"));
    m_cmbStatus->setDataProvider(&m_statusEntries);
    // Entry 0 is "All", which statusOfFilter turns into an empty status, so at first the filter
    // lets the whole day through.
    m_cmbStatus->setSelectedIndex(0);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<TaskItemRenderer>();
    m_list->setDataProvider(&m_taskList);
    m_loading->setObjectName(QStringLiteral("loadingPanel"));
    m_empty->setObjectName(QStringLiteral("emptyDay"));
    for (QLabel* label : {m_loading, m_empty})
        label->setAlignment(Qt::AlignCenter);
    auto* retry = new RetryButton(this, [this] { loadDay(); });
    // loadDay, dayLoaded and dayFailed find the button by this name and use the result without a
    // null check, so the name must stay the same in all four places.
    retry->setObjectName(QStringLiteral("btnRetry"));

    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->addWidget(m_dayBar);
    m_column->addLayout(toolkit::ScreenMargins::around(m_cmbStatus));
    m_column->addWidget(m_list, 1);
    m_column->addWidget(m_loading);
    m_column->addWidget(m_empty);
    m_column->addWidget(retry);
    states()->addState(Default);
    states()->addState(Loading);
    states()->addState(Empty);
    states()->includeIn(m_loading, {Loading});
    states()->includeIn(m_empty, {Empty});
    setCurrentState(Loading);

    // The filter reads the combo box each time it runs, so rows set by a later load meet the
    // status chosen at that moment. With "Complete" chosen, a row passes only if its Status is
    // "Completed".
    m_taskList.setFilterFunction([this](const QVariant& row) {
        const QString status = statusOfFilter(m_cmbStatus->text());
        return status.isEmpty() ||
               Record::from(row).value(QStringLiteral("Status")).toString() == status;
    });
    connect(m_dayBar, &DayStepper::dayChosen, this, [this](const QDateTime& day) {
        m_currentDate = day;
        loadDay();
    });
    // Only the filter runs again here; the source rows stay and the server isn't asked.
    connect(m_cmbStatus, &MultiSelectComponent::change, this,
            [this](const QVariant&) { m_taskList.refresh(); });
    connect(m_list, &toolkit::ListView::itemClicked, this, &DayTaskList::openRow);
}

// The fixed English locale keeps the sent text independent of the device's language: 9 March 2026
// becomes "03/09/2026". The time of day is dropped.
QString DayTaskList::dayText(const QDateTime& day) {
    return QLocale(QLocale::English).toString(day.date(), QStringLiteral("MM/dd/yyyy"));
}

// "Complete" is the one entry whose stored status is spelled differently. Text that matches no
// entry gives an empty string, which the filter reads as no restriction.
QString DayTaskList::statusOfFilter(const QString& entry) {
    if (entry == QLatin1String("Pending") || entry == QLatin1String("New"))
        return entry;
    if (entry == QLatin1String("Complete"))
        return QStringLiteral("Completed");
    return {};
}

// Inserts at position 0, so with two calls the later widget ends up on top.
void DayTaskList::addAboveDays(QWidget* widget) {
    m_column->insertWidget(0, widget);
}

void DayTaskList::creationComplete() {
    m_dayBar->setDay(m_currentDate);
    loadDay();
}

// A return without the marker leaves the rows and the state alone, so looking at a task and going
// back costs no load.
void DayTaskList::activate() {
    if (returnedObject().toString() == REQUIRE_REFRESH) {
        setCurrentState(Loading);
        loadDay();
    }
}

void DayTaskList::loadDay() {
    auto* retry = findChild<RetryButton*>(QStringLiteral("btnRetry"));
    retry->started();
    // Only the newest day's answer counts: a call per load, the older ones dropped.
    strandkit::DelegateInvoker* call = dayCall(dayText(m_currentDate));
    m_calls.adopt(call);
    // From here on an answer to an earlier call fails the comparison in dayLoaded and dayFailed.
    // If the user steps from day 1 to day 2 quickly, a late answer for day 1 changes nothing.
    m_dayCall = call;
    m_hospital->stamp();
    call->subscribe(&strandkit::Task::completed, this, "done",
                    [this](strandkit::Task* source) { dayLoaded(source); });
    call->subscribe(&strandkit::Task::faulted, this, "fault",
                    [this](strandkit::Task* source, const Fault& fault) {
                        dayFailed(source, fault.faultString);
                    });
    // Runs last, so both handlers and m_dayCall are in place before an answer can arrive.
    call->execute();
}

void DayTaskList::dayLoaded(strandkit::Task* call) {
    // The release comes before the check for the newest call, so a superseded call is let go as
    // well.
    m_calls.release(call);
    if (call != m_dayCall)
        return;
    const QVariant answer = call->resultObject();
    // A call can complete and still carry a refusal from the server. That case joins the failure
    // path, with the server's Message as the reason.
    if (!ServerAnswer::succeeded(answer)) {
        dayFailed(call, Record::from(answer).value(QStringLiteral("Message")).toString());
        return;
    }
    findChild<RetryButton*>(QStringLiteral("btnRetry"))->finished();
    m_taskList.setSource(Record::from(answer).value(QStringLiteral("Result")).toList());
    // The state follows the source rows, not the filtered ones: a day with tasks that the filter
    // hides stays in the default state with a bare list, and the "no tasks" label is kept for a
    // day without tasks.
    setCurrentState(m_taskList.sourceRows().isEmpty() ? Empty : Default);
}

void DayTaskList::dayFailed(strandkit::Task* call, const QString& reason) {
    m_calls.release(call);
    if (call != m_dayCall)
        return;
    // Only the loading state has to be left, or its label would stay up after the failure. Rows
    // still held bring back the list; without them the empty label shows.
    if (currentState() == Loading)
        setCurrentState(m_taskList.sourceRows().isEmpty() ? Empty : Default);
    findChild<RetryButton*>(QStringLiteral("btnRetry"))
        ->failed(tr("Loading the tasks of %1").arg(dayText(m_currentDate)), reason);
}

void DayTaskList::openRow(int index, const QVariant& row) {
    // A negative index stands for no row, so there is nothing to open.
    if (index < 0)
        return;
    Record record = Record::from(row);
    record.set(QStringLiteral("CurrentDate"), m_currentDate);
    openScreen(QStringLiteral("TelumaTaskDetail"), row);
}
