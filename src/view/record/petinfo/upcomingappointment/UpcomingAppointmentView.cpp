/*
 * Gathers appointments, tasks and follow-ups of three days into one list that can be filtered.
 * creationComplete asks for the doctors and rooms, and once both are in, listsLoaded starts
 * loadRange. That sends three calls side by side, and rangePartDone joins their converted rows
 * when the third has come. m_listsIn and the two counters keep this order, so they must be reset
 * before calls are sent. A doctor or room choice or a new start day loads the range again, while
 * the kind filter works on the rows already there.
 */
#include "view/record/petinfo/upcomingappointment/UpcomingAppointmentView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/Utility.h"
#include "helper/alert/Alert.h"
#include "helper/component/DateChooser.h"
#include "helper/component/combobox/MultiSelectComboBox.h"
#include "helper/converter/ClientTaskConverter.h"
#include "helper/converter/ConverterRows.h"
#include "helper/viewerbase/FilterResult.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "toolkit/PopUpCloseEvent.h"
#include "toolkit/ViewNavigator.h"
#include "view/record/clientrecord/upcomingapp/UpcomingDetailView.h"
#include "view/record/petinfo/upcomingappointment/UpcomingAppointmentRenderer.h"
#include "view/record/petinfo/upcomingappointment/UpcomingFilterView.h"
#include "vo/PaginationParam.h"
#include "vo/schedule/ScheduleFilterEntityVO.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A null or unset field reads as an empty text.
QString text(const Record& row, const char* field) {
    return row.value(QString::fromLatin1(field)).toString();
}

// Unset, null and empty text count as blank; the number 0 does not, as its text is "0".
bool isBlank(const QVariant& value) {
    return !value.isValid() || value.isNull() || value.toString().isEmpty();
}

// The first entry named `name` decides by its `selected`; no entry drops the row.
bool passes(const QVariantList& entries, const QString& name) {
    // Compares by name, exactly and with case. That is why rows without a doctor or room get the
    // same NO_DOCTOR and NO_ROOM texts that the entry lists end with.
    for (const QVariant& value : entries) {
        const auto entry = value.value<ScheduleFilterEntityVO>();
        if (entry.name == name)
            return entry.selected;
    }
    return false;
}

// Compares ids as text, so the number 12 matches the text "12". Two blank ids do not match, or
// rows without a client would be taken for anyone's.
bool sameId(const QVariant& a, const QVariant& b) {
    return !isBlank(a) && !isBlank(b) && a.toString() == b.toString();
}

// A reply without a Result list gives no rows.
QVariantList rowsOf(const QVariant& envelope) {
    return Record::from(envelope).value(QStringLiteral("Result")).toList();
}
} // namespace

// The order of the three kinds in m_filterList is fixed: applyKindFilter looks them up by
// position, 0 for appointments, 1 for tasks and 2 for follow-ups.
UpcomingAppointmentView::UpcomingAppointmentView(QWidget* parent)
    : toolkit::View(parent)
    , m_currentDate(ScreenClock::now())
    , m_filterList(QVariantList{
          QVariant::fromValue(Record::fromMap({{"id", 0}, {"name", "Appt"}, {"selected", true}})),
          QVariant::fromValue(Record::fromMap({{"id", 1}, {"name", "Task"}, {"selected", true}})),
          QVariant::fromValue(
              Record::fromMap({{"id", 2}, {"name", "Follow"}, {"selected", true}}))})
    , m_cmbFilter(new MultiSelectComboBox(this))
    , m_list(new toolkit::ListView(this))
    , m_noData(new QLabel(tr("Nothing is scheduled for these three days."), this))
    , m_loading(new QLabel(tr("Loading..."), this))
    , m_btnMenu(new QToolButton(this)) {
    setTitle(tr("Upcoming Appointments"));
    setKeptAlive(true);
    // Kept alive under the records: a hospital switch loads the new hospital's lists. Opened
    // for a client (its data names the client's hospital) it closes instead.
    new HospitalSwitchGuard(this, [this] {
        // The doctors and rooms belong to the previous hospital, so the range must not be loaded
        // with them. listsLoaded sets the flag again.
        m_listsIn = false;
        m_scheduleList.removeAll();
        creationComplete();
    });
    ServiceLocator* services = ServiceLocator::getInstance();
    // Makes the view the parent of the invokers, so they are destroyed with it.
    auto make = [this](strandkit::DelegateInvoker::Operation operation) {
        return new strandkit::DelegateInvoker(std::move(operation), this);
    };
    m_dlGetAllDoctor =
        make(bindOperation(services->schedulerServices, &SchedulerService::GetAllDoctor));
    m_dlGetAllRoom =
        make(bindOperation(services->schedulerServices, &SchedulerService::GetAllRoom));
    m_bsAppoint = make(
        bindOperation(services->schedulerServices, &SchedulerService::GetAllAppointmentByRange));
    m_bsFollow =
        make(bindOperation(services->followServices, &FollowService::FilterFollowByParams));
    m_bsTask = make(bindOperation(services->taskServices, &TaskService::GetGlobalTask));
    m_diGetPetById = make(bindOperation(services->petInfoServices, &PetService::GetPetById));

    for (auto* invoker : {m_dlGetAllDoctor, m_dlGetAllRoom}) {
        invoker->subscribe(&strandkit::Task::completed, this, "done", [this](strandkit::Task*) {
            // The two replies may come in either order; the second one continues. A failed call
            // does not count, so the range is not loaded with half of the lists.
            if (++m_listsDone == 2)
                listsLoaded();
        });
        invoker->subscribe(&strandkit::Task::faulted, this, "fault",
                           [this](strandkit::Task*, const Fault& fault) {
                               callFailed(tr("Loading the doctors and rooms"), fault);
                           });
    }
    // All three calls report to the same counter. If one of them fails, the count stops short of 3
    // and the rows of the other two are not shown.
    for (auto* invoker : {m_bsAppoint, m_bsFollow, m_bsTask}) {
        invoker->subscribe(&strandkit::Task::completed, this, "done",
                           [this](strandkit::Task*) { rangePartDone(); });
        invoker->subscribe(&strandkit::Task::faulted, this, "fault",
                           [this](strandkit::Task*, const Fault& fault) {
                               callFailed(tr("Loading the upcoming appointments"), fault);
                           });
    }
    m_diGetPetById->subscribe(&strandkit::Task::completed, this,
                              &UpcomingAppointmentView::petLoaded);
    m_diGetPetById->subscribe(&strandkit::Task::faulted, this, "fault",
                              [this](strandkit::Task*, const Fault& fault) {
                                  callFailed(tr("Loading the patient's owner"), fault);
                              });

    m_cmbFilter->setObjectName(QStringLiteral("cmbFilter"));
    m_cmbFilter->setLabelField(QStringLiteral("name"));
    m_cmbFilter->setDataProvider(&m_filterList);
    // A change of kinds just filters the loaded rows again, without a new call.
    connect(m_cmbFilter, &MultiSelectComboBox::change, this,
            [this](const QVariantList&) { applyKindFilter(); });
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<UpcomingAppointmentRenderer>();
    m_list->setDataProvider(&m_scheduleList);
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_loading->setObjectName(QStringLiteral("loadingStrip"));
    m_btnMenu->setObjectName(QStringLiteral("menuButton"));
    m_btnMenu->setText(tr("Menu"));
    // Takes the focus from the child that holds it before the menu opens. The navigator is checked
    // because the view may not be in one.
    connect(m_btnMenu, &QToolButton::clicked, this, [this] {
        if (QWidget* focused = focusWidget())
            focused->clearFocus();
        if (navigator())
            navigator()->showViewMenu();
    });
    setActionContent({m_btnMenu});
    connect(addViewMenuItem(QStringLiteral("startDayItem"), tr("Start Day")), &QAction::triggered,
            this, &UpcomingAppointmentView::pickStartDay);
    connect(addViewMenuItem(QStringLiteral("filterItem"), tr("Doctor / Room Filter")),
            &QAction::triggered, this, &UpcomingAppointmentView::openFilter);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_cmbFilter);
    column->addWidget(m_loading);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    states()->addState(QStringLiteral("default"));
    states()->addState(QStringLiteral("loading"));
    states()->addState(QStringLiteral("no_data"));
    // The list stays visible while loading, with the loading strip above it.
    states()->includeIn(m_list, {"default", "loading"});
    states()->includeIn(m_loading, {"loading"});
    states()->includeIn(m_noData, {"no_data"});
    setCurrentState(QStringLiteral("default"));

    // A tap on a row, beside its name links, opens the appointment.
    connect(m_list, &toolkit::ListView::itemClicked, this, [this](int, const QVariant& row) {
        if (navigator())
            navigator()->pushView<UpcomingDetailView>(row);
    });
    toolkit::Events::listen(m_list, QStringLiteral("animalClick"), [this](toolkit::Event& event) {
        // The tap is handled here, so the event must not travel on to widgets further up.
        event.stopPropagation();
        // The keys are those the row component puts into its tap data: petId and hospitalId.
        const Record item = Record::from(event.data);
        openRecord(
            QStringLiteral("PetInfo"),
            QVariantMap{{"petId", item.value("petId")}, {"hospitalId", item.value("hospitalId")}});
    });
    toolkit::Events::listen(m_list, QStringLiteral("clientClick"), [this](toolkit::Event& event) {
        event.stopPropagation();
        onClientClick(event.data);
    });
}

// Starts the whole loading chain. It runs at creation, after a hospital switch, and again from
// loadRange as long as the lists are not in, so each step must bear repeating.
void UpcomingAppointmentView::creationComplete() {
    if (data().isValid() && !data().isNull()) {
        const Record object = Record::from(data());
        const QVariant client = object.value(QStringLiteral("clientId"));
        // A blank client id becomes an unset one, and rangePartDone then leaves out the client
        // filter and shows rows of all clients.
        m_clientId = isBlank(client) ? QVariant() : client;
        m_petIds = object.value(QStringLiteral("petIds")).toList();
    }
    QVariantList all;
    // Passes the kinds marked as selected to the combo box, so a repeated run keeps the choice
    // held in m_filterList.
    for (const QVariant& kind : m_filterList.toList())
        if (Record::from(kind).value(QStringLiteral("selected")).toBool())
            all << kind;
    m_cmbFilter->setSelectedItems(all);
    setCurrentState(QStringLiteral("loading"));
    const QVariant hospital = int(ModelLocator::getInstance()->HOSPITAL_KEY());
    // Reset before the calls go out; a count left over from an earlier run would keep the sum from
    // landing on 2.
    m_listsDone = 0;
    m_dlGetAllDoctor->setArguments(QVariantList{hospital});
    m_dlGetAllRoom->setArguments(QVariantList{hospital});
    m_dlGetAllDoctor->execute();
    m_dlGetAllRoom->execute();
}

// Reloads only when the filter screen hands back a choice. Coming back from any other screen keeps
// the rows, and the first load is not started here but by creationComplete.
void UpcomingAppointmentView::activate() {
    const FilterResult returned = FilterResult::from(returnedObject());
    if (!returned.isFilter())
        return;
    m_filterType = returned.filterType;
    m_doctors = returned.list(QStringLiteral("doctors"));
    m_rooms = returned.list(QStringLiteral("rooms"));
    // A new call is needed and not just a filter pass: the chosen doctors are part of the
    // follow-up request, and the converters apply the choice to fresh replies.
    loadRange();
}

// Turns the doctor reply into filter entries and adds one for rows without a doctor. Without that
// last entry, passes would drop such rows in the doctor filter.
QVariantList UpcomingAppointmentView::doctorEntries(const QVariant& envelope) {
    QVariantList entries;
    for (const QVariant& value : rowsOf(envelope)) {
        const Record doctor = Record::from(value);
        ScheduleFilterEntityVO entry;
        entry.name = text(doctor, "Description");
        // A Code that is not a number becomes 0, and doctorIds then leaves the entry out of the
        // request.
        entry.idDoctor = doctor.value(QStringLiteral("Code")).toInt();
        entry.color = 0;
        entries << QVariant::fromValue(entry);
    }
    ScheduleFilterEntityVO none;
    none.name = NO_DOCTOR;
    entries << QVariant::fromValue(none);
    return entries;
}

// Works like doctorEntries, but rooms need only a name, as they are matched on this side and not
// sent to the server.
QVariantList UpcomingAppointmentView::roomEntries(const QVariant& envelope) {
    QVariantList entries;
    for (const QVariant& value : rowsOf(envelope)) {
        ScheduleFilterEntityVO entry;
        entry.name = text(Record::from(value), "Description");
        entries << QVariant::fromValue(entry);
    }
    ScheduleFilterEntityVO none;
    none.name = NO_ROOM;
    entries << QVariant::fromValue(none);
    return entries;
}

// Replaces the filter entries with fresh ones, so an earlier choice of doctors or rooms is lost
// when the lists are loaded again.
void UpcomingAppointmentView::listsLoaded() {
    m_doctors = doctorEntries(m_dlGetAllDoctor->resultObject());
    m_rooms = roomEntries(m_dlGetAllRoom->resultObject());
    // Must be set before loadRange, which would otherwise go back to creationComplete and ask for
    // the lists again, without end.
    m_listsIn = true;
    setCurrentState(QStringLiteral("default"));
    loadRange();
}

// Only stores the day; the list follows at the next loadRange.
void UpcomingAppointmentView::setCurrentDate(const QDateTime& date) {
    m_currentDate = date;
}

// Collects the ids of the selected doctors for the follow-up call. Entries 4 (selected), 7 (not
// selected) and 0 (selected) give just 4, since an entry without a positive id is no doctor the
// server could look for.
QVariantList UpcomingAppointmentView::doctorIds(const QVariantList& doctors) {
    QVariantList ids;
    for (const QVariant& value : doctors) {
        const auto entry = value.value<ScheduleFilterEntityVO>();
        if (entry.selected && entry.idDoctor > 0)
            ids << entry.idDoctor;
    }
    return ids;
}

// Empties the list and asks for the three kinds of rows. They are shown together by rangePartDone,
// so the list stays empty until the last reply.
void UpcomingAppointmentView::loadRange() {
    if (!m_listsIn) {
        // The doctor and room lists come first; retry them.
        creationComplete();
        return;
    }
    setCurrentState(QStringLiteral("loading"));
    m_scheduleList.removeAll();
    m_currentDateStr = Utility::dateToString(m_currentDate);
    // Two days are added because the first day counts too: a start on the 10th covers the 10th,
    // 11th and 12th.
    m_futureDateStr = Utility::dateToString(m_currentDate.addDays(2));
    const QVariant hospital = int(ModelLocator::getInstance()->HOSPITAL_KEY());
    UserDataVo* user = ModelLocator::getInstance()->USER_DATA();
    // Paging applies to the follow-ups alone: the call asks for the first page with a size of 15.
    PaginationParam page;
    page.PageIndex = 1;
    page.PageSize = 15;
    // Set to zero before the calls are sent, so the replies of this run are counted from the
    // start.
    m_rangeDone = 0;
    m_bsAppoint->setArguments(QVariantList{hospital, m_currentDateStr, m_futureDateStr});
    m_bsFollow->setArguments(QVariantList{hospital, m_currentDateStr, m_futureDateStr, false,
                                          QVariant(doctorIds(m_doctors)), true, true,
                                          QVariant::fromValue(page)});
    // This call takes the dates before the hospital, unlike the two above. Without a signed-in
    // user the member id is sent unset.
    m_bsTask->setArguments(QVariantList{m_currentDateStr, m_futureDateStr, hospital,
                                        user ? QVariant(user->MemberId()) : QVariant()});
    m_bsAppoint->execute();
    m_bsFollow->execute();
    m_bsTask->execute();
}

// Continues at the third reply, whichever call it belongs to. Waiting for all three lets the rows
// be set in one go.
void UpcomingAppointmentView::rangePartDone() {
    if (++m_rangeDone < 3)
        return;
    // Joins the kinds one after the other: appointments, tasks, follow-ups. Only the appointments
    // are sorted by time; there is no common order across kinds.
    QVariantList rows =
        appointmentConverter(m_bsAppoint->resultObject(), m_filterType, m_doctors, m_rooms);
    rows += taskConverter(m_bsTask->resultObject());
    rows += followConverter(m_bsFollow->resultObject(), m_filterType, m_doctors);
    // Applies when the screen was opened for a client. It needs the ClientId and Source fields
    // that the converters have set on the rows.
    if (m_clientId.isValid())
        rows = ofClient(rows, m_clientId, m_petIds);
    m_scheduleList.setSource(rows);
    applyKindFilter();
}

// Reads the date forms the replies may use and returns local time. A value that is already a
// QDateTime is just converted; a text that fits no pattern is tried as ISO, and if that fails too,
// the result is an invalid date.
QDateTime UpcomingAppointmentView::parseDate(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().toLocalTime();
    const QString text = value.toString().trimmed();
    // The whole text must fit a pattern, and the first fit wins. A time of "2:30 PM" fails the 24
    // hour pattern and is read by an AP one as 14:30. The patterns without a time come last and
    // give midnight.
    for (const char* pattern : {"MM/dd/yyyy hh:mm", "MM/dd/yyyy h:mm AP", "M/d/yyyy h:mm AP",
                                "MM/dd/yyyy h:mm", "M/d/yyyy H:mm", "MM/dd/yyyy hh:mm:ss",
                                "M/d/yyyy h:mm:ss AP", "MM/dd/yyyy", "M/d/yyyy"}) {
        const QDateTime parsed = QDateTime::fromString(text, QString::fromLatin1(pattern));
        if (parsed.isValid())
            return parsed;
    }
    return QDateTime::fromString(text, Qt::ISODate);
}

// Prepares the appointments for the row and detail screens in three steps: derive the fields, sort
// by start, and keep those the doctor or room filter lets through. The fields are written into the
// records of the reply itself.
QVariantList UpcomingAppointmentView::appointmentConverter(const QVariant& envelope,
                                                           const QString& filterType,
                                                           const QVariantList& doctors,
                                                           const QVariantList& rooms) {
    QVariantList rows = rowsOf(envelope);
    for (const QVariant& value : rows) {
        Record row = Record::from(value);
        row.set(QStringLiteral("Source"), STATE_PATIENT);
        // If Time is empty, the text ends in a blank, which parseDate trims, so the date alone can
        // still be read.
        const QDateTime start = parseDate(text(row, "Date") + QLatin1Char(' ') + text(row, "Time"));
        row.set(QStringLiteral("StartDate"), start);
        row.set(QStringLiteral("DateTime"), start);
        // Duration is taken as minutes: 30 gives 1800 seconds, so a start at 9:00 ends at 9:30.
        // Using a double keeps fractions of a minute.
        row.set(QStringLiteral("EndTime"),
                start.addSecs(qint64(row.value(QStringLiteral("Duration")).toDouble() * 60)));
        row.set(QStringLiteral("AppointDuration"), row.value(QStringLiteral("Duration")));
        row.set(QStringLiteral("ClientFullname"), row.value(QStringLiteral("Client")));
        row.set(QStringLiteral("AnimalName"), row.value(QStringLiteral("Animal")));
        // A blocked period explains itself in Reason, other appointments in Note. The standard
        // text replaces a null or unset value, while an empty text stays empty.
        const QVariant note = row.value(QStringLiteral("IsBlockOff")).toBool()
                                  ? row.value(QStringLiteral("Reason"))
                                  : row.value(QStringLiteral("Note"));
        row.set(QStringLiteral("AppointNote"),
                !note.isValid() || note.isNull()
                    ? QVariant(QStringLiteral("No information available"))
                    : note);
        // Fills the gaps with the names that end the filter entries, so that such rows can be
        // chosen there as "none".
        if (isBlank(row.value(QStringLiteral("Doctor"))))
            row.set(QStringLiteral("Doctor"), NO_DOCTOR);
        if (isBlank(row.value(QStringLiteral("Room"))))
            row.set(QStringLiteral("Room"), NO_ROOM);
    }
    // Comes after the loop because it needs the DateTime set there. Being stable, it keeps the
    // server's order for appointments that start together.
    ConverterRows::stableSortByKey(rows, [](const QVariant& row) {
        return Record::from(row).value(QStringLiteral("DateTime")).toDateTime().toMSecsSinceEpoch();
    });
    QVariantList kept;
    for (const QVariant& value : std::as_const(rows)) {
        const Record row = Record::from(value);
        bool shown;
        // Filters by either doctor or room, never both. Room decides whether there is a room at
        // all, but RoomAlias is what gets compared with the entry names.
        if (filterType == DOCTOR)
            shown = passes(doctors, text(row, "Doctor"));
        else if (text(row, "Room") == NO_ROOM)
            shown = passes(rooms, NO_ROOM);
        else
            shown = passes(rooms, text(row, "RoomAlias"));
        if (shown)
            kept << value;
    }
    return kept;
}

// Copies the fields of the first follow-up in each group up to the row, where the row component,
// the name links and ofClient look for them.
QVariantList UpcomingAppointmentView::followConverter(const QVariant& envelope,
                                                      const QString& filterType,
                                                      const QVariantList& doctors) {
    QVariantList kept;
    for (const QVariant& value : rowsOf(envelope)) {
        Record row = Record::from(value);
        const QVariantList follows = row.value(QStringLiteral("Follows")).toList();
        // An empty group gives an unset value here and so blank fields; its doctor becomes
        // NO_DOCTOR below.
        const Record first = Record::from(follows.value(0));
        row.set(QStringLiteral("DateTime"), parseDate(first.value(QStringLiteral("FollowOrigin"))));
        row.set(QStringLiteral("EndTime"), parseDate(first.value(QStringLiteral("FollowDue"))));
        row.set(QStringLiteral("Source"), DATA_FOLLOWUP);
        for (const char* field :
             {"AnimalId", "ClientId", "FollowId", "HospitalId", "Status", "ClientName"})
            row.set(QString::fromLatin1(field), first.value(QString::fromLatin1(field)));
        row.set(QStringLiteral("detail"), QVariant::fromValue(first));
        const QVariant doctor = first.value(QStringLiteral("FollowDoctor"));
        row.set(QStringLiteral("Doctor"), isBlank(doctor) ? QVariant(NO_DOCTOR) : doctor);
        // Follow-ups have no room to compare, so under the room filter only those marked
        // IsCritical are kept.
        const bool shown = filterType == DOCTOR
                               ? passes(doctors, text(row, "Doctor"))
                               : first.value(QStringLiteral("IsCritical")).toBool();
        if (shown)
            kept << value;
    }
    return kept;
}

// Adds the common date fields and Source to the tasks. They are not filtered by doctor or room, so
// the filter choice does not affect them.
QVariantList UpcomingAppointmentView::taskConverter(const QVariant& envelope) {
    const QVariantList rows = rowsOf(ClientTaskConverter::globalTaskConverter(envelope));
    for (const QVariant& value : rows) {
        Record row = Record::from(value);
        row.set(QStringLiteral("DateTime"), parseDate(row.value(QStringLiteral("AssignedDate"))));
        row.set(QStringLiteral("EndTime"), parseDate(row.value(QStringLiteral("DueDate"))));
        row.set(QStringLiteral("Source"), DATA_TASK);
    }
    return rows;
}

// Keeps the rows of one client. A row matches by ClientId; a task may also match through its
// patient. With petIds 5 and 7, a task whose TaskObjectId is 7 is kept even without a ClientId.
QVariantList UpcomingAppointmentView::ofClient(const QVariantList& rows, const QVariant& clientId,
                                               const QVariantList& petIds) {
    QVariantList kept;
    for (const QVariant& value : rows) {
        const Record row = Record::from(value);
        bool mine = sameId(row.value(QStringLiteral("ClientId")), clientId);
        if (!mine && row.value(QStringLiteral("Source")).toString() == DATA_TASK) {
            const QVariant pet = row.value(QStringLiteral("TaskObjectId"));
            // An id of 0 or less means the task is tied to no patient, so it must not match, even
            // if petIds held such a value.
            mine = pet.toDouble() > 0 &&
                   std::any_of(petIds.begin(), petIds.end(),
                               [&pet](const QVariant& id) { return sameId(id, pet); });
        }
        if (mine)
            kept << value;
    }
    return kept;
}

// Sets a filter on the loaded rows by kind and then picks the state to show. It is called after
// each load and each change in the combo box.
void UpcomingAppointmentView::applyKindFilter() {
    const QVariantList kinds = m_filterList.toList();
    // Holds its own copy of the list. An index out of range would read as not selected and hide
    // that kind.
    auto kindSelected = [kinds](int index) {
        return Record::from(kinds.value(index)).value(QStringLiteral("selected")).toBool();
    };
    m_scheduleList.setFilterFunction([kindSelected](const QVariant& value) {
        const QString source = Record::from(value).value(QStringLiteral("Source")).toString();
        if (source == DATA_FOLLOWUP)
            return kindSelected(2);
        if (source == STATE_PATIENT)
            return kindSelected(0);
        if (source == DATA_TASK)
            return kindSelected(1);
        // A row with an unknown Source stays visible, as no kind in the filter stands for it.
        return true;
    });
    setCurrentState(m_scheduleList.isEmpty() ? QStringLiteral("no_data")
                                             : QStringLiteral("default"));
}

// Used by all calls of the screen. It ends the loading state first, so the strip does not stay
// behind the alert.
void UpcomingAppointmentView::callFailed(const QString& what, const Fault& fault) {
    setCurrentState(m_scheduleList.isEmpty() ? QStringLiteral("no_data")
                                             : QStringLiteral("default"));
    // The new text stays until pickStartDay sets the usual one again. Picking a day is the way to
    // retry, as it leads to loadRange, which also fetches missing lists.
    m_noData->setText(tr("Nothing could be loaded. Pick the start day again to retry."));
    Alert::show(ServerAnswer::faultText(what, fault) + QLatin1Char(' ') + tr("Please try again."),
                QStringLiteral("Error"));
}

void UpcomingAppointmentView::pickStartDay() {
    // The chooser answers later, when the view may already be destroyed; the QPointer is then null
    // and the answer is ignored.
    QPointer<UpcomingAppointmentView> self(this);
    DateChooser::show(m_currentDate, DateChooser::DATE, [self](toolkit::PopUpCloseEvent& event) {
        // Closing the chooser without a date brings no data and leaves day and rows as they are.
        if (!self || !event.data.isValid())
            return;
        self->m_currentDate = event.data.toDateTime();
        self->m_noData->setText(tr("Nothing is scheduled for these three days."));
        self->loadRange();
    });
}

// Hands over the current choice, so the filter screen can start from it. The new one comes back
// through activate.
void UpcomingAppointmentView::openFilter() {
    if (navigator())
        navigator()->pushView<UpcomingFilterView>(
            QVariantMap{{"filterType", m_filterType}, {"doctors", m_doctors}, {"rooms", m_rooms}});
}

void UpcomingAppointmentView::openRecord(const QString& screen, const QVariant& data) {
    RecordLinks::open(this, screen, data);
}

// A follow-up already carries its client id and opens the record at once. An appointment has only
// the patient's id, so the patient is fetched first and petLoaded opens the record. Other types
// are ignored.
void UpcomingAppointmentView::onClientClick(const QVariant& value) {
    const Record item = Record::from(value);
    const QString type = item.value(QStringLiteral("type")).toString();
    if (type == DATA_FOLLOWUP) {
        openRecord(QStringLiteral("ClientRecord"),
                   QVariantMap{{"clientId", item.value("clientId")},
                               {"hospitalId", item.value("hospitalId")}});
    } else if (type == STATE_PATIENT) {
        UserDataVo* user = ModelLocator::getInstance()->USER_DATA();
        m_diGetPetById->setArguments(QVariantList{
            item.value("hospitalId"), user ? user->Username() : QString(), item.value("petId")});
        m_diGetPetById->execute();
    }
}

// Takes the client from ClientId, or from OwnerId when that is null or unset. Without either there
// is no record to open, and an alert says so.
void UpcomingAppointmentView::petLoaded(strandkit::Task* task) {
    const Record pet = Record::from(Record::from(task->resultObject()).value("Result"));
    QVariant clientId = pet.value(QStringLiteral("ClientId"));
    if (!clientId.isValid() || clientId.isNull())
        clientId = pet.value(QStringLiteral("OwnerId"));
    if (pet.isEmpty() || !clientId.isValid() || clientId.isNull()) {
        Alert::show(tr("The patient's owner could not be found."), QStringLiteral("Error"));
        return;
    }
    // The reply may come after the user has moved on; the record is opened only if this screen is
    // still the active one.
    if (isActive())
        openRecord(QStringLiteral("ClientRecord"),
                   QVariantMap{{"clientId", clientId}, {"hospitalId", pet.value("HospitalId")}});
}
