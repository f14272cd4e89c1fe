// CTest cases: converters filters stays facilities rows dayView pendingDay hospitalSwitch boarding
// filterScreen savedChoices detail dayEntriesLeadTheMenu failedLists
// headerAndRowsAgreeWhileADayLoads theChosenDayStaysAcrossAHospitalSwitch
#include "../FrameTestApp.h"
#include "../TourTextChecks.h"
#include "../record/GalleryTestApp.h"
#include "StandinPaths.h"
#include "TemporaryStoreFolder.h"
#include "helper/ShownDate.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/ConfigurationModel.h"
#include "model/ModelLocator.h"
#include "model/ScheduleConfigurationModel.h"
#include "platform/amf/Record.h"
#include "strandkit/utils/SimpleConfigration.h"
#include "toolkit/ListView.h"
#include "view/schedule/FilterRenderer.h"
#include "view/schedule/ScheduleDetail.h"
#include "view/schedule/ScheduleFilter.h"
#include "view/schedule/ScheduleRendererComponent.h"
#include "view/schedule/ScheduleView.h"
#include "vo/schedule/ScheduleFilterEntityVO.h"

#include <QCheckBox>
#include <QTabBar>

namespace {
// Puts the fields into a Record held in a QVariant, the form in which the tests hand rows to the
// converters and read them back through Record::from().
QVariant record(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}
// Builds a successful answer around the rows: IsSuccess set, and the row list under Result. Both
// result converters take this shape, so a test can feed them without going through the server.
QVariant envelope(const QVariantList& rows) {
    return record({{"IsSuccess", true}, {"Result", rows}});
}
// A filter entry with nothing but a name and a tick. The filter functions tested here need no more
// than that, so ids and codes stay at their defaults.
QVariant entry(const QString& name, bool selected) {
    ScheduleFilterEntityVO e;
    e.name = name;
    e.selected = selected;
    return QVariant::fromValue(e);
}
// Starts from a complete, ordinary appointment, lays the test's own fields over it and sends the
// result through the patient converter. A test therefore names just the fields it cares about.
// Passing an invalid QVariant keeps the key but empties its value, which is how the "absent" cases
// are made.
QVariant appointment(const QVariantMap& extra) {
    QVariantMap row{{"Date", "12/30/2026"}, {"Time", "09:00 AM"},   {"Duration", 30},
                    {"Client", "Ann"},      {"Animal", "Rex"},      {"AnimalId", 201},
                    {"ClientId", 101},      {"HospitalId", 54},     {"IsBlockOff", false},
                    {"Note", "n"},          {"Doctor", "Dr. Hale"}, {"RoomAlias", "Exam 1"},
                    {"AppointFlag", "0"}};
    // Assigning through the key replaces a field of the base row or adds a new one: Time "12:30
    // PM" overwrites "09:00 AM", while Reason, which the base row lacks, is added.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        row[it.key()] = it.value();
    // value(0) yields an invalid QVariant if the converter returns no row, so the caller's
    // comparison fails instead of the index running past the end.
    return ScheduleView::patientScheduleResultConverter(envelope({record(row)})).value(0);
}
// Reads any field as text, so numeric fields are compared as text too, for instance HospitalId
// against "77".
QString field(const QVariant& row, const char* name) {
    return Record::from(row).value(QString::fromLatin1(name)).toString();
}
// Collects one field from each row in list order. Client is the default because most checks
// recognise a day or a hospital by who is on it.
QStringList names(const toolkit::ArrayCollection* rows, const char* fieldName = "Client") {
    QStringList list;
    for (const QVariant& row : rows->toList())
        list << field(row, fieldName);
    return list;
}

// One record view that was opened: the name it was registered under and the data it was given.
struct Opened {
    QString name;
    QVariant data;
};
QList<Opened> opened;
// Takes the place of a real record view. It shows nothing and just notes that it was opened and
// with what, so a test can check the navigation without loading a record.
class Target : public toolkit::View {
public:
    explicit Target(QString name)
        : m_name(std::move(name)) {}

protected:
    // The data is read here and not in the constructor, because the registry's factory passes only
    // the name when it makes the view.
    void creationComplete() override { opened.append({m_name, data()}); }

private:
    QString m_name;
};
} // namespace

// Tests the schedule at two levels. The table-driven cases call static functions of ScheduleView
// directly, without a screen; the others push views in a GalleryTestApp, act on their widgets, and
// compare both the recorded service calls and the rows shown. Qt Test runs init() and cleanup()
// around each test and each data row, so the store folder, the app and the list of opened views
// start fresh every time. A slot whose name ends in _data supplies the rows for the slot it is
// named after.
class TestSchedule : public QObject {
    Q_OBJECT

    std::unique_ptr<TemporaryStoreFolder> stores;
    // Declared after the store folder, so it is also destroyed before it, the same order cleanup()
    // uses.
    std::unique_ptr<GalleryTestApp> app;

    // Opens the schedule and waits until its first request for a day has been made. The rows may
    // still be on their way when this returns, so callers wait for scheduleList() to fill before
    // they rely on it. It does not suit tests whose doctor or room list fails, since no day is
    // requested then.
    ScheduleView* openSchedule() {
        auto* view = app->navigator()->pushView<ScheduleView>();
        QCoreApplication::processEvents();
        app->waitForCalls("GetAllAppointmentByRange");
        return view;
    }
    // Clicks a button found by object name below the given widget, then lets the resulting events
    // run. By default QVERIFY2 leaves only this helper: a missing button marks the test as failed,
    // but the caller carries on with its next line.
    void click(QWidget* root, const char* name) {
        auto* button = root->findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Opens the filter through the view's own method and returns the screen now on top, or null if
    // that is not a ScheduleFilter. Tests that must not reach the filter call view->openFilter()
    // themselves and check the active view.
    ScheduleFilter* openFilter(ScheduleView* view) {
        view->openFilter();
        QCoreApplication::processEvents();
        return qobject_cast<ScheduleFilter*>(app->navigator()->activeView());
    }
    // Collects the check boxes of the filter tab now showing, top to bottom. The tests call it
    // afresh after every tab change and inside each waiting check, because the list is refilled
    // and an earlier result would describe the old rows.
    QList<QCheckBox*> boxes(ScheduleFilter* filter) {
        auto* list = filter->findChild<toolkit::ListView*>("entries");
        QList<QCheckBox*> found;
        // The walk ends at the first index without a renderer. A missing list gives an empty
        // result, which lets callers poll until the boxes appear.
        for (int i = 0; list && list->rendererAt(i); ++i)
            found << static_cast<FilterRenderer*>(list->rendererAt(i))->checkBox();
        return found;
    }

private slots:
    // The store folder must exist before the app that uses it, so it is made first.
    void init() {
        stores = std::make_unique<TemporaryStoreFolder>();
        app = std::make_unique<GalleryTestApp>();
        QVERIFY(app->fixture->isRunning());
        opened.clear();
        // The chosen day lives in the shared model, not in the view, and a new schedule opens on
        // it. Emptying it makes each test start on today, which dayView() and the tests that count
        // days from today rely on.
        ModelLocator::getInstance()->SCHEDULE()->setchosenDay({});
        // The lambda copies the pointer, not the text. That holds after the loop because both
        // names are string literals, which live as long as the program.
        for (const char* name : {"ClientRecord", "PetInfo"})
            toolkit::ViewRegistry::add(name, [name] { return new Target(name); });
    }
    void cleanup() {
        GalleryTestApp::closeAlerts();
        toolkit::ViewRegistry::remove("ClientRecord");
        toolkit::ViewRegistry::remove("PetInfo");
        app.reset();
        stores.reset();
    }

    // Each row overrides some fields of the base appointment and names one converted field with
    // its expected text. The column names must match the QFETCH names in converters().
    void converters_data() {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one blank doctor") << QVariantMap{{"Doctor", " "}} << "Doctor"
                                          << "No Doctor";
        QTest::newRow("tab doctor") << QVariantMap{{"Doctor", "\t"}} << "Doctor"
                                    << "No Doctor";
        QTest::newRow("empty doctor") << QVariantMap{{"Doctor", ""}} << "Doctor"
                                      << "No Doctor";
        QTest::newRow("absent doctor") << QVariantMap{{"Doctor", QVariant()}} << "Doctor"
                                       << "No Doctor";
        // Only an empty, missing or single whitespace character counts as no doctor. Two blanks
        // are kept as a name, and filters() relies on the same difference.
        QTest::newRow("two blanks stay") << QVariantMap{{"Doctor", "  "}} << "Doctor"
                                         << "  ";
        QTest::newRow("line feed room") << QVariantMap{{"RoomAlias", "\n"}} << "RoomAlias"
                                        << "No Room";
        QTest::newRow("absent note") << QVariantMap{{"Note", QVariant()}} << "AppointNote"
                                     << "No information available";
        // An empty note is a note and stays empty; only a missing one gets the placeholder.
        QTest::newRow("empty note stays") << QVariantMap{{"Note", ""}} << "AppointNote"
                                          << "";
        QTest::newRow("block-off reason")
            << QVariantMap{{"IsBlockOff", true}, {"Reason", "Lunch"}} << "AppointNote"
            << "Lunch";
        // The base row still carries the note "n", yet the placeholder is expected: a block-off
        // takes its text from Reason and does not fall back on Note.
        QTest::newRow("block-off without reason")
            << QVariantMap{{"IsBlockOff", true}} << "AppointNote"
            << "No information available";
        // The start text joins Date and Time as they came, so the leading zero of "09:00 AM"
        // remains. The end text is calculated and written without one.
        QTest::newRow("start text") << QVariantMap{} << "StartTimeString"
                                    << "12/30/2026 09:00 AM";
        // 12:30 PM is 12:30 on the 24-hour clock; 45 minutes later is 13:15, shown as "1:15 PM".
        // Reading 12 PM as midnight would give an AM time here.
        QTest::newRow("end of afternoon")
            << QVariantMap{{"Time", "12:30 PM"}, {"Duration", 45}} << "EndTimeString"
            << "12/30/2026 1:15 PM";
        // A duration of 0 is a real value: 3:05 PM plus nothing is still 3:05 PM, and no default
        // length is put in its place.
        QTest::newRow("duration 0 ends at start")
            << QVariantMap{{"Time", "03:05 PM"}, {"Duration", 0}} << "EndTimeString"
            << "12/30/2026 3:05 PM";
    }
    // Beyond the field under test, each case checks that the row is marked as a patient
    // appointment, which tells it apart from a boarding stay.
    void converters() {
        QFETCH(QVariantMap, row);
        QFETCH(QString, fieldName);
        QFETCH(QString, expected);
        const QVariant converted = appointment(row);
        QCOMPARE(Record::from(converted).value(fieldName).toString(), expected);
        QCOMPARE(Record::from(converted).value("Source").toInt(), ScheduleView::STATE_PATIENT);
        // 12-hour texts keep their PM.
        if (row.value("Time") == "12:30 PM")
            QCOMPARE(Record::from(converted).value("StartDate").toDateTime(),
                     QDateTime(QDate(2026, 12, 30), QTime(12, 30)));
    }

    // Each row gives an appointment, the filter mode, the status flags to switch off, and whether
    // the appointment should be shown on 12/30/2026. The doctor and room entries are the same for
    // all rows and stand in filters().
    void filters_data() {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("flagsOff");
        QTest::addColumn<bool>("shown");
        const QStringList none;
        // The day is tested even in "ghost" mode, where neither doctors nor rooms are looked at.
        QTest::newRow("other day")
            << QVariantMap{{"Date", "12/31/2026"}} << "ghost" << none << false;
        QTest::newRow("late off hides 5")
            << QVariantMap{{"AppointFlag", "5"}} << "ghost" << QStringList{"showLateApt"} << false;
        // Switching off showLateApt affects AppointFlag "5" and leaves "1" alone, so each flag
        // hides its own status and no other.
        QTest::newRow("late off keeps 1")
            << QVariantMap{{"AppointFlag", "1"}} << "ghost" << QStringList{"showLateApt"} << true;
        // With all five status flags off, an appointment with AppointFlag "0" still shows, because
        // none of them governs it.
        QTest::newRow("0 never hidden")
            << QVariantMap{{"AppointFlag", "0"}} << "ghost"
            << QStringList{"showKeptApt", "showCanceledApt", "showNoShowApt", "showRescheduledApt",
                           "showLateApt"}
            << true;
        QTest::newRow("canceled off") << QVariantMap{{"AppointFlag", "2"}} << "room"
                                      << QStringList{"showCanceledApt"} << false;
        // "Dr. Twice" is listed ticked first and unticked later. The row is shown, so the search
        // among doctors stops at the first match.
        QTest::newRow("first doctor decides")
            << QVariantMap{{"Doctor", "Dr. Twice"}} << "doctor" << none << true;
        QTest::newRow("unticked doctor")
            << QVariantMap{{"Doctor", "Dr. Off"}} << "doctor" << none << false;
        // A doctor without an entry is let through. Hiding him would make an appointment vanish
        // with no box to bring it back.
        QTest::newRow("doctor not in list")
            << QVariantMap{{"Doctor", "Dr. Visiting"}} << "doctor" << none << true;
        // The converter turns the single blank into "No Doctor", which is matched with the
        // NO_DOCTOR_PREFERENCE entry at the end of the list. That entry is unticked, so the row is
        // hidden.
        QTest::newRow("no doctor meets the end entry")
            << QVariantMap{{"Doctor", " "}} << "doctor" << none << false;
        // Two blanks survive the converter as a name, match no entry and pass like any unlisted
        // doctor.
        QTest::newRow("two blanks pass")
            << QVariantMap{{"Doctor", "  "}} << "doctor" << none << true;
        // "Dr. Off" is unticked, but room mode looks only at rooms, and "Surgery" has no entry, so
        // the row passes.
        QTest::newRow("doctor test off in room mode")
            << QVariantMap{{"Doctor", "Dr. Off"}, {"RoomAlias", "Surgery"}} << "room" << none
            << true;
        // Rooms work the other way round from doctors: "Exam 1" is ticked first and unticked
        // later, and the later entry wins, so the row is hidden.
        QTest::newRow("last room decides")
            << QVariantMap{{"RoomAlias", "Exam 1"}} << "room" << none << false;
        QTest::newRow("no room meets its entry")
            << QVariantMap{{"RoomAlias", ""}} << "room" << none << false;
        // Both the missing room and "Dr. Off" have unticked entries, yet "ghost" mode consults
        // neither list.
        QTest::newRow("ghost ignores rooms")
            << QVariantMap{{"RoomAlias", ""}, {"Doctor", "Dr. Off"}} << "ghost" << none << true;
    }
    // Calls the filter function with everything it needs as arguments, so no view, saved choice or
    // server answer can influence the outcome.
    void filters() {
        QFETCH(QVariantMap, row);
        QFETCH(QString, mode);
        QFETCH(QStringList, flagsOff);
        QFETCH(bool, shown);
        ScheduleConfigurationModel flags;
        // The flags are set by property name, so the names in the table must be spelled exactly as
        // the model's properties.
        for (const QString& flag : flagsOff)
            flags.setProperty(flag.toLatin1().constData(), false);
        // The repeated name with opposite ticks is deliberate: it shows which of two equal entries
        // decides. The room list below repeats "Exam 1" for the same reason.
        const QVariantList doctors{entry("Dr. Twice", true), entry("Dr. Off", false),
                                   entry("Dr. Twice", false),
                                   entry(ScheduleView::NO_DOCTOR_PREFERENCE, false)};
        const QVariantList rooms{entry("Exam 1", true), entry("Exam 1", false),
                                 entry(ScheduleView::NO_ROOM, false)};
        QCOMPARE(ScheduleView::patientAppointmentFilterFunction(
                     appointment(row), QDate(2026, 12, 30), mode, doctors, rooms, &flags),
                 shown);
    }

    // The expected values fit one rule: a stay is listed on a day if that day's midnight lies
    // between its start and its end. A stay from 03/01 10:00 AM to 03/04 09:00 AM is therefore
    // listed on 03/02, 03/03 and 03/04, but not on 03/01, whose midnight comes before the start.
    void stays_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("listed");
        QTest::newRow("not on its first day")
            << "03/01/2027 10:00 AM"
            << "03/04/2027 09:00 AM" << QDate(2027, 3, 1) << false;
        QTest::newRow("second day") << "03/01/2027 10:00 AM"
                                    << "03/04/2027 09:00 AM" << QDate(2027, 3, 2) << true;
        QTest::newRow("last day") << "03/01/2027 10:00 AM"
                                  << "03/04/2027 09:00 AM" << QDate(2027, 3, 4) << true;
        QTest::newRow("after") << "03/01/2027 10:00 AM"
                               << "03/04/2027 09:00 AM" << QDate(2027, 3, 5) << false;
        // This stay begins exactly at midnight, so its first day counts, and it is listed although
        // it also ends that day.
        QTest::newRow("from midnight") << "03/01/2027 12:00 AM"
                                       << "03/01/2027 06:00 PM" << QDate(2027, 3, 1) << true;
        // 02/01 falls between 01/30 and 02/02 although the month differs from the start's, so the
        // comparison has to use whole dates and not day numbers.
        QTest::newRow("across a month end") << "01/30/2027 02:00 PM"
                                            << "02/02/2027 08:00 AM" << QDate(2027, 2, 1) << true;
    }
    // Converts one stay and asks whether it is listed on the day, with its facility ticked. Unlike
    // a doctor without an entry, who passes the patient filter, a facility without one hides the
    // stay.
    void stays() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QDate, day);
        QFETCH(bool, listed);
        const QVariantList rows = ScheduleView::boardingResultConverter(envelope({record(
            {{"AppointmentId", 1}, {"Date", start}, {"EndDate", end}, {"Facility", "Kennel"}})}));
        QCOMPARE(ScheduleView::boardingFilterFunction(rows.value(0), day, {entry("Kennel", true)}),
                 listed);
        // A facility without an entry, or unticked, hides the stay.
        QVERIFY(
            !ScheduleView::boardingFilterFunction(rows.value(0), day, {entry("Kennel", false)}));
        QVERIFY(!ScheduleView::boardingFilterFunction(rows.value(0), day, {}));
        // Start and end texts are passed through exactly as they came, unlike the calculated end
        // text of a patient appointment.
        QCOMPARE(field(rows.value(0), "StartTimeString"), start);
        QCOMPARE(field(rows.value(0), "EndTimeString"), end);

        // Month ranges.
        QCOMPARE(ScheduleView::monthRange(QDate(2028, 2, 10)),
                 (QPair<QString, QString>{"02/01/2028", "02/29/2028"}));
        // February ends on the 28th in 2027 and on the 29th in the leap year 2028, so the last day
        // has to come from the calendar.
        QCOMPARE(ScheduleView::monthRange(QDate(2027, 2, 10)),
                 (QPair<QString, QString>{"02/01/2027", "02/28/2027"}));
        // The last day of the year still yields December of the same year; neither end slips into
        // January.
        QCOMPARE(ScheduleView::monthRange(QDate(2026, 12, 31)),
                 (QPair<QString, QString>{"12/01/2026", "12/31/2026"}));
        QCOMPARE(ScheduleView::dayText(QDate(2027, 3, 4)), QString("03/04/2027"));
    }

    // The filter entries are built from the facilities in the loaded rows, then matched with the
    // entries held before. Three rows with two different names give two entries, sorted by name,
    // so "Cats" comes first though it arrived second. "Kennel A" keeps its earlier untick, "Cats"
    // is new and starts ticked, and "Gone" is dropped because no row names it.
    void facilities() {
        const QVariantList rows{record({{"Facility", "Kennel A"}}), record({{"Facility", "Cats"}}),
                                record({{"Facility", "Kennel A"}})};
        const QVariantList held{entry("Kennel A", false), entry("Gone", false)};
        const QVariantList entries = ScheduleView::facilityEntries(rows, held);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].value<ScheduleFilterEntityVO>().name, QString("Cats"));
        QVERIFY(entries[0].value<ScheduleFilterEntityVO>().selected);
        QCOMPARE(entries[1].value<ScheduleFilterEntityVO>().name, QString("Kennel A"));
        QVERIFY(!entries[1].value<ScheduleFilterEntityVO>().selected);
    }

    // Feeds one renderer a series of rows, as a list does when it reuses its rows. Each setData()
    // must therefore also clear what the row before it left behind.
    void rows() {
        ScheduleRendererComponent row;
        row.setData(appointment({{"AppointFlag", "2"}, {"Client", "  Ann Lee "}}));
        // The status is a word beside the names.
        QCOMPARE(row.clientName(), QString("Ann Lee"));
        QCOMPARE(row.status(), QString("Canceled"));
        QCOMPARE(row.findChild<QLabel*>("lblStatus")->text(), QString("Canceled"));
        QCOMPARE(row.currentState(), QString("default"));
        QCOMPARE(row.description(), QString("Exam 1 at 9:00 AM"));
        // The row before was canceled. With AppointFlag "0" the status must become empty and its
        // label hidden, or "Canceled" would stand beside the wrong client.
        row.setData(appointment({{"AppointFlag", "0"}, {"Client", " Ann "}, {"RoomAlias", ""}}));
        QCOMPARE(row.clientName(), QString("Ann"));
        QCOMPARE(row.status(), QString());
        QVERIFY(row.findChild<QLabel*>("lblStatus")->isHidden());
        // Without a room the wording changes as a whole; the placeholder is not put in front of
        // the time.
        QCOMPARE(row.description(), QString("9:00 AM, no room"));
        // An AnimalId of 0 means there is no animal record to open, so the row takes the "unknown"
        // state.
        row.setData(appointment({{"AnimalId", 0}}));
        QCOMPARE(row.currentState(), QString("unknown"));
        // Block-off is decided before the animal: with AnimalId 0 the state is still "blockoff"
        // and not "unknown".
        row.setData(appointment({{"IsBlockOff", true}, {"AnimalId", 0}}));
        QCOMPARE(row.currentState(), QString("blockoff"));
        row.setData(appointment({{"IsBlockOff", true}}));
        QCOMPARE(row.currentState(), QString("blockoff"));
        // The dates are plain letters on purpose. They cannot be read as times, so the description
        // can only be right if the texts are carried through as they are.
        const QVariantList stays =
            ScheduleView::boardingResultConverter(envelope({record({{"AppointmentId", 1},
                                                                    {"Date", "a"},
                                                                    {"EndDate", "b"},
                                                                    {"Facility", "Kennel"},
                                                                    {"Client", " Tom "},
                                                                    {"Animal", "Bella"}}),
                                                            record({{"AppointmentId", 2},
                                                                    {"Date", "a"},
                                                                    {"EndDate", "b"},
                                                                    {"Facility", "Ward"},
                                                                    {"FacilityAlias", ""},
                                                                    {"Client", "Tom"},
                                                                    {"Animal", "Bella"}})}));
        row.setData(stays[0]);
        QCOMPARE(row.clientName(), QString("Tom"));
        QCOMPARE(row.description(), QString("Kennel: a - b"));
        // The name on the row is trimmed, but the note is built from the raw name: " Tom ", then a
        // blank, then "[Bella]", which leaves two blanks in the middle.
        QCOMPARE(field(stays[0], "AppointNote"), QString(" Tom  [Bella]"));
        row.setData(stays[1]);
        // The second stay has a FacilityAlias that is present but empty. It still takes precedence
        // over "Ward", so nothing stands before the colon; the first stay has no alias and shows
        // its Facility.
        QCOMPARE(row.description(), QString(": a - b"));
    }

    // Follows a normal session: the first load, one day forward, one day back, then a client
    // record and an appointment detail. The call counts matter as much as the rows, since a day
    // already loaded must not be requested again.
    void dayView() {
        auto* view = openSchedule();
        QCOMPARE(app->calls("GetAllDoctor").last().arguments, QVariantList{54});
        QCOMPARE(app->calls("GetAllRoom").last().arguments, QVariantList{54});
        // A single day is requested as a range whose two ends are the same date.
        const QString today = ScheduleView::dayText(ScreenClock::today());
        QCOMPARE(app->calls("GetAllAppointmentByRange").last().arguments,
                 (QVariantList{54, today, today}));
        QCOMPARE(view->doctors().size(), 4);
        QCOMPARE(view->doctors().last().value<ScheduleFilterEntityVO>().name,
                 ScheduleView::NO_DOCTOR_PREFERENCE);
        QCOMPARE(view->doctors()[1].value<ScheduleFilterEntityVO>().idDoctor, 2);
        QCOMPARE(view->rooms()[0].value<ScheduleFilterEntityVO>().roomCode, QString("R1"));
        QCOMPARE(view->rooms().last().value<ScheduleFilterEntityVO>().name, ScheduleView::NO_ROOM);
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        // Starts out invalid so that the first row has nothing to be compared with. Equal start
        // times are allowed; only a step back in time fails.
        QDateTime previous;
        for (const QVariant& row : view->scheduleList()->toList()) {
            const QDateTime start = Record::from(row).value("StartDate").toDateTime();
            QCOMPARE(start.date(), ScreenClock::today());
            QVERIFY(!previous.isValid() || previous <= start);
            previous = start;
        }
        app->screenshot("schedule_patients");

        click(view, "btnNext");
        QVERIFY(app->waitForCalls("GetAllAppointmentByRange", 2));
        const QString tomorrow = ScheduleView::dayText(ScreenClock::today().addDays(1));
        QCOMPARE(app->calls("GetAllAppointmentByRange").last().arguments,
                 (QVariantList{54, tomorrow, tomorrow}));
        QTRY_VERIFY(names(view->scheduleList()).contains("Walk-in caller"));
        click(view, "btnPrev");
        // Nothing signals that a call was not made, so the test allows 100 ms for one to turn up
        // before it checks that the count is still 2.
        QTest::qWait(100);
        QCOMPARE(app->calls("GetAllAppointmentByRange").size(), 2);
        QCOMPARE(view->currentDate().date(), ScreenClock::today());
        // Rows that showed another day's appointments are laid out for this day's.
        const QStringList paged = tourtext::textFaultsAtSizes(app->frame.get());
        QVERIFY2(paged.isEmpty(), qPrintable(paged.join(QLatin1Char('\n'))));

        // A row opens its detail; its names open the records.
        auto* list = view->findChild<toolkit::ListView*>("list");
        // The rows may be filled before the list has laid out its renderers, so the first renderer
        // has to be waited for separately.
        QTRY_VERIFY(list->rendererAt(0));
        click(list->rendererAt(0), "txtClient");
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].name, QString("ClientRecord"));
        QCOMPARE(Record::from(opened[0].data).value("clientId").toInt(), 101);
        app->navigator()->popView();
        QCoreApplication::processEvents();
        // The point near the corner lies away from the name buttons, so the click reaches the row
        // itself and opens the detail instead of a record.
        QTest::mouseClick(list->rendererAt(0), Qt::LeftButton, {}, QPoint(4, 4));
        QCoreApplication::processEvents();
        QVERIFY(qobject_cast<ScheduleDetail*>(app->navigator()->activeView()));
        app->navigator()->popView();
        QCoreApplication::processEvents();
        // Coming back from the record and from the detail must load nothing: the lists were
        // requested once, and the days twice in all.
        QCOMPARE(app->calls("GetAllDoctor").size(), 1);
        QCOMPARE(app->calls("GetAllAppointmentByRange").size(), 2);
    }

    // Goes forward, back and forward again while the answer for tomorrow is still held up. The
    // second visit must join the request already under way; a second request would append the same
    // rows twice.
    void pendingDay() {
        auto* view = openSchedule();
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        app->fixture->server().injectFault(StandinPaths::Practice + "/gateway.aspx",
                                           StandinFault::delay(400, 2));
        click(view, "btnNext");
        click(view, "btnPrev");
        click(view, "btnNext");
        QVERIFY(app->waitForCalls("GetAllAppointmentByRange", 2));
        // Outlasts the 400 ms delay, so that a late or repeated answer would have arrived before
        // the counting.
        QTest::qWait(600);
        QCOMPARE(app->calls("GetAllAppointmentByRange").size(), 2);
        QStringList shown = names(view->scheduleList());
        QCOMPARE(shown.count("Walk-in caller"), 1);
        // Counts in the rows the view holds as well as in those it shows, so a duplicate is found
        // even if the displayed list leaves it out.
        int held = 0;
        for (const QVariant& row : view->patientScheduleList())
            held += field(row, "Client") == "Walk-in caller";
        QCOMPARE(held, 1);
    }

    // The schedule lies beneath another view when the hospital changes, so it must follow the
    // shared model even while it is not on top.
    void hospitalSwitch() {
        auto* view = openSchedule();
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        app->navigator()->pushView<toolkit::View>(); // a record above
        QCoreApplication::processEvents();
        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        // The order matters: doctors and rooms belong to a hospital, so they are loaded again
        // first, and the day is then requested with the new key.
        QVERIFY(app->waitForCalls("GetAllDoctor", 2));
        QCOMPARE(app->calls("GetAllDoctor").last().arguments, QVariantList{77});
        QVERIFY(app->waitForCalls("GetAllAppointmentByRange", 2));
        QCOMPARE(app->calls("GetAllAppointmentByRange").last().arguments.value(0).toInt(), 77);
        QTRY_COMPARE(names(view->scheduleList()), QStringList{"Nora West"});
        QCOMPARE(view->doctors().first().value<ScheduleFilterEntityVO>().name,
                 QString("Dr. Wexler"));
        // Looks at everything held, not just at what is shown. A leftover row from hospital 54
        // could otherwise appear again later.
        for (const QVariant& row : view->patientScheduleList())
            QCOMPARE(field(row, "HospitalId"), QString("77"));
    }

    // The header names the day whose rows are on screen: while the next day loads, and
    // when its load fails, no row of the day before stays under it.
    void headerAndRowsAgreeWhileADayLoads_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("slow answer") << false;
        QTest::newRow("failed answer") << true;
    }
    void headerAndRowsAgreeWhileADayLoads() {
        QFETCH(bool, fails);
        auto* view = openSchedule();
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        auto* header = view->findChild<QPushButton*>("lblDate");
        const QDate tomorrow = ScreenClock::today().addDays(1);
        // True when every listed row starts on the given day. An empty list passes as well, which
        // is right while a day is loading.
        const auto rowsOnlyOf = [view](const QDate& day) {
            for (const QVariant& row : view->scheduleList()->toList())
                if (Record::from(row).value("StartDate").toDateTime().date() != day)
                    return false;
            return true;
        };
        // Injected only after the first day has arrived, so that it strikes the request for
        // tomorrow.
        app->fixture->server().injectFault(StandinPaths::Practice + "/gateway.aspx",
                                           fails ? StandinFault::httpStatus(500, 1)
                                                 : StandinFault::delay(600, 1));
        click(view, "btnNext");
        // Checked straight after the click without waiting: the header changes and the old rows go
        // before any answer has come.
        QCOMPARE(header->text(), ShownDate::weekdayAndDay(tomorrow));
        QVERIFY2(rowsOnlyOf(tomorrow), qPrintable(names(view->scheduleList()).join(", ")));
        QVERIFY(view->findChild<QLabel*>("loadingStrip")->isVisible());
        // Until the answer is in, nobody knows whether the day is empty, so the loading strip
        // shows and the "no data" label does not.
        QVERIFY(!view->findChild<QLabel*>("noData")->isVisible());
        if (fails) {
            QVERIFY(GalleryTestApp::waitForAlert());
            QTRY_VERIFY(view->findChild<QPushButton*>("btnRetry")->isVisible());
            // A failed load does not send the view back to the day before. The header stays on
            // tomorrow, the list stays empty, and Retry asks for that same day.
            QCOMPARE(header->text(), ShownDate::weekdayAndDay(tomorrow));
            QVERIFY(rowsOnlyOf(tomorrow));
            QVERIFY(view->scheduleList()->isEmpty());
            GalleryTestApp::closeAlerts();
            click(view, "btnRetry");
        }
        QTRY_VERIFY(names(view->scheduleList()).contains("Walk-in caller"));
        QCOMPARE(header->text(), ShownDate::weekdayAndDay(tomorrow));
        QVERIFY(rowsOnlyOf(tomorrow));
        QVERIFY(!view->findChild<QLabel*>("loadingStrip")->isVisible());
    }

    // A switch, whether the schedule follows it in place or is made anew at the new
    // hospital, opens the day the member chose.
    void theChosenDayStaysAcrossAHospitalSwitch() {
        auto* view = openSchedule();
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        click(view, "btnNext");
        const QString tomorrow = ScheduleView::dayText(ScreenClock::today().addDays(1));
        QVERIFY(app->waitForCalls("GetAllAppointmentByRange", 2));
        // The open schedule follows the new key by itself, and its third request names hospital 77
        // but still tomorrow's date.
        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        QVERIFY(app->waitForCalls("GetAllAppointmentByRange", 3));
        QCOMPARE(app->calls("GetAllAppointmentByRange").last().arguments,
                 (QVariantList{77, tomorrow, tomorrow}));
        QCOMPARE(view->findChild<QPushButton*>("lblDate")->text(),
                 ShownDate::weekdayAndDay(ScreenClock::today().addDays(1)));

        app->navigator()->popView();
        QCoreApplication::processEvents();
        // This is a new view with no state of its own, so tomorrow can only come from the chosen
        // day in the model. The fourth request confirms that it does not load today first.
        auto* again = app->navigator()->pushView<ScheduleView>();
        QVERIFY(app->waitForCalls("GetAllAppointmentByRange", 4));
        QCOMPARE(app->calls("GetAllAppointmentByRange").last().arguments,
                 (QVariantList{77, tomorrow, tomorrow}));
        QCOMPARE(again->currentDate().date(), ScreenClock::today().addDays(1));
    }

    // Changes the hospital while the first doctor and room lists are still out. The late lists for
    // hospital 54 must be dropped; if they were accepted, they would bring in the wrong doctors or
    // start a day request for the old hospital.
    void switchWhileListsOut() {
        app->fixture->server().injectFault(StandinPaths::Practice + "/gateway.aspx",
                                           StandinFault::delay(400, 2));
        auto* view = app->navigator()->pushView<ScheduleView>();
        QCoreApplication::processEvents();
        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        QVERIFY(app->waitForCalls("GetAllAppointmentByRange"));
        // Waits past the 400 ms delay so that the outdated answers have come in before the results
        // are checked.
        QTest::qWait(600);
        // Only the new hospital's lists and day count.
        QCOMPARE(app->calls("GetAllAppointmentByRange").size(), 1);
        QCOMPARE(app->calls("GetAllAppointmentByRange").last().arguments.value(0).toInt(), 77);
        QCOMPARE(view->doctors().size(), 2);
        QCOMPARE(view->doctors().first().value<ScheduleFilterEntityVO>().name,
                 QString("Dr. Wexler"));
        QTRY_COMPARE(names(view->scheduleList()), QStringList{"Nora West"});
    }

    // Switches to boarding, which loads by month and not by day, and then follows one facility
    // choice through the filter and a change of day.
    void boarding() {
        auto* view = openSchedule();
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        click(view, "btnBoarding");
        QVERIFY(app->waitForCalls("GetAllBoardingAppointmentByRange"));
        // The request covers the first to the last day of the current month, because a stay listed
        // today may have begun on an earlier day.
        const auto range = ScheduleView::monthRange(ScreenClock::today());
        QCOMPARE(app->calls("GetAllBoardingAppointmentByRange").last().arguments,
                 (QVariantList{54, range.first, range.second}));
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        // One row per stay, the duplicate id once.
        QSet<QString> ids;
        // The id is first checked as unseen and then inserted within the same expression; the
        // comma operator discards the insert's result and supplies the true that QVERIFY needs.
        // Ending with three ids shows that the repeated one was merged.
        for (const QVariant& row : view->boardingScheduleList())
            QVERIFY(!ids.contains(field(row, "AppointmentId")) &&
                    (ids.insert(field(row, "AppointmentId")), true));
        QCOMPARE(ids.size(), 3);
        app->screenshot("schedule_boarding");
        const QStringList stays = tourtext::textFaultsAtSizes(app->frame.get());
        QVERIFY2(stays.isEmpty(), qPrintable(stays.join(QLatin1Char('\n'))));

        // Untick a facility on the filter; it stays unticked across the next day's load.
        auto* filter = openFilter(view);
        QVERIFY(filter);
        QTRY_VERIFY(!boxes(filter).isEmpty());
        QCOMPARE(boxes(filter).size(), 2);
        QCOMPARE(boxes(filter)[0]->text(), QString("Cat ward"));
        app->screenshot("schedule_filter_boarding");
        boxes(filter)[0]->setChecked(false);
        click(filter, "btnConfirm");
        QTRY_VERIFY(!names(view->scheduleList(), "Facility").contains("Cat ward"));
        // The next load builds the facility entries again from its rows, so the untick survives
        // only because the earlier entries are carried into the new ones.
        click(view, "btnNext");
        QVERIFY(app->waitForCalls("GetAllBoardingAppointmentByRange", 2));
        QCOMPARE(view->boardingFilter().size(), 2);
        QVERIFY(!view->boardingFilter()[0].value<ScheduleFilterEntityVO>().selected);
        QVERIFY(view->boardingFilter()[1].value<ScheduleFilterEntityVO>().selected);
        // Facility choices are never stored.
        QVERIFY(ScheduleView::savedChoices()->selectedDoctors().isEmpty());
        QVERIFY(ScheduleView::savedChoices()->selectedRooms().isEmpty());
    }

    // Visits the filter screen four times: canceled, confirmed on the room tab, confirmed on the
    // status tab, and left with the back key. Each visit starts from what the one before left in
    // the view, so the order of the steps matters.
    void filterScreen() {
        auto* view = openSchedule();
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        // Cancel hands back the lists untouched, "noRefresh".
        auto* filter = openFilter(view);
        QTRY_COMPARE(boxes(filter).size(), 4);
        app->screenshot("schedule_filter_doctors");
        boxes(filter)[0]->setChecked(false);
        click(filter, "btnCancel");
        QCOMPARE(Record::from(view->returnedObject()).value("reqRefresh").toString(),
                 QString("noRefresh"));
        // The box was unticked on screen, but the view's own entry is still ticked, so the filter
        // works on a copy until it is confirmed.
        QVERIFY(view->doctors()[0].value<ScheduleFilterEntityVO>().selected);

        // Unticking a doctor, then confirming the room tab returns only the rooms.
        filter = openFilter(view);
        QTRY_COMPARE(boxes(filter).size(), 4);
        boxes(filter)[0]->setChecked(false);
        // A tab has no widget of its own to click, so the click goes to the bar at the middle of
        // the tab's rectangle.
        QTest::mouseClick(filter->findChild<QTabBar*>("tabs"), Qt::LeftButton, {},
                          filter->findChild<QTabBar*>("tabs")->tabRect(1).center());
        QTRY_COMPARE(boxes(filter).size(), 4);
        app->screenshot("schedule_filter_rooms");
        boxes(filter)[3]->setChecked(false); // "No Room"
        click(filter, "btnConfirm");
        // The result names the tab that was confirmed, and that becomes the filter mode of the
        // schedule.
        const Record returned = Record::from(view->returnedObject());
        QCOMPARE(returned.value("reqRefresh").toString(), QString("Refresh"));
        QCOMPARE(returned.value("filterType").toString(), QString("room"));
        QCOMPARE(view->schedulefilter(), QString("room"));
        // The doctor unticked on the first tab is still ticked in the view, since only the tab
        // showing at confirmation counts. For the same reason no doctor choice was saved.
        QVERIFY(view->doctors()[0].value<ScheduleFilterEntityVO>().selected);
        QVERIFY(!view->rooms()[3].value<ScheduleFilterEntityVO>().selected);
        QCOMPARE(ScheduleView::savedChoices()->selectedRooms().value("No Room"), QVariant(false));
        QVERIFY(ScheduleView::savedChoices()->selectedDoctors().isEmpty());
        for (const QVariant& row : view->scheduleList()->toList())
            QVERIFY(field(row, "RoomAlias") != "No Room");

        // The status tab: flags stored, neither doctors nor rooms apply.
        filter = openFilter(view);
        QTRY_COMPARE(boxes(filter).size(), 4);
        QTest::mouseClick(filter->findChild<QTabBar*>("tabs"), Qt::LeftButton, {},
                          filter->findChild<QTabBar*>("tabs")->tabRect(2).center());
        // The number of boxes alone would not show that the tab has changed, so the test waits for
        // the text of the first status box.
        QTRY_COMPARE(boxes(filter)[0]->text(), QString("Show kept appointments"));
        app->screenshot("schedule_filter_status");
        // The fifth box is the one behind showLateApt, which hides appointments with AppointFlag
        // "5".
        boxes(filter)[4]->setChecked(false);
        click(filter, "btnConfirm");
        QCOMPARE(view->schedulefilter(), QString("ghost"));
        QVERIFY(!ScheduleView::savedChoices()->showLateApt());
        QVERIFY(ScheduleView::savedChoices()->showKeptApt());
        const QStringList shown = names(view->scheduleList(), "AppointFlag");
        QVERIFY(!shown.contains("5"));
        // "No Room" is still unticked from the visit before, but in "ghost" mode rooms are not
        // consulted, so those appointments are back.
        QVERIFY(names(view->scheduleList(), "RoomAlias").contains("No Room"));

        // The back key is cancel.
        filter = openFilter(view);
        QTRY_VERIFY(!boxes(filter).isEmpty());
        app->navigator()->backKey();
        QCoreApplication::processEvents();
        QCOMPARE(Record::from(view->returnedObject()).value("reqRefresh").toString(),
                 QString("noRefresh"));
        // Leaving without confirming also keeps the filter mode that was set before.
        QCOMPARE(view->schedulefilter(), QString("ghost"));
    }

    // Saves doctor choices through the filter screen, then restarts the app on the same store
    // folder and checks what comes back.
    void savedChoices() {
        auto* view = openSchedule();
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        auto* filter = openFilter(view);
        QTRY_COMPARE(boxes(filter).size(), 4);
        boxes(filter)[1]->setChecked(false); // Dr. Ortiz
        boxes(filter)[3]->setChecked(false); // No Doctor Preference
        click(filter, "btnConfirm");
        QVERIFY(!names(view->scheduleList(), "Doctor").contains("Dr. Ortiz"));
        const QVariantMap saved = ScheduleView::savedChoices()->selectedDoctors();
        // All four entries are saved, ticked ones included, so the store holds the full state and
        // not just a list of exclusions.
        QCOMPARE(saved.size(), 4);
        QCOMPARE(saved.value("Dr. Ortiz"), QVariant(false));
        QCOMPARE(saved.value("Dr. Hale"), QVariant(true));
        QCOMPARE(saved.value("No Doctor Preference"), QVariant(false));

        // A restart: the choices come back from the store, the end entry ticked again.
        app.reset();
        app = std::make_unique<GalleryTestApp>();
        // Reads the stored values into the shared configuration. This must happen before the
        // schedule opens, which takes its doctor ticks from there.
        strandkit::SimpleConfigration::loadConfiguration(
            ModelLocator::getInstance()->CONFIGURATION());
        QVERIFY(ScheduleView::savedChoices());
        QCOMPARE(ScheduleView::savedChoices()->selectedDoctors().value("Dr. Ortiz"),
                 QVariant(false));
        view = openSchedule();
        QTRY_COMPARE(view->doctors().size(), 4);
        QVERIFY(!view->doctors()[1].value<ScheduleFilterEntityVO>().selected);
        // Saved as unticked, yet ticked again after the restart: the saved choice is applied to
        // real doctors but not to the end entry.
        QVERIFY(view->doctors()[3].value<ScheduleFilterEntityVO>().selected);
    }

    // Shows the detail for a patient appointment and then for a boarding stay, which use the same
    // view but differ in title, fields and note.
    void detail() {
        // Back needs a view to return to, and it is on that view that the returned value is read
        // afterwards.
        app->navigator()->pushView<toolkit::View>(); // the list below
        auto* detail = app->navigator()->pushView<ScheduleDetail>(appointment(
            {{"AnimalId", 0}, {"Animal", "Unknown"}, {"Doctor", " "}, {"Note", QVariant()}}));
        QCoreApplication::processEvents();
        QCOMPARE(detail->title(), QString("Appointment Detail"));
        QCOMPARE(detail->valueText("lblDoctor"), QString("No Doctor"));
        QCOMPARE(detail->valueText("lblNote"), QString("No information available"));
        // The base row starts at 09:00 AM and lasts 30 minutes, which gives 9:30 AM.
        QCOMPARE(detail->valueText("lblEnd"), QString("12/30/2026 9:30 AM"));
        app->screenshot("schedule_detail_patient");
        click(detail, "btnAnimal");
        // With AnimalId 0 there is no record behind the animal's name, so the click must open
        // nothing. The client beside it still opens.
        QVERIFY(opened.isEmpty());
        click(detail, "btnClient");
        QCOMPARE(opened.size(), 1);
        app->navigator()->popView();
        QCoreApplication::processEvents();
        click(detail, "btnBack");
        // The detail returns the bare text "noRefresh", whereas the filter returns a record with
        // that text under reqRefresh.
        QCOMPARE(app->navigator()->activeView()->returnedObject().toString(), QString("noRefresh"));

        const QVariantList stays = ScheduleView::boardingResultConverter(
            envelope({record({{"AppointmentId", 1},
                              {"Date", "03/01/2027 10:00 AM"},
                              {"EndDate", "03/04/2027 09:00 AM"},
                              {"Facility", "Kennel A"},
                              {"Client", "Tom"},
                              {"Animal", "Bella"},
                              {"ClientId", 102},
                              {"AnimalId", 203},
                              {"HospitalId", 54}})}));
        detail = app->navigator()->pushView<ScheduleDetail>(stays[0]);
        QCoreApplication::processEvents();
        QCOMPARE(detail->title(), QString("Boarding Detail"));
        QCOMPARE(detail->valueText("lblFacility"), QString("Kennel A"));
        QCOMPARE(detail->valueText("lblNote"), QString("Tom [Bella]"));
        app->screenshot("schedule_detail_boarding");
        click(detail, "btnAnimal");
        QCOMPARE(opened.size(), 2);
        // The stay's AnimalId reaches the record view under the name petId.
        QCOMPARE(Record::from(opened[1].data).value("petId").toInt(), 203);
    }

    // The bar's one menu button opens the one menu, led by the day's entries; it lists no
    // "Menu" of its own.
    void dayEntriesLeadTheMenu() {
        auto* view = openSchedule();
        QTRY_VERIFY(view->scheduleList()->length() > 0);
        QCOMPARE(view->actionContent(), QList<QWidget*>{view->menuButton()});
        QStringList items;
        for (QAction* item : view->viewMenuItems())
            items << item->text();
        // Only the first two places are fixed; other entries may follow without breaking the test.
        QCOMPARE(items.mid(0, 2), QStringList({"Go to Date", "Filter"}));
        QVERIFY(!items.contains("Menu"));
        QTest::mouseClick(view->menuButton(), Qt::LeftButton);
        QVERIFY(app->navigator()->isViewMenuOpen());
        app->screenshot("schedule_menu");
        // Closed again first, so that the Filter entry is then chosen from a menu opened for that
        // purpose.
        app->navigator()->hideViewMenu();
        FrameTestApp::chooseMenuItem(app->navigator(), "filterItem");
        QVERIFY(qobject_cast<ScheduleFilter*>(app->navigator()->activeView()));
        app->navigator()->popView();
        QCoreApplication::processEvents();
        QVERIFY(app->navigator()->activeView() == view);
    }

    // Makes the list requests fail and checks that the schedule stays idle until Retry has brought
    // them in.
    void failedLists() {
        app->fixture->server().injectFault(StandinPaths::Practice + "/gateway.aspx",
                                           StandinFault::amfFault(2));
        // openSchedule() is not used here, because it waits for a day request, and none is made
        // while the lists are missing.
        auto* view = app->navigator()->pushView<ScheduleView>();
        QVERIFY(app->waitForCalls("GetAllRoom"));
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(!view->hasListsLoaded());
        // Nothing happens before the lists: no day, no filter.
        click(view, "btnNext");
        view->openFilter();
        QCOMPARE(app->navigator()->activeView(), view);
        // The current date stays invalid until the lists are in. The click on Next must not set
        // it, since no day may be loaded without them.
        QVERIFY(!view->currentDate().isValid());
        GalleryTestApp::closeAlerts();
        auto* retry = view->findChild<QPushButton*>("btnRetry");
        QTRY_VERIFY(retry->isVisible());
        QTest::mouseClick(retry, Qt::LeftButton);
        // One click on Retry is enough: the lists are requested again, and once they are in, the
        // day follows without further action.
        QVERIFY(app->waitForCalls("GetAllAppointmentByRange"));
        QTRY_VERIFY(view->scheduleList()->length() > 0);
    }

    // Here the server does answer, but reports no success. That must count as a failure just like
    // a fault, with an alert and a Retry button, and not be taken for empty lists.
    void refusedLists() {
        app->fixture->server().injectFault(StandinPaths::Practice + "/gateway.aspx",
                                           StandinFault::notSuccess(1));
        auto* view = app->navigator()->pushView<ScheduleView>();
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(!view->hasListsLoaded());
        QCOMPARE(view->currentState(), QString("default"));
        GalleryTestApp::closeAlerts();
        auto* retry = view->findChild<QPushButton*>("btnRetry");
        QTRY_VERIFY(retry->isVisible());
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(app->waitForCalls("GetAllAppointmentByRange"));
        QTRY_VERIFY(view->hasListsLoaded());
        // Once the lists have loaded, the button must go, or it would offer to repeat something
        // that has already succeeded.
        QVERIFY(!retry->isVisible());
    }
};

// Supplies main() with an application object and runs the slots. The class is declared in a source
// file, so the generated moc code has to be included after it.
QTEST_MAIN(TestSchedule)
#include "tst_Schedule.moc"
