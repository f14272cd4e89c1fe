/*
 * Drives the upcoming-appointments list, its filter screen and its detail screen inside a test app
 * that records service calls, and checks the list's static converters directly on hand-built
 * records. The screen tests reach the list through one of two helpers: one pushes it straight onto
 * the navigator, the other taps through a client's record. They then compare rows, states and the
 * recorded calls. Tests that must prove nothing, or something new, was asked take a call count
 * first and compare it afterwards. The list of opened screens is shared by the whole file and
 * emptied before a test starts.
 */
#include "../TourTextChecks.h"
#include "GalleryTestApp.h"
#include "OpenedScreens.h"
#include "helper/component/combobox/MultiSelectComboBox.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "services/ServicesModule.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "view/record/ClientRecord.h"
#include "view/record/clientrecord/upcomingapp/UpcomingDetailView.h"
#include "view/record/petinfo/upcomingappointment/UpcomingAppointmentRendererComponent.h"
#include "view/record/petinfo/upcomingappointment/UpcomingAppointmentView.h"
#include "view/record/petinfo/upcomingappointment/UpcomingFilterView.h"
#include "vo/PaginationParam.h"
#include "vo/schedule/ScheduleFilterEntityVO.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>

#include <algorithm>

using View = UpcomingAppointmentView;

namespace {
QVariant record(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}
// Starts from the module's success record and replaces only its Result, so a converter sees a
// complete reply whose rows are the ones given.
QVariant envelope(const QVariantList& rows) {
    Record r = Record::from(ServicesModule::successRecord());
    r.set("Result", rows);
    return QVariant::fromValue(r);
}
// An idDoctor left at 0 makes an entry without a real doctor behind it, such as "No Doctor
// Preference" or a room.
QVariant entry(const QString& name, bool selected, int idDoctor = 0) {
    ScheduleFilterEntityVO e;
    e.name = name;
    e.selected = selected;
    e.idDoctor = idDoctor;
    return QVariant::fromValue(e);
}
// Gives a row that is complete by default, so a test names just the fields it is about. Values in
// extra win: {"Doctor", ""} replaces "Dr. Hale", and a QVariant() leaves the key present with a
// null value, which the null note and null room cases need.
QVariantMap appointment(const QVariantMap& extra) {
    QVariantMap row{{"Date", "12/30/2026"}, {"Time", "09:00"},      {"Duration", 30},
                    {"Client", "Ann"},      {"Animal", "Rex"},      {"AnimalId", 201},
                    {"IsBlockOff", false},  {"Note", "n"},          {"Doctor", "Dr. Hale"},
                    {"Room", "Exam 1"},     {"RoomAlias", "Exam 1"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        row[it.key()] = it.value();
    return row;
}
// Keeps row order and duplicates, because one caller checks the order of the kinds and others only
// whether a kind is present.
QStringList sources(const toolkit::ArrayCollection* rows) {
    QStringList list;
    for (const QVariant& row : rows->toList())
        list << Record::from(row)["Source"].toString();
    return list;
}

// Has to be a reference: clearing a copy in init would leave the shared list holding the screens
// of the previous test.
QList<OpenedScreen>& opened = openedScreens();
} // namespace

// Qt Test runs init and cleanup around each test function, and for a data-driven one around each
// row of its table, so no app state carries over from one row to the next.
class TestUpcomingAppointments : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // Returns once the three range calls were made or their waits ran out; the results of the
    // waits are dropped. Rows may not have arrived yet, so callers that need them wait on
    // scheduleList themselves. That also lets the failed-range test use this helper.
    View* openList() {
        app->navigator()->pushView<toolkit::View>(); // the client record below
        auto* view = app->navigator()->pushView<View>();
        QCoreApplication::processEvents();
        app->waitForCalls("GetAllAppointmentByRange");
        app->waitForCalls("FilterFollowByParams");
        app->waitForCalls("GetGlobalTask");
        return view;
    }

    // Anna Berg's record, then its Upcoming Appointments entry, tapped; the list once loaded.
    View* openFromAnnaBergsRecord() {
        toolkit::ViewRegistry::remove("ClientRecord");
        toolkit::ViewRegistry::add<ClientRecord>("ClientRecord");
        toolkit::ViewRegistry::add<View>("UpcomingAppointmentView");
        auto* record = qobject_cast<ClientRecord*>(app->navigator()->pushView(
            "ClientRecord",
            QVariant::fromValue(Record::fromMap({{"clientId", 101}, {"hospitalId", 54}}))));
        // The cast is tested first so the waits never touch a null record. A recorded call does
        // not mean its reply was handled, hence the second wait for the three menu entries.
        if (!record || !app->waitForCalls("GetClientDetail") ||
            !QTest::qWaitFor([&] { return record->listMenu()->length() == 3; }))
            return nullptr;
        auto* menu = record->findChild<toolkit::ListView*>("listMenu");
        if (!menu)
            return nullptr;
        // Scrolls the row into view and lets the layout settle, so that a renderer exists for it
        // and its geometry can be clicked.
        menu->ensureIndexIsVisible(1);
        QCoreApplication::processEvents();
        // Guards the fixed index: if the menu order changed, the click would open some other
        // screen and the failure would show up far from its cause.
        if (Record::from(menu->dataProvider()->getItemAt(1)).value("label").toString() !=
                QString("Upcoming Appointments") ||
            !menu->rendererAt(1))
            return nullptr;
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {},
                          menu->rendererAt(1)->geometry().center());
        View* view = nullptr;
        // The predicate assigns view on each poll, so when the wait succeeds view already holds
        // the list. Until the list is the active view the cast gives null and polling goes on.
        if (!QTest::qWaitFor([&] {
                return (view = qobject_cast<View*>(app->navigator()->activeView())) != nullptr;
            }))
            return nullptr;
        // Unlike openList, this also waits for rows, so callers can loop over scheduleList at
        // once.
        if (!app->waitForCalls("GetAllAppointmentByRange") ||
            !app->waitForCalls("FilterFollowByParams") || !app->waitForCalls("GetGlobalTask") ||
            !QTest::qWaitFor([&] { return view->scheduleList()->length() > 0; }))
            return nullptr;
        return view;
    }

private slots:
    void init() {
        app = std::make_unique<GalleryTestApp>();
        QVERIFY(app->fixture->isRunning());
        opened.clear();
        for (const char* name : {"ClientRecord", "PetInfo"})
            ScreenStandIn::registerAs(name);
    }
    // The view registry is reached through static calls, not through app, so destroying the app
    // would not clear these names. Alerts are closed while the app still exists; the failed-range
    // test ends with one open.
    void cleanup() {
        GalleryTestApp::closeAlerts();
        toolkit::ViewRegistry::remove("ClientRecord");
        toolkit::ViewRegistry::remove("PetInfo");
        app.reset();
    }

    void asksTheThreeDaysForAllKindsInOrder() {
        auto* view = openList();
        QCOMPARE(app->calls("GetAllDoctor").last().arguments, (QVariantList{54}));
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        // Appointments first, then tasks, then follow-ups.
        QStringList kinds = sources(view->scheduleList());
        // Sorts a copy by rank: patient 0, task 1, anything else 2. The sort is stable, so a list
        // already grouped this way comes out unchanged and compares equal, while {task, patient}
        // would become {patient, task} and fail.
        QStringList expected = kinds;
        std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            auto rank = [](const QString& s) { return s == "patient" ? 0 : s == "task" ? 1 : 2; };
            return rank(a) < rank(b);
        });
        QCOMPARE(kinds, expected);
        // Without this the order check would pass on an empty list or on one holding a single
        // kind.
        QVERIFY(kinds.contains("patient") && kinds.contains("task") && kinds.contains("followup"));
        app->screenshot("upcoming_appointments");

        // The range covers the current day and the two after it: 12/30/2026 gives an end of
        // 01/01/2027, which also crosses a year. The time of day, 08:00, does not appear in the
        // arguments. The waits below ask for a second call because openList already caused the
        // first.
        view->setCurrentDate(QDateTime(QDate(2026, 12, 30), QTime(8, 0)));
        view->loadRange();
        QVERIFY(app->waitForCalls("GetAllAppointmentByRange", 2));
        QCOMPARE(app->calls("GetAllAppointmentByRange").last().arguments,
                 (QVariantList{54, "12/30/2026", "01/01/2027"}));
        QVERIFY(app->waitForCalls("FilterFollowByParams", 2));
        const QVariantList follow = app->calls("FilterFollowByParams").last().arguments;
        // The first seven arguments are compared as plain values; the eighth holds a
        // PaginationParam and is converted to that type before it is compared.
        QCOMPARE(follow.mid(0, 7), (QVariantList{54, "12/30/2026", "01/01/2027", false,
                                                 QVariantList{1, 2, 3}, true, true}));
        QCOMPARE(follow.value(7).value<PaginationParam>(), (PaginationParam{1, 15}));
        QVERIFY(app->waitForCalls("GetGlobalTask", 2));
        QCOMPARE(app->calls("GetGlobalTask").last().arguments,
                 (QVariantList{54, 8, "12/30/2026", "01/01/2027"}));
    }

    // Opened from Anna Berg's record, the list holds her appointments, follow-ups and the
    // tasks about her patients, none of the other clients of the hospital.
    void fromAClientRecordOnlyThatClientsRows() {
        View* view = openFromAnnaBergsRecord();
        QVERIFY(view);
        app->screenshot("upcoming_appointments_of_a_client");

        // Collects the kinds met so the comparison after the loop can prove all three occurred;
        // the checks inside the loop alone would also pass if a kind were absent.
        QSet<QString> kinds;
        for (const QVariant& value : view->scheduleList()->toList()) {
            const Record row = Record::from(value);
            const QString source = row.value("Source").toString();
            kinds << source;
            // Tasks are matched by the patient they are about, 201 or 202, the other kinds by
            // client id 101. The failure message of the latter joins both name fields, so it names
            // the client whichever one the row carries.
            if (source == View::DATA_TASK)
                QVERIFY2(QList<int>({201, 202}).contains(row.value("TaskObjectId").toInt()),
                         qPrintable(row.value("Subject").toString()));
            else
                QVERIFY2(row.value("ClientId").toInt() == 101,
                         qPrintable(row.value("ClientFullname").toString() +
                                    row.value("ClientName").toString()));
        }
        QCOMPARE(kinds, (QSet<QString>{View::STATE_PATIENT, View::DATA_TASK, View::DATA_FOLLOWUP}));
        // The calls are the hospital's as before.
        QCOMPARE(app->calls("GetAllAppointmentByRange").last().arguments.value(0).toInt(), 54);
        // Undoes the registration made by openFromAnnaBergsRecord; cleanup removes only
        // ClientRecord and PetInfo.
        toolkit::ViewRegistry::remove("UpcomingAppointmentView");
    }

    // The rows spell out the matching rule: a ClientId equal to the client's keeps a row, and a
    // task is also kept when its TaskObjectId is one of her patients. A row that names neither is
    // dropped.
    void ofClient_data() {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<bool>("kept");
        QTest::newRow("her appointment")
            << QVariantMap{{"Source", "patient"}, {"ClientId", 101}} << true;
        QTest::newRow("another's appointment")
            << QVariantMap{{"Source", "patient"}, {"ClientId", 102}} << false;
        QTest::newRow("appointment naming no client")
            << QVariantMap{{"Source", "patient"}} << false;
        // The id is text here and a number in the appointment rows; "101" has to match 101 all the
        // same.
        QTest::newRow("her follow-up")
            << QVariantMap{{"Source", "followup"}, {"ClientId", "101"}} << true;
        QTest::newRow("another's follow-up")
            << QVariantMap{{"Source", "followup"}, {"ClientId", 103}} << false;
        QTest::newRow("task about her patient")
            << QVariantMap{{"Source", "task"}, {"TaskObjectId", 202}} << true;
        QTest::newRow("task about another patient")
            << QVariantMap{{"Source", "task"}, {"TaskObjectId", 203}} << false;
        QTest::newRow("task about no patient")
            << QVariantMap{{"Source", "task"}, {"TaskObjectId", 0}} << false;
        QTest::newRow("task naming her")
            << QVariantMap{{"Source", "task"}, {"ClientId", 101}} << true;
        // TaskObjectId counts only on tasks. 201 is one of her patients, yet a follow-up carrying
        // nothing but that id is dropped.
        QTest::newRow("follow-up on her pet's id only")
            << QVariantMap{{"Source", "followup"}, {"TaskObjectId", 201}} << false;
    }
    // Filters a list of one row for client 101 with patients 201 and 202, so the size of the
    // result, 1 or 0, tells whether the row was kept.
    void ofClient() {
        QFETCH(QVariantMap, row);
        QFETCH(bool, kept);
        const QVariantList rows{record(row)};
        QCOMPARE(View::ofClient(rows, 101, QVariantList{201, 202}).size(), kept ? 1 : 0);
    }

    // An id is returned only when its entry is selected and the id is not 0. In the first case B
    // is selected but has id 0, leaving {5}; in the second A is not selected either, so the list
    // is empty.
    void doctorIdsLeaveOutNoPreference() {
        QCOMPARE(View::doctorIds({entry("A", true, 5), entry("B", true, 0)}), (QVariantList{5}));
        QCOMPARE(View::doctorIds({entry("A", false, 5), entry("B", true, 0)}), QVariantList{});
    }

    // filterType picks which entries decide on a row, doctors or rooms. An empty field means that
    // no converted value is checked, as in the cases where the row is dropped.
    void appointmentConverter_data() {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("filterType");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        // An empty doctor is judged by the "No Doctor Preference" entry, which is selected, and
        // the converted row carries that name in place of the empty text.
        QTest::newRow("no doctor") << appointment({{"Doctor", ""}}) << "doctor" << true << "Doctor"
                                   << QVariant("No Doctor Preference");
        QTest::newRow("doctor in no entry")
            << appointment({{"Doctor", "Dr. Who"}}) << "doctor" << false << "" << QVariant();
        // A null room is judged by the "No Room" entry, which is not selected, so the row goes
        // even though its doctor is a selected one.
        QTest::newRow("no room by the No Room entry")
            << appointment({{"Room", QVariant()}}) << "room" << false << "" << QVariant();
        QTest::newRow("room by its alias")
            << appointment({}) << "room" << true << "Room" << QVariant("Exam 1");
        // The default row also has the note "n"; on a block-off the reason takes its place in
        // AppointNote.
        QTest::newRow("block off carries its reason")
            << appointment({{"IsBlockOff", true}, {"Reason", "Lunch"}}) << "doctor" << true
            << "AppointNote" << QVariant("Lunch");
        // Null and empty notes differ: null is replaced by the placeholder text, while an empty
        // string, in the next case, stays empty.
        QTest::newRow("null note") << appointment({{"Note", QVariant()}}) << "doctor" << true
                                   << "AppointNote" << QVariant("No information available");
        QTest::newRow("empty note")
            << appointment({{"Note", ""}}) << "doctor" << true << "AppointNote" << QVariant("");
        // 09:00 plus a Duration of 30 minutes ends at 09:30 on the same day.
        QTest::newRow("ends after its duration")
            << appointment({}) << "doctor" << true << "EndTime"
            << QVariant(QDateTime(QDate(2026, 12, 30), QTime(9, 30)));
    }
    void appointmentConverter() {
        QFETCH(QVariantMap, row);
        QFETCH(QString, filterType);
        QFETCH(bool, shown);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        const QVariantList doctors{entry("Dr. Hale", true, 1), entry("No Doctor Preference", true)};
        const QVariantList rooms{entry("Exam 1", true), entry("No Room", false)};
        const QVariantList rows =
            View::appointmentConverter(envelope({record(row)}), filterType, doctors, rooms);
        QCOMPARE(rows.size(), shown ? 1 : 0);
        // The check on shown comes first because rows.first() must not be called on an empty list.
        if (shown && !field.isEmpty())
            QCOMPARE(Record::from(rows.first())[field], value);
    }

    // The reply lists 11:00 before 08:15, so finding client A first proves the converter reorders.
    // The empty room list does not matter here, as the filter is by doctor.
    void appointmentsSortByStart() {
        const QVariantList rows = View::appointmentConverter(
            envelope({record(appointment({{"Time", "11:00"}, {"Client", "B"}})),
                      record(appointment({{"Time", "08:15"}, {"Client", "A"}}))}),
            "doctor", {entry("Dr. Hale", true, 1)}, {});
        QCOMPARE(Record::from(rows.value(0))["ClientFullname"].toString(), QString("A"));
    }

    void followUpsByDoctorOrOnlyCriticalByRoom() {
        // Builds one reply row with a single item in Follows. The doctor, the critical flag and
        // the client id sit on that inner item, not on the row itself.
        auto follow = [](bool critical, const QVariant& doctor) {
            return record({{"Follows", QVariantList{record({{"FollowDoctor", doctor},
                                                            {"IsCritical", critical},
                                                            {"ClientId", 101},
                                                            {"FollowDue", "12/31/2026"}})}}});
        };
        const QVariant reply = envelope({follow(false, "Dr. Hale"), follow(true, QVariant())});
        const QVariantList doctors{entry("Dr. Hale", false, 1),
                                   entry("No Doctor Preference", true)};
        // Dr. Hale is not selected, so his follow-up goes; the one with a null doctor falls under
        // the selected "No Doctor Preference" and stays.
        QVariantList byDoctor = View::followConverter(reply, "doctor", doctors);
        QCOMPARE(byDoctor.size(), 1);
        QCOMPARE(Record::from(byDoctor.first())["Doctor"].toString(),
                 QString("No Doctor Preference"));
        // ClientId was set on the inner item only, yet it is read from the outer row. The
        // converter has to lift it there, since ofClient matches on the row's own ClientId.
        QCOMPARE(Record::from(byDoctor.first())["ClientId"].toInt(), 101);
        QCOMPARE(View::followConverter(reply, "room", doctors).size(), 1);
    }

    void kindFieldHidesWithoutAsking() {
        auto* view = openList();
        QTRY_VERIFY(sources(view->scheduleList()).contains("task"));
        // Compared again at the end: changing the kinds must work on the rows already loaded,
        // without a new request.
        const int asked = app->calls("GetGlobalTask").size();
        // Entry 1 stands for the tasks. Setting a field on this temporary Record reaches the list
        // only because Record shares its data with the listed item; with a copy the filter would
        // not change.
        Record::from(view->filterList()->getItemAt(1)).set("selected", false);
        // Editing the entry does not announce itself, so the combo box's signal is raised by hand.
        // The next line checks without waiting, which means the list must be filtered before the
        // emit returns.
        emit view->cmbFilter()->change({});
        QVERIFY(!sources(view->scheduleList()).contains("task"));
        for (int i = 0; i < 3; ++i)
            Record::from(view->filterList()->getItemAt(i)).set("selected", false);
        emit view->cmbFilter()->change({});
        QCOMPARE(view->currentState(), QString("no_data"));
        app->screenshot("upcoming_appointments_no_data");
        QCOMPARE(app->calls("GetGlobalTask").size(), asked);
    }

    void filterScreenHandsBackTheKindShownLast() {
        auto* view = openList();
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        view->findChild<QAction*>("filterItem")->trigger();
        auto* filter = qobject_cast<UpcomingFilterView*>(app->navigator()->activeView());
        QVERIFY(filter);
        QCOMPARE(filter->tabs()->currentIndex(), 0);
        QCOMPARE(filter->entries()->count(), 4); // three doctors and "No Doctor Preference"
        // Two doctors are unchecked and then the room tab is opened. Only the kind shown at
        // confirmation is handed back, so the filter becomes "room" and these two changes are
        // dropped, which the loop over doctors() checks.
        filter->entries()->item(0)->setCheckState(Qt::Unchecked);
        filter->entries()->item(1)->setCheckState(Qt::Unchecked);
        app->screenshot("upcoming_filter");
        // Emitting the signal calls the screen's handler but does not itself move the tab bar, so
        // the new entries come from that handler.
        emit filter->tabs()->tabBarClicked(1);
        QCOMPARE(filter->entries()->count(), 4); // three rooms and "No Room"
        const int asked = app->calls("GetAllAppointmentByRange").size();
        QTest::mouseClick(filter->findChild<QPushButton*>("btnConfirm"), Qt::LeftButton);
        QCOMPARE(app->navigator()->activeView(), view);
        QCOMPARE(view->filterType(), QString("room"));
        for (const QVariant& doctor : view->doctors())
            QVERIFY(doctor.value<ScheduleFilterEntityVO>().selected);
        QVERIFY(app->waitForCalls("GetAllAppointmentByRange", asked + 1));
    }

    void aHospitalSwitchLoadsTheNewHospitalsLists() {
        auto* view = openList();
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        // A detail is put on top first, so the switch reaches the list while it is not the active
        // view.
        app->navigator()->pushView<UpcomingDetailView>(view->scheduleList()->getItemAt(0));
        QCoreApplication::processEvents();
        const int asked = app->calls("GetAllAppointmentByRange").size();
        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        // Checked without waiting: the old hospital's rows must be gone as soon as the key
        // changes, before any reply for 77 arrives.
        QCOMPARE(view->scheduleList()->length(), 0);
        QVERIFY(app->waitForCalls("GetAllDoctor", 2));
        QCOMPARE(app->calls("GetAllDoctor").last().arguments.value(0).toInt(), 77);
        QVERIFY(app->waitForCalls("GetAllAppointmentByRange", asked + 1));
        QCOMPARE(app->calls("GetAllAppointmentByRange").last().arguments.value(0).toInt(), 77);
    }

    // The client belongs to the hospital left: its list closes with its record, and asks the
    // new hospital nothing about it.
    void aClientsListClosesOnAHospitalSwitch() {
        QPointer<View> view = openFromAnnaBergsRecord();
        QVERIFY(view);
        // Taken before the switch, so a smaller count afterwards proves that views were closed,
        // not merely covered.
        const int depth = app->navigator()->length();
        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        QTRY_VERIFY(app->navigator()->length() < depth);
        QVERIFY(!qobject_cast<View*>(app->navigator()->activeView()));
        // That a call is not made cannot be waited for, so a late one gets 200 ms to turn up. The
        // loop then looks for 77 at any position in the arguments of the four operations; calls
        // made before the switch carry 54.
        QTest::qWait(200);
        for (const char* operation :
             {"GetAllDoctor", "GetAllAppointmentByRange", "FilterFollowByParams", "GetGlobalTask"})
            for (const GatewayCall& call : app->calls(operation))
                QVERIFY2(!call.arguments.contains(QVariant(77)), operation);
        toolkit::ViewRegistry::remove("UpcomingAppointmentView");
    }

    void comingBackFromADetailAsksNothing() {
        auto* view = openList();
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        // The list loaded once on opening. Returning to it from the detail must not raise this
        // count, and the 100 ms below give an unwanted reload time to show.
        const int asked = app->calls("GetAllAppointmentByRange").size();
        app->navigator()->pushView<UpcomingDetailView>(view->scheduleList()->getItemAt(0));
        QCoreApplication::processEvents();
        app->screenshot("upcoming_detail");
        app->navigator()->popView();
        QTest::qWait(100);
        QCOMPARE(app->calls("GetAllAppointmentByRange").size(), asked);
    }

    void theDetailLabelsEachField() {
        auto* view = openList();
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        const QVariant appointment = view->scheduleList()->getItemAt(0);
        // The first row is an appointment because appointments come before the other kinds; the
        // field names below are those of an appointment's detail.
        QCOMPARE(Record::from(appointment)["Source"].toString(), QString("patient"));
        auto* detail = app->navigator()->pushView<UpcomingDetailView>(appointment);
        QCoreApplication::processEvents();
        auto* form = detail->findChild<QFormLayout*>("detailForm");
        QVERIFY(form);
        const QStringList fields{"Start", "End", "Doctor", "Room", "Note"};
        for (const QString& name : fields) {
            // Ties the two names together: the value label "lblStart", for example, must have a
            // form title reading "Start". The pointer is tested before isVisible so that a missing
            // field fails with its name instead of crashing.
            auto* value = detail->findChild<QLabel*>("lbl" + name);
            QVERIFY2(value && value->isVisible(), qPrintable(name));
            auto* title = qobject_cast<QLabel*>(form->labelForField(value));
            QVERIFY(title);
            QCOMPARE(title->text(), name);
        }
        QCOMPARE(detail->findChild<QLabel*>("lblDoctor")->text(),
                 Record::from(appointment)["Doctor"].toString());
        // Checked apart from the loop because the client's value is a button, which a search for a
        // QLabel would not find.
        auto* client = detail->findChild<QPushButton*>("lblClient");
        QCOMPARE(qobject_cast<QLabel*>(form->labelForField(client))->text(), QString("Client"));
    }

    // Each row opens a detail named for its kind, its server text shown as text.
    void eachRowOpensADetailOfItsKind() {
        View* view = openFromAnnaBergsRecord();
        QVERIFY(view);
        const QHash<QString, QString> titles{{"patient", "Appointment Detail"},
                                             {"followup", "Follow Up Detail"},
                                             {"task", "Task Detail"}};
        QSet<QString> seen;
        for (const QVariant& row : view->scheduleList()->toList()) {
            const QString source = Record::from(row)["Source"].toString();
            seen << source;
            auto* detail = app->navigator()->pushView<UpcomingDetailView>(row);
            QCoreApplication::processEvents();
            QCOMPARE(detail->title(), titles.value(source));
            const QStringList raw = tourtext::rawMarkup(detail);
            QVERIFY2(raw.isEmpty(), qPrintable(raw.join("; ")));
            app->navigator()->popView();
            QCoreApplication::processEvents();
        }
        // Three kinds seen for three titles, so no kind escaped the loop by being absent from the
        // list.
        QCOMPARE(seen.size(), titles.size());
    }

    void clientLinks() {
        auto* view = openList();
        QTRY_VERIFY(view->list()->rendererAt(0));
        auto* arrow = view->list()->rendererAt(0)->findChild<QLabel*>("imgArrow");
        QVERIFY(arrow && arrow->isVisible());
        QVERIFY(!arrow->pixmap().isNull() && arrow->text().isEmpty()); // a picture, not ">"
        // The event is raised on the list itself, so what is tested is how the list answers it,
        // not the tap on a row. With a clientId in the event the record opens at once, and the
        // checks below need no wait.
        toolkit::Events::bubble(
            view->list(), "clientClick",
            QVariantMap{{"clientId", 101}, {"hospitalId", 54}, {"type", "followup"}});
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.last().name, QString("ClientRecord"));
        QCOMPARE(Record::from(opened.last().data)["clientId"].toInt(), 101);
        // Closes the opened record so the second link starts from the list again.
        app->navigator()->popView();

        // This event has only a petId. The client has to be looked up through GetPetById first, so
        // the record opens after the reply, and the clientId checked at the end can only come from
        // that reply.
        toolkit::Events::bubble(
            view->list(), "clientClick",
            QVariantMap{{"petId", 201}, {"hospitalId", 54}, {"type", "patient"}});
        QVERIFY(app->waitForCalls("GetPetById"));
        QCOMPARE(app->calls("GetPetById").last().arguments, (QVariantList{54, "jdoe", 201}));
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.last().name, QString("ClientRecord"));
        QVERIFY(Record::from(opened.last().data)["clientId"].toInt() > 0);
    }

    void failedRangeSaysSoAndLeavesLoading() {
        // Must come before openList, because the list asks for its tasks as soon as it opens. The
        // replacement lasts as long as this app, so nothing has to be restored afterwards.
        app->gateway().addOperation(
            ServicesModule::sourceOf("TaskService"), "GetGlobalTask", [](const GatewayCall&) {
                return QVariant::fromValue(Fault::make("Down", "Tasks are offline"));
            });
        auto* view = openList();
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(Alert::alert->text().contains("Tasks are offline"));
        QVERIFY(view->currentState() != "loading");
    }

    // The shown column is read in two ways: in state "text" it is the plain text of the row,
    // otherwise the client's name.
    void rowForms_data() {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("description");
        const QDateTime start(QDate(2026, 12, 30), QTime(14, 5));
        // A block-off shows as text despite its AnimalId of 3. The empty room adds nothing after
        // the time, 14:05 written as 2:05 PM, and the note follows on its own line.
        QTest::newRow("block off")
            << QVariantMap{{"Source", "patient"}, {"IsBlockOff", true}, {"AnimalId", 3},
                           {"StartDate", start},  {"RoomAlias", ""},    {"Note", "x"}}
            << "text"
            << "Appointment"
            << "Block Off"
            << "12/30/2026 2:05 PM\nx";
        // AnimalId 0 selects the text form. Both names are trimmed before they are joined, so "
        // Ann " and " Rex" give "Ann - Rex".
        QTest::newRow("no patient")
            << QVariantMap{{"Source", "patient"},       {"AnimalId", 0},
                           {"ClientFullname", " Ann "}, {"AnimalName", " Rex"},
                           {"StartDate", start},        {"RoomAlias", "R1"},
                           {"IsPastAppointment", true}}
            << "text"
            << "Appointment - Past Appointment"
            << "Ann - Rex"
            << "12/30/2026 2:05 PM - R1"; // no note: no empty line below
        QTest::newRow("blank room")
            << QVariantMap{{"Source", "patient"}, {"AnimalId", 3},      {"ClientFullname", "Ann"},
                           {"AnimalName", "Rex"}, {"StartDate", start}, {"RoomAlias", " "},
                           {"Note", "Recheck"}}
            << "default"
            << "Appointment"
            << "Ann"
            << "12/30/2026 2:05 PM\nRecheck"; // no dash before a room that is not there
        QTest::newRow("two named users")
            << QVariantMap{{"Source", "task"},
                           {"Status", "Open"},
                           {"AssignedUsers",
                            QVariantList{record({{"Name", "A"}}), record({{"Name", "B"}})}},
                           {"StringAssign", "A, B"},
                           {"Task", "Call"}}
            << "text"
            << "Task - Open"
            << "A, B"
            << "Call";
        // There is an assigned user but no name to show, so the row falls back to "Personal"
        // instead of an empty line.
        QTest::newRow("unnamed user") << QVariantMap{{"Source", "task"},
                                                     {"Status", "Open"},
                                                     {"AssignedUsers", QVariantList{record({})}},
                                                     {"StringAssign", ""},
                                                     {"Task", "Call"}}
                                      << "text"
                                      << "Task - Open"
                                      << "Personal"
                                      << "Call";
        // Client, due date and doctor are taken from the first item of Follows; "Other" in the
        // second must not appear. The client's name is trimmed here too.
        QTest::newRow("follow-up first item")
            << QVariantMap{{"Source", "followup"},
                           {"Status", "Pending"},
                           {"Follows", QVariantList{record({{"ClientName", " Ann "},
                                                            {"AnimalName", "Rex"},
                                                            {"FollowDue", "12/31/2026"},
                                                            {"FollowDoctor", "Dr. Hale"}}),
                                                    record({{"ClientName", "Other"}})}}}
            << "default"
            << "Follow Up - Pending"
            << "Ann"
            << "12/31/2026 - Dr. Hale";
    }
    void rowForms() {
        QFETCH(QVariantMap, row);
        QFETCH(QString, state);
        QFETCH(QString, type);
        QFETCH(QString, shown);
        QFETCH(QString, description);
        UpcomingAppointmentRendererComponent component;
        // Whatever the second setData failed to overwrite would still show this task's text and
        // break the comparisons below.
        component.setData(record({{"Source", "task"}, {"Task", "before"}})); // reused rows
        component.setData(record(row));
        QCOMPARE(component.currentState(), state);
        QCOMPARE(component.typeText(), type);
        QCOMPARE(state == "text" ? component.plainText() : component.clientName(), shown);
        QCOMPARE(component.descriptionText(), description);
    }
};

// Supplies main with the application object the widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestUpcomingAppointments)
#include "tst_UpcomingAppointments.moc"
