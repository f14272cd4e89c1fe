/*
 * Runs the schedule screen as one chain: load the doctor and room lists, show a day, take its rows
 * from what is held or from the server, and filter them into the list. The held rows grow with
 * each answered day, and two day sets, one per mode, tell which days need no call. Day changes,
 * fetches, the filter and the date picker all wait for m_listsLoaded, which is set once both lists
 * have arrived. Answers come back later than they are asked for, so a load number for the lists
 * and a generation for the days tell stale answers from current ones.
 */
#include "view/schedule/ScheduleView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/ShownDate.h"
#include "helper/Utility.h"
#include "helper/component/DateChooser.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/RetryButton.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/ConfigurationModel.h"
#include "model/ModelLocator.h"
#include "model/ScheduleConfigurationModel.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "toolkit/PopUpCloseEvent.h"
#include "toolkit/ViewNavigator.h"
#include "view/nohospital/NoHospitalMessage.h"
#include "view/schedule/ScheduleDetail.h"
#include "view/schedule/ScheduleFilter.h"
#include "view/schedule/ScheduleRenderer.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

ScheduleView::ScheduleView(QWidget* parent)
    : ViewBase(parent)
    , m_btnPatient(new QPushButton(tr("Patients"), this))
    , m_btnBoarding(new QPushButton(tr("Boarding"), this))
    , m_modes(new QButtonGroup(this))
    , m_btnPrev(new QPushButton(QStringLiteral("<"), this))
    , m_btnNext(new QPushButton(QStringLiteral(">"), this))
    , m_btnDate(new QPushButton(this))
    , m_list(new toolkit::ListView(this))
    , m_loading(new QLabel(tr("Loading..."), this))
    , m_noData(new QLabel(tr("Nothing is scheduled for this day."), this))
    , m_retry(new RetryButton(this, [this] {
        // Until the lists are in, a retry loads both again; after that it asks for the day in
        // view. A failed day is in neither the held nor the pending set, so getScheduleData sends
        // it anew.
        if (m_listsLoaded)
            getScheduleData();
        else
            loadDoctorsAndRooms();
    })) {
    setTitle(tr("Schedule"));
    setKeptAlive(true);
    m_hospital = new HospitalSwitchGuard(this, [this] { hospitalChanged(); });
    m_btnPatient->setObjectName(QStringLiteral("btnPatient"));
    m_btnBoarding->setObjectName(QStringLiteral("btnBoarding"));
    for (QPushButton* mode : {m_btnPatient, m_btnBoarding}) {
        mode->setCheckable(true);
        mode->setProperty("styleName", QStringLiteral("segment"));
    }
    m_btnPatient->setChecked(true);
    // The button ids are the mode constants, so idClicked hands setScheduleType a mode and
    // m_modes->button(m_scheduleType) finds the button to check.
    m_modes->addButton(m_btnPatient, STATE_PATIENT);
    m_modes->addButton(m_btnBoarding, STATE_BOARDING);
    m_modes->setExclusive(true);
    connect(m_modes, &QButtonGroup::idClicked, this, &ScheduleView::setScheduleType);
    m_btnPrev->setObjectName(QStringLiteral("btnPrev"));
    m_btnNext->setObjectName(QStringLiteral("btnNext"));
    m_btnDate->setObjectName(QStringLiteral("lblDate"));
    m_btnDate->setFlat(true);
    connect(m_btnPrev, &QPushButton::clicked, this, &ScheduleView::previousDay);
    connect(m_btnNext, &QPushButton::clicked, this, &ScheduleView::nextDay);
    connect(m_btnDate, &QPushButton::clicked, this, &ScheduleView::pickDay);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<ScheduleRenderer>();
    m_list->setDataProvider(&m_scheduleList);
    connect(m_list, &toolkit::ListView::itemClicked, this,
            [this](int, const QVariant& row) { openRow(row); });
    m_loading->setObjectName(QStringLiteral("loadingStrip"));
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    // The day's own entries lead the bar's one menu.
    addMenuItem(
        QStringLiteral("goToDateItem"), tr("Go to Date"), [this] { pickDay(); }, 0);
    addMenuItem(
        QStringLiteral("filterItem"), tr("Filter"), [this] { openFilter(); }, 1);

    auto* modes = new QHBoxLayout;
    modes->addWidget(m_btnPatient);
    modes->addWidget(m_btnBoarding);
    auto* days = new QHBoxLayout;
    days->addWidget(m_btnPrev);
    days->addWidget(m_btnDate, 1);
    days->addWidget(m_btnNext);
    auto* column = new QVBoxLayout(this);
    column->addLayout(modes);
    column->addLayout(days);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_loading);
    column->addWidget(m_retry);
    states()->addState(QStringLiteral("default"));
    states()->addState(QStringLiteral("loading"));
    states()->includeIn(m_loading, {"loading"});
    setCurrentState(QStringLiteral("default"));
    m_noData->hide();

    // Name taps of a row open the records; an id of 0 names no record.
    toolkit::Events::listen(m_list, QStringLiteral("clientClick"), [this](toolkit::Event& event) {
        event.stopPropagation();
        const Record item = Record::from(event.data);
        if (item.value(QStringLiteral("clientId")).toInt() != 0)
            RecordLinks::open(this, RecordLinks::CLIENT_RECORD, event.data);
    });
    toolkit::Events::listen(m_list, QStringLiteral("animalClick"), [this](toolkit::Event& event) {
        event.stopPropagation();
        const Record item = Record::from(event.data);
        if (item.value(QStringLiteral("petId")).toInt() != 0)
            RecordLinks::open(this, RecordLinks::PET_INFO, event.data);
    });
    // The check goes by the title, so it has to come after setTitle.
    if (Utility::isShowNonHospitalmessage(title()))
        NoHospitalMessage::showOver(this);
}

// Returns null when there is no configuration; listPartDone then works with empty saved choices,
// and applyFilter passes the null on to the row filter.
ScheduleConfigurationModel* ScheduleView::savedChoices() {
    ConfigurationModel* configuration = ModelLocator::getInstance()->CONFIGURATION();
    if (!configuration)
        return nullptr;
    if (!configuration->schedule())
        configuration->setschedule(new ScheduleConfigurationModel(configuration));
    return configuration->schedule();
}

// The filter's result is read first because it sets the flag tested next. On the first activation
// the flag is empty and the lists are missing, so they are loaded; on a later return with the
// lists in place and no refresh asked, nothing is fetched. REFRESH is cleared on use so that it
// does not carry over to the next activation.
void ScheduleView::activate() {
    generateMoreMenu();
    takeFilterResult(returnedObject());
    if (m_refreshFlag == REFRESH) {
        m_refreshFlag.clear();
        getScheduleData();
    } else if (m_refreshFlag != NO_REFRESH && !m_listsLoaded) {
        loadDoctorsAndRooms();
    }
}

// Takes two shapes of result: the bare text of NO_REFRESH, or a map or Record with reqRefresh in
// it. Anything else, such as an invalid value, leaves the flag and the choices as they were.
void ScheduleView::takeFilterResult(const QVariant& returned) {
    if (returned.toString() == NO_REFRESH) {
        m_refreshFlag = NO_REFRESH;
        return;
    }
    if (returned.metaType() != QMetaType::fromType<QVariantMap>() &&
        returned.metaType() != QMetaType::fromType<Record>())
        return;
    const Record object = Record::from(returned);
    const QString reqRefresh = object.value(QStringLiteral("reqRefresh")).toString();
    if (reqRefresh == NO_REFRESH) {
        m_refreshFlag = NO_REFRESH;
    } else if (reqRefresh == REFRESH && m_filterGeneration == m_generation) {
        // Lists of a filter opened before a hospital switch belong to the other hospital.
        m_refreshFlag = REFRESH;
        // The keys are those openFilter sends. The mode can change here without a button click,
        // which is why getScheduleData checks the mode's button again.
        m_scheduleType = object.value(QStringLiteral("scheduleType")).toInt();
        m_schedulefilter = object.value(QStringLiteral("filterType")).toString();
        m_doctors = object.value(QStringLiteral("doctors")).toList();
        m_rooms = object.value(QStringLiteral("rooms")).toList();
        m_boardingFilter = object.value(QStringLiteral("boardingFilter")).toList();
    }
}

void ScheduleView::loadDoctorsAndRooms() {
    setCurrentState(QStringLiteral("loading"));
    m_retry->hide();
    // Counter and failure mark start over with each load number: if the doctors fail in load 1 and
    // the member retries, a late rooms answer of load 1 is dropped, and load 2 needs both of its
    // own answers.
    m_listsDone = 0;
    m_listsFailed = false;
    m_hospital->stamp();
    // Fresh calls per load: an answer to an earlier load (another hospital's) is dropped.
    const int load = ++m_listLoad;
    const QVariant hospital = int(ModelLocator::getInstance()->HOSPITAL_KEY());
    ServiceLocator* services = ServiceLocator::getInstance();
    const QList<QPair<strandkit::DelegateInvoker::Operation, QVariant*>> calls{
        {bindOperation(services->schedulerServices, &SchedulerService::GetAllDoctor),
         &m_doctorAnswer},
        {bindOperation(services->schedulerServices, &SchedulerService::GetAllRoom), &m_roomAnswer}};
    for (const auto& [operation, target] : calls) {
        QVariant* answer = target; // a plain variable: older clang cannot capture a binding
        auto* call = new strandkit::DelegateInvoker(operation, this);
        call->subscribe(&strandkit::Task::completed, this, "done",
                        [this, call, load, answer](strandkit::Task*) {
                            // Comes before the load check so that the call of a dropped answer is
                            // freed as well. The object is still usable below, since deleteLater
                            // waits for the event loop.
                            call->deleteLater();
                            if (load != m_listLoad)
                                return;
                            if (!ServerAnswer::succeeded(call->resultObject())) {
                                listsFailed(ServerAnswer::failureText(
                                    tr("Loading the doctors and rooms"), call->resultObject()));
                                return;
                            }
                            *answer = call->resultObject();
                            listPartDone();
                        });
        call->subscribe(&strandkit::Task::faulted, this, "fault",
                        [this, call, load](strandkit::Task*, const Fault& fault) {
                            call->deleteLater();
                            if (load == m_listLoad)
                                listsFailed(fault.message());
                        });
        call->subscribe(&strandkit::Task::canceled, this, "cancel",
                        [this, call, load](strandkit::Task*) {
                            call->deleteLater();
                            if (load == m_listLoad)
                                listsFailed(tr("The call was cancelled."));
                        });
        call->setArguments(QVariantList{hospital});
        call->execute();
    }
}

void ScheduleView::listPartDone() {
    // The first answer makes the count 1 and returns; the second makes it 2 and goes on. If the
    // other call failed, the count stops at 1 and the lists stay unloaded.
    if (++m_listsDone < 2 || m_listsFailed)
        return;
    ScheduleConfigurationModel* saved = savedChoices();
    m_doctors = doctorEntries(m_doctorAnswer, saved ? saved->selectedDoctors() : QVariantMap());
    m_rooms = roomEntries(m_roomAnswer, saved ? saved->selectedRooms() : QVariantMap());
    // Has to be set before showDay, which returns at once while the lists are missing.
    m_listsLoaded = true;
    setCurrentState(QStringLiteral("default"));
    showDay(openingDay());
}

QDate ScheduleView::openingDay() {
    const QDate chosen = ModelLocator::getInstance()->SCHEDULE()->chosenDay();
    return chosen.isValid() ? chosen : ScreenClock::today();
}

// Records the day as the member's choice before showing it. The opening day goes to showDay
// directly, so falling back on today records no choice, and a later load can open on the new
// today.
void ScheduleView::chooseDay(const QDate& day) {
    if (!m_listsLoaded || !day.isValid())
        return;
    ModelLocator::getInstance()->SCHEDULE()->setchosenDay(day);
    showDay(day);
}

void ScheduleView::listsFailed(const QString& reason) {
    if (m_listsFailed)
        return;
    m_listsFailed = true;
    setCurrentState(QStringLiteral("default"));
    m_retry->failed(tr("Loading the doctors and rooms"), reason);
}

void ScheduleView::showDay(const QDate& day) {
    if (!m_listsLoaded || !day.isValid())
        return;
    m_currentDate = QDateTime(day, QTime(0, 0));
    m_currentDateString = ShownDate::weekdayAndDay(day);
    m_btnDate->setText(m_currentDateString);
    getScheduleData();
}

// The guard comes before the date is used, because m_currentDate is empty until the lists are
// loaded and again after a hospital switch.
void ScheduleView::previousDay() {
    if (m_listsLoaded)
        chooseDay(m_currentDate.date().addDays(-1));
}

void ScheduleView::nextDay() {
    if (m_listsLoaded)
        chooseDay(m_currentDate.date().addDays(1));
}

void ScheduleView::setScheduleType(int type) {
    // Any value but STATE_BOARDING becomes patient mode, so 7 gives 0 and the lookup below finds a
    // button. setChecked does not emit idClicked, so this method does not trigger itself again.
    m_scheduleType = type == STATE_BOARDING ? STATE_BOARDING : STATE_PATIENT;
    m_modes->button(m_scheduleType)->setChecked(true);
    if (m_listsLoaded)
        getScheduleData();
}

void ScheduleView::getScheduleData() {
    if (!m_listsLoaded)
        return;
    m_modes->button(m_scheduleType)->setChecked(true);
    const QDate day = m_currentDate.date();
    // A day is known as held by the day sets, not by its rows, so a day that came back without
    // appointments counts too and is not asked for again.
    const bool held = m_scheduleType == STATE_PATIENT ? m_dictMonthApp.contains(day)
                                                      : m_dictMonthBoarding.contains(day);
    if (held) {
        applyFilter();
        return;
    }
    // Runs before the pending check in requestDay: when the day is already on its way nothing new
    // is sent, and the loading state stands until the earlier call is answered.
    awaitDay();
    requestDay(m_scheduleType, day);
}

void ScheduleView::awaitDay() {
    m_scheduleList.setSource({});
    m_noData->hide();
    setCurrentState(QStringLiteral("loading"));
}

void ScheduleView::requestDay(int type, const QDate& day) {
    if (m_pending.contains({type, day}))
        return;
    m_pending.insert({type, day});
    m_retry->hide();
    ServiceLocator* services = ServiceLocator::getInstance();
    const QVariant hospital = int(ModelLocator::getInstance()->HOSPITAL_KEY());
    auto* call = new strandkit::DelegateInvoker(
        type == STATE_PATIENT ? bindOperation(services->schedulerServices,
                                              &SchedulerService::GetAllAppointmentByRange)
                              : bindOperation(services->schedulerServices,
                                              &SchedulerService::GetAllBoardingAppointmentByRange),
        this);
    // Patient mode asks for the one day, given as both ends of the range. Boarding mode asks for
    // the whole month: for the 15th of a 30-day month, the 1st to the 30th. Two days of one month
    // therefore ask for the same range, and withBoardingStays merges the repeated stays by
    // appointment id.
    if (type == STATE_PATIENT) {
        call->setArguments(QVariantList{hospital, dayText(day), dayText(day)});
    } else {
        const auto range = monthRange(day);
        call->setArguments(QVariantList{hospital, range.first, range.second});
    }
    const int generation = m_generation;
    call->subscribe(&strandkit::Task::completed, this, "done",
                    [this, type, day, generation, call](strandkit::Task*) {
                        call->deleteLater();
                        // An answer from before a hospital switch leaves m_pending alone: the set
                        // was cleared at the switch, and an equal mode and day in it now belongs
                        // to the new hospital's call.
                        if (generation != m_generation)
                            return;
                        // Taken off before success is known; a failed day left in the set would
                        // make requestDay ignore every retry.
                        m_pending.remove({type, day});
                        if (!ServerAnswer::succeeded(call->resultObject())) {
                            m_retry->failed(tr("Loading the schedule"),
                                            ServerAnswer::failureText(tr("Loading the schedule"),
                                                                      call->resultObject()));
                            return;
                        }
                        dayArrived(type, day, call->resultObject());
                    });
    call->subscribe(&strandkit::Task::faulted, this, "fault",
                    [this, type, day, generation, call](strandkit::Task*, const Fault& fault) {
                        call->deleteLater();
                        if (generation != m_generation)
                            return;
                        m_pending.remove({type, day});
                        m_retry->failed(tr("Loading the schedule"), fault.message());
                    });
    call->subscribe(&strandkit::Task::canceled, this, "cancel",
                    [this, type, day, generation, call](strandkit::Task*) {
                        call->deleteLater();
                        if (generation == m_generation)
                            m_pending.remove({type, day});
                    });
    call->execute();
}

void ScheduleView::dayArrived(int type, const QDate& day, const QVariant& envelope) {
    if (type == STATE_PATIENT) {
        m_patientRows = withPatientDay(m_patientRows, envelope, day);
        m_dictMonthApp.insert(day);
    } else {
        m_boardingRows = withBoardingStays(m_boardingRows, envelope);
        // Built after the merge and from all held stays, not just this answer's, so facilities of
        // earlier answers keep their entries and ticks.
        m_boardingFilter = facilityEntries(m_boardingRows, m_boardingFilter);
        m_dictMonthBoarding.insert(day);
    }
    // A day or mode the member has left since is kept for later, not shown.
    if (type == m_scheduleType && day == m_currentDate.date())
        applyFilter();
}

void ScheduleView::applyFilter() {
    const QDate day = m_currentDate.date();
    if (m_scheduleType == STATE_PATIENT) {
        // The filter function gets copies of the day, mode and lists, so a later change to those
        // members shows only after applyFilter runs again. The flags are passed as a pointer to
        // the saved choices, not as a copy.
        const ScheduleConfigurationModel* flags = savedChoices();
        const QString mode = m_schedulefilter;
        const QVariantList doctors = m_doctors, rooms = m_rooms;
        m_scheduleList.setSource(m_patientRows);
        m_scheduleList.setFilterFunction([=](const QVariant& row) {
            return patientAppointmentFilterFunction(row, day, mode, doctors, rooms, flags);
        });
    } else {
        const QVariantList facilities = m_boardingFilter;
        m_scheduleList.setSource(m_boardingRows);
        m_scheduleList.setFilterFunction(
            [=](const QVariant& row) { return boardingFilterFunction(row, day, facilities); });
    }
    m_noData->setVisible(m_scheduleList.isEmpty());
    m_list->setVisible(!m_scheduleList.isEmpty());
    setCurrentState(QStringLiteral("default"));
}

// Raising the generation voids day calls still under way and the result of a filter still open;
// the mode and the filter kind are kept. The reload comes last, after everything is emptied, and
// ends in openingDay, so a chosen day still in the model is shown again for the new hospital.
void ScheduleView::hospitalChanged() {
    // Another hospital's lists, rows and days must not stay on screen.
    ++m_generation;
    m_pending.clear();
    m_listsLoaded = false;
    m_doctors.clear();
    m_rooms.clear();
    m_boardingFilter.clear();
    m_patientRows.clear();
    m_boardingRows.clear();
    m_dictMonthApp.clear();
    m_dictMonthBoarding.clear();
    m_scheduleList.removeAll();
    m_currentDate = {};
    m_currentDateString.clear();
    m_btnDate->setText(QString());
    loadDoctorsAndRooms();
}

void ScheduleView::pickDay() {
    if (!m_listsLoaded)
        return;
    // The chooser can close after this view is gone; the QPointer is then null and the choice is
    // dropped. Closing without valid data changes nothing.
    QPointer<ScheduleView> self(this);
    DateChooser::show(m_currentDate, DateChooser::DATE, [self](toolkit::PopUpCloseEvent& event) {
        if (self && event.data.isValid())
            self->chooseDay(event.data.toDateTime().date());
    });
}

void ScheduleView::openFilter() {
    if (!m_listsLoaded || !navigator())
        return;
    // Remembers which generation the filter's lists come from: opened at 0 and answered after a
    // switch has made it 1, its refresh is refused by takeFilterResult.
    m_filterGeneration = m_generation;
    navigator()->pushView<ScheduleFilter>(QVariantMap{{"scheduleType", m_scheduleType},
                                                      {"filterType", m_schedulefilter},
                                                      {"doctors", m_doctors},
                                                      {"rooms", m_rooms},
                                                      {"boardingFilter", m_boardingFilter}});
}

// An invalid row, or a view without a navigator, opens nothing.
void ScheduleView::openRow(const QVariant& row) {
    if (row.isValid() && navigator())
        navigator()->pushView<ScheduleDetail>(row);
}
