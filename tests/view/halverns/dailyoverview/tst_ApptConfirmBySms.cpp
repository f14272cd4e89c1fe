// CTest cases: defaultWindowAndWireArguments rowShaping confirmationTexts
// markReloadsPageOneFromTheServer pagingStopsAtTheLastPage doctorFilterRoundTrip
// rowActionOpensTheComposerForTheRowTapped staleHospitalAnswerOfALeftScreenIsDropped
// failedPageKeepsRowsAndOffersRetry laterPagesShowEveryKindOfRow
#include "../../dashboard/DashboardTestSupport.h"
#include "../../record/RecordTestApp.h"
#include "AppointmentSamples.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/FilterScreen.h"
#include "helper/viewerbase/SavedChoices.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/ConfigurationModel.h"
#include "model/HalvernsConfigurationModel.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/HalvernsCatalog.h"
#include "view/halverns/dailyoverview/AppointmentRow.h"
#include "view/halverns/dailyoverview/AppointmentRowConverter.h"
#include "view/halverns/dailyoverview/apptsms/ApptConfirmBySms.h"
#include "view/halverns/dailyoverview/apptsms/SendSMSView.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

using dashboardtest::field;
using dashboardtest::fieldOfEach;
using Row = AppointmentRowComponent;

namespace {

// The service whose page request is made to fail in failedPageKeepsRowsAndOffersRetry.
const QString Daily = QStringLiteral("DailyOverviewService");
// The key under which this list saves its choice of doctors. Other lists use keys of their own, so
// a change here must not show up there.
const QString Saved = QStringLiteral("selectedDoctorAppointmentConfirmSMS");

// Fires the menu action with the given object name. When none matches, QFAIL records the failure
// and returns from this helper only; the calling test goes on to its next check.
void triggerMenu(toolkit::View* view, const QString& item) {
    for (QAction* action : view->viewMenuItems())
        if (action->objectName() == item) {
            // Returning directly after the trigger keeps the QFAIL below for the case that nothing
            // matched, and ends the loop before the changed screen matters to it.
            action->trigger();
            return;
        }
    QFAIL(qPrintable("no menu item " + item));
}

} // namespace

// Covers the text message list and, in its last test, the paging that four appointment lists share
// through AppointmentListFrame. Row shaping and message texts are checked alone on sample records.
// The remaining tests drive the open list and compare the number of recorded requests before and
// after a step, which is how they tell a server request from a cached answer or from no request at
// all. The shared clock and the saved doctor choice have to be set before the list is opened.
class TestApptConfirmBySms : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RecordTestApp> t;

    // Returns with the first page loaded and its request on record, so page counts in the tests
    // start at one.
    ApptConfirmBySms* openList() {
        return openAppointmentList<ApptConfirmBySms>(*t, "GetDailyAppointmentForSMS");
    }

private slots:
    void init() {
        t = startAppointmentApp();
        ModelLocator::getInstance()->USER_DATA()->setMemberId(812);
    }
    void cleanup() { t.reset(); }

    // The window covers the current day and the three days after it. The rows check that the
    // addition carries over a month and a year.
    void defaultWindowAndWireArguments_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("mid year") << QDate(2026, 6, 10) << "06/10/2026"
                                  << "06/13/2026";
        // December 30 plus three days is January 2, so the year has to change in the text as well.
        QTest::newRow("over the year's end") << QDate(2026, 12, 30) << "12/30/2026"
                                             << "01/02/2027";
        // 2028 is a leap year: three days after February 27 come the 28th, the 29th and March 1.
        // In a common year it would be March 2.
        QTest::newRow("leap day") << QDate(2028, 2, 27) << "02/27/2028"
                                  << "03/01/2028";
    }
    void defaultWindowAndWireArguments() {
        QFETCH(QDate, today);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // The window is worked out when the list opens, so the clock has to be set first.
        ScreenClock::setNow(QDateTime(today, QTime(8, 0)));
        // Dr. Ortiz was left out before; a doctor never saved counts as chosen.
        SavedChoices(Saved).store(
            QVariantList{RecordTestApp::record({{"name", "Dr. Ortiz"}, {"selected", false}})});
        auto* view = openList();
        QVERIFY(view);
        QCOMPARE(view->title(), "Confirm by Text Message");
        QCOMPARE(t->calls("GetAllDoctor").first().arguments.value(0).toInt(), 54);
        const QVariantList args = t->calls("GetDailyAppointmentForSMS").first().arguments;
        QCOMPARE(args.value(0).toInt(), 54);
        QCOMPARE(args.value(1).toString(), from);
        QCOMPARE(args.value(2).toString(), to);
        // Dr. Ortiz is doctor 2 and was saved as not selected. Doctors 1 and 3 have no saved entry
        // and therefore stay in.
        QCOMPARE(args.value(3).toList(), QVariantList({1, 3}));
        // Show-all travels as two separate arguments, at index 4 and 5, and both have to change
        // together when the switch is pressed.
        QCOMPARE(args.value(4), QVariant(false));
        QCOMPARE(args.value(5), QVariant(false));
        QCOMPARE(field(args.value(6), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(6), "PageSize").toInt(), 10);

        // The switch sends true in both places, from page 1.
        QTest::mouseClick(view->findChild<QPushButton*>("btnShowAll"), Qt::LeftButton);
        // The changed flags make this a different query, so it goes to the server although page 1
        // was already loaded.
        QVERIFY(t->waitForCalls("GetDailyAppointmentForSMS", 2));
        const QVariantList all = t->calls("GetDailyAppointmentForSMS").last().arguments;
        QCOMPARE(all.value(4), QVariant(true));
        QCOMPARE(all.value(5), QVariant(true));
        QCOMPARE(field(all.value(6), "PageIndex").toInt(), 1);
        t->app->screenshot("ApptConfirmBySms");
    }

    // Each row overrides fields of the sample appointment, and the remaining columns give the
    // expected shaped values, with TheDate as the time text shown in the list.
    void rowShaping_data() {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("theDate");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("doctor");
        QTest::addColumn<QString>("pet");
        QTest::addColumn<QTime>("start");
        // Five minutes is the longest appointment shown by its start alone; at six minutes the
        // next row expects the span. The leading zero of 09:00 is dropped in both.
        QTest::newRow("5 minutes: the start alone")
            << QVariantMap{{"StartTime", "09:00 AM"}, {"EndTime", "09:05 AM"}} << "9:00 AM"
            << "Anna Berg"
            << "Dr. Hale"
            << "Rex" << QTime(9, 0);
        QTest::newRow("6 minutes: start and end")
            << QVariantMap{{"StartTime", "09:00 AM"}, {"EndTime", "09:06 AM"}}
            << "9:00 AM - 9:06 AM"
            << "Anna Berg"
            << "Dr. Hale"
            << "Rex" << QTime(9, 0);
        // Times may also be served on a 24-hour clock. 14:15 becomes 2:15 PM in the text and stays
        // 14:15 in the start object.
        QTest::newRow("afternoon, 24-hour clock")
            << QVariantMap{{"StartTime", "14:15"}, {"EndTime", "15:00"}} << "2:15 PM - 3:00 PM"
            << "Anna Berg"
            << "Dr. Hale"
            << "Rex" << QTime(14, 15);
        QTest::newRow("names missing or empty") << QVariantMap{{"OwnerName", QVariant()},
                                                               {"DoctorName", ""},
                                                               {"PatientName", QVariant()}}
                                                << "9:00 AM - 9:30 AM"
                                                << "No Name"
                                                << "No Doctor"
                                                << "No Pet" << QTime(9, 0);
        // Only an empty doctor name becomes "No Doctor". A missing one is left alone, so code that
        // uses the name must expect it to be absent.
        QTest::newRow("a missing doctor stays missing")
            << QVariantMap{{"DoctorName", QVariant()}} << "9:00 AM - 9:30 AM"
            << "Anna Berg" << QString() << "Rex" << QTime(9, 0);
    }
    void rowShaping() {
        QFETCH(QVariantMap, fields);
        QFETCH(QString, theDate);
        QFETCH(QString, owner);
        QFETCH(QString, doctor);
        QFETCH(QString, pet);
        QFETCH(QTime, start);
        const QVariant row = sampleAppointment(fields);
        // The list passed in is temporary, but its entry refers to the same record as row, so the
        // shaped values are read back through row.
        AppointmentRowConverter::shape({row});
        const Record shaped = Record::from(row);
        QCOMPARE(shaped.value("TheDate").toString(), theDate);
        QCOMPARE(shaped.value("OwnerName").toString(), owner);
        QCOMPARE(shaped.value("DoctorName").toString(), doctor);
        QCOMPARE(shaped.value("PatientName").toString(), pet);
        QCOMPARE(shaped.value("Species").toString(), "Canine");
        // Shaping joins the appointment's day with its parsed start time into one date-time, here
        // 12/28/2026 with 9:00 or 14:15.
        QCOMPARE(shaped.value("StartDateObject").toDateTime(),
                 QDateTime(QDate(2026, 12, 28), start));
    }

    // The wording is picked by the appointment type without regard to case, and the replies flag
    // decides whether the request not to reply is added at the end.
    void confirmationTexts_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("replies");
        QTest::addColumn<QString>("text");
        // Medical and grooming share this wording, with "at" and the start time without its
        // leading zero. The doctor was served as an empty name and reads "No Doctor" after
        // shaping.
        const QString medical = "Rex's appointment is on 12/28/2026 at 9:00 AM with No Doctor. "
                                "To reschedule please call 217-555-0100.";
        QTest::newRow("Medical") << "Medical" << false << medical + " Do not reply.";
        // Upper case selects the same wording, and with replies allowed the text ends after the
        // phone number.
        QTest::newRow("MEDICAL, replies allowed") << "MEDICAL" << true << medical;
        QTest::newRow("grooming") << "Grooming" << false << medical + " Do not reply.";
        // Boarding names the whole span, 9:00 AM - 9:30 AM, as the time to drop off, and mentions
        // neither doctor nor phone number.
        QTest::newRow("boarding") << "boarding" << false
                                  << "Rex has a boarding reservation on 12/28/2026. Please drop "
                                     "off between 9:00 AM - 9:30 AM. Do not reply.";
        // The part in angle brackets belongs to the expected text and is handed over literally; no
        // hours of the appointment are put in.
        QTest::newRow("Drop Off, replies allowed")
            << "Drop Off" << true
            << "Please Drop Off Rex on 12/28/2026 between the hours off  < user define >.";
        // A type without wording of its own uses the start time as it was served, so 09:00 AM
        // keeps its zero and has no "at" before it.
        QTest::newRow("another type")
            << "Surgery" << false
            << "Rex's appointment is on 12/28/2026 09:00 AM with No Doctor. To reschedule please "
               "call 217-555-0100. Do not reply.";
        // A missing type is handled like an unknown one and still gives a complete text.
        QTest::newRow("no type") << QString() << true
                                 << "Rex's appointment is on 12/28/2026 09:00 AM with No Doctor. "
                                    "To reschedule please call 217-555-0100.";
    }
    void confirmationTexts() {
        QFETCH(QString, type);
        QFETCH(bool, replies);
        QFETCH(QString, text);
        // A null string is turned into a null value, so the record has a missing Type and not an
        // empty one. The empty doctor name relies on the shaping below to become "No Doctor".
        const QVariant row = sampleAppointment(
            {{"Type", type.isNull() ? QVariant() : QVariant(type)}, {"DoctorName", ""}});
        AppointmentRowConverter::shape({row});
        const QVariant hospital = RecordTestApp::record({{"HospitalPhone", "217-555-0100"}});
        QCOMPARE(ApptConfirmBySms::messageFor(row, hospital, replies), text);
    }

    // A mark has to bypass the cache, since the cached first page still lists the marked row. An
    // ordinary Go afterwards may use the cache again, which by then holds the new page.
    void markReloadsPageOneFromTheServer() {
        auto* view = openList();
        QVERIFY(view);
        auto* bar = view->findChild<QWidget*>("markBar");
        QVERIFY(!bar->isVisible());
        // Index 1 is the second row, appointment 2102, the single id expected in the mark request.
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 1, "chkSelected"));
        QTRY_VERIFY(bar->isVisible());
        t->app->screenshot("ApptConfirmBySms-marking");
        // Counted before the click, because the reload can follow the mark at once.
        const int pagesBefore = t->calls("GetDailyAppointmentForSMS").size();
        QTest::mouseClick(view->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateReviewStatus"));
        const QVariantList mark = t->calls("UpdateReviewStatus").first().arguments;
        QCOMPARE(mark.value(0).toInt(), 54);
        QCOMPARE(mark.value(1).toList(), QVariantList({2102}));
        QCOMPARE(mark.value(2).toString(), "SMSTab");
        QCOMPARE(mark.value(3), QVariant(true));
        // Page 1 again, from the server and not from the cache.
        QVERIFY(t->waitForCalls("GetDailyAppointmentForSMS", pagesBefore + 1));
        QTRY_VERIFY(!view->paging()->isLoading());
        // The reloaded rows carry no ticks, so the bar hides again by itself.
        QTRY_VERIFY(!bar->isVisible());

        // The marked row left the server's list.
        const int shown = view->paging()->rows()->length();
        // The first page had three rows and one was marked, which leaves two.
        QCOMPARE(shown, 2);
        // Go with the same query is answered from the cache.
        const int pages = t->calls("GetDailyAppointmentForSMS").size();
        QTest::mouseClick(view->windowBar()->goButton(), Qt::LeftButton);
        QTest::qWait(100);
        // An unchanged count shows that Go sent nothing. The phone list differs here: its Go asks
        // the server each time.
        QCOMPARE(t->calls("GetDailyAppointmentForSMS").size(), pages);
        QCOMPARE(view->paging()->rows()->length(), shown);
    }

    // Steps through all pages and then once past the end, where no request may be sent.
    void pagingStopsAtTheLastPage() {
        auto* view = openList();
        QVERIFY(view);
        QCOMPARE(view->paging()->pageCount(), 3);
        for (int page = 2; page <= 3; ++page) {
            view->paging()->nextPage();
            // Opening the list made request 1, so page 2 is request 2 and page 3 is request 3; the
            // page number doubles as the expected count.
            QVERIFY(t->waitForCalls("GetDailyAppointmentForSMS", page));
            // The next step has to wait until this page has arrived, so that each request belongs
            // to one page.
            QTRY_VERIFY(!view->paging()->isLoading());
            QCOMPARE(
                field(t->calls("GetDailyAppointmentForSMS").last().arguments.value(6), "PageIndex")
                    .toInt(),
                page);
        }
        // Later pages are added below the earlier ones. The 14 rows are those of all three pages
        // together.
        QCOMPARE(view->paging()->rows()->length(), 14);
        view->paging()->nextPage();
        QTest::qWait(100);
        QCOMPARE(t->calls("GetDailyAppointmentForSMS").size(), 3);
    }

    // Opens the doctor filter twice. The first visit ends by going back and must leave no trace;
    // the second is confirmed and must both save the choice and reload the list.
    void doctorFilterRoundTrip() {
        auto* view = openList();
        QVERIFY(view);
        triggerMenu(view, "doctorFilterItem");
        // Lets the pending navigation finish, so that the active view below is the filter and no
        // longer the list.
        QCoreApplication::processEvents();
        auto* filter = qobject_cast<FilterScreen*>(t->app->navigator()->activeView());
        QVERIFY(filter);
        QCOMPARE(filter->title(), "Choose Doctors");
        QCOMPARE(filter->entries()->count(), 3);
        t->app->screenshot("FilterDoctorApptConfirmSms");
        // Back: nothing changes and nothing is asked.
        const int pages = t->calls("GetDailyAppointmentForSMS").size();
        // The tick is changed on purpose before going back, to show that it lives only in the
        // filter screen until btnConfirm is pressed.
        filter->entries()->item(0)->setCheckState(Qt::Unchecked);
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QCOMPARE(t->calls("GetDailyAppointmentForSMS").size(), pages);
        QVERIFY(SavedChoices(Saved).isSelected("Dr. Hale"));

        triggerMenu(view, "doctorFilterItem");
        QCoreApplication::processEvents();
        // The first filter screen was popped, so its pointer is replaced by the newly opened one,
        // in which the first doctor is ticked again.
        filter = qobject_cast<FilterScreen*>(t->app->navigator()->activeView());
        QVERIFY(filter);
        filter->entries()->item(0)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(filter->findChild<QPushButton*>("btnConfirm"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetDailyAppointmentForSMS", pages + 1));
        // The first entry is Dr. Hale, doctor 1; without him the request carries 2 and 3.
        QCOMPARE(t->calls("GetDailyAppointmentForSMS").last().arguments.value(3).toList(),
                 QVariantList({2, 3}));
        QVERIFY(!SavedChoices(Saved).isSelected("Dr. Hale"));
        // The other lists keep their own choice.
        QVERIFY(SavedChoices("selectedDoctorConfirmedAppt").isSelected("Dr. Hale"));
    }

    // Checks both directions: the composer gets the tapped row and its finished message, and
    // returning without a result leaves the list as it was.
    void rowActionOpensTheComposerForTheRowTapped() {
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 2, "btnAction"));
        SendSMSView* composer = nullptr;
        // The assignment is part of the polled condition, so composer is set on the attempt that
        // finds the view. The extra parentheses mark the assignment as intended.
        QTRY_VERIFY((composer = qobject_cast<SendSMSView*>(t->app->navigator()->activeView())));
        const Record handed = Record::from(composer->data());
        // Index 2 is the third row, appointment 2103, so a composer that was given the first row
        // would be caught here.
        QCOMPARE(Record::from(handed.value("appointment")).value("Id").toInt(), 2103);
        // The third row is Omar Reyes's Pepper, tomorrow at 10:00 with Dr. Nakamura.
        QVERIFY2(handed.value("Message").toString().contains("10:00 AM with Dr. Nakamura."),
                 qPrintable(handed.value("Message").toString()));
        QCOMPARE(t->calls("GetHospitalInformation").first().arguments.value(0).toInt(), 54);

        // Coming back from the composer keeps rows, page and ticks.
        Record::from(view->paging()->rows()->getItemAt(0)).set("Selected", true);
        // Counted before the return, to show that coming back sends no request.
        const int pages = t->calls("GetDailyAppointmentForSMS").size();
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        QTest::qWait(50);
        // This answer is what tells the list not to reload. The e-mail list, in contrast, is built
        // anew when its composer closes.
        QCOMPARE(view->answer(), AppointmentListFrame::NO_REFRESH);
        QCOMPARE(t->calls("GetDailyAppointmentForSMS").size(), pages);
        QCOMPARE(t->calls("GetAllDoctor").size(), 1);
        // The tick is kept on the row's record, so it would be lost if the rows were loaded again
        // on return.
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(0)).value("Selected").toBool());
    }

    // The hospital's data is fetched after the tap and before the composer opens. If the user has
    // moved on meanwhile, the late answer must not push a composer over the new screen.
    void staleHospitalAnswerOfALeftScreenIsDropped() {
        registerTargets({"SendSMSView"});
        auto* view = openList();
        QVERIFY(view);
        // Delays the answer by 300 ms, which leaves time to change screens while the request is
        // under way.
        t->fixture->server().injectFault("*", StandinFault::delay(300, 1));
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "btnAction"));
        // The user leaves for another screen before the answer comes.
        t->app->navigator()->pushView<toolkit::View>();
        QVERIFY(t->waitForCalls("GetHospitalInformation"));
        // 500 ms outlasts the delay of 300 ms, so the answer has arrived and could have opened the
        // composer before the check.
        QTest::qWait(500);
        QVERIFY(opened.isEmpty());
    }

    void failedPageKeepsRowsAndOffersRetry() {
        auto* view = openList();
        QVERIFY(view);
        // Set after the list has opened, so the first page loads normally and the failure hits the
        // second.
        t->scriptFault(Daily, "GetDailyAppointmentForSMS", "down");
        view->paging()->nextPage();
        QTRY_VERIFY(Alert::alert);
        QTRY_VERIFY(!view->paging()->isLoading());
        // The three rows of page 1 stay in place: a failed later page takes nothing away from what
        // was already loaded.
        QCOMPARE(view->paging()->rows()->length(), 3);
        // Asks whether the button would show if the list were visible, so the result does not
        // depend on the state of the window around it.
        QVERIFY(view->paging()->retryButton()->isVisibleTo(view));
        // A failure has to leave the loading state too, or the list would go on looking busy.
        QVERIFY(view->currentState() != PagedListController::LOADING);
    }

    // Runs the same steps on four lists. Each data row names the screen, its page request and
    // whether its rows show times or dates.
    void laterPagesShowEveryKindOfRow_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("times"); // rows show their times, else their start date
        QTest::newRow("by text message") << "ApptConfirmBySms"
                                         << "GetDailyAppointmentForSMS" << true;
        QTest::newRow("by phone") << "ApptConfirmByCall"
                                  << "GetAppointmentForPhoneConfirmation" << true;
        QTest::newRow("by e-mail") << "ApptConfirmByEmailMsg"
                                   << "GetAppointmentForEmailConfirmation" << true;
        QTest::newRow("confirmed") << "ConfirmedAppointmentView"
                                   << "GetDailyConfirmedAppointment" << false;
    }
    void laterPagesShowEveryKindOfRow() {
        QFETCH(QString, screen);
        QFETCH(QString, operation);
        QFETCH(bool, times);
        t->app->navigator()->pushView<toolkit::View>();
        // Screens are created by their registered name and used through their common base, so one
        // test body serves all four.
        auto* view =
            qobject_cast<AppointmentListFrame*>(t->app->navigator()->pushView(screen, QVariant()));
        QVERIFY(view);
        QVERIFY(t->waitForCalls(operation));
        QTRY_VERIFY(!view->paging()->isLoading());
        QCOMPARE(view->paging()->pageCount(), 3);
        for (int page = 2; page <= 3; ++page) {
            view->paging()->nextPage();
            QVERIFY(t->waitForCalls(operation, page));
            QTRY_VERIFY(!view->paging()->isLoading());
        }
        // The sample data holds 14 appointments over three pages, among them the special cases
        // picked out by id below.
        QCOMPARE(view->paging()->rows()->length(), 14);
        // Rows are looked up by id, so the checks do not depend on the position at which a list
        // shows them.
        QHash<int, Record> byId;
        QStringList types;
        for (const QVariant& value : view->paging()->rows()->toList()) {
            const Record row = Record::from(value);
            byId.insert(row.value("Id").toInt(), row);
            types << row.value("Type").toString();
        }
        for (const char* type : {"Boarding", "Drop Off", "Grooming", "Surgery", "Medical"})
            QVERIFY2(types.contains(type), type);
        // This appointment has no type, and shaping has to leave it missing instead of filling in
        // a name.
        QVERIFY(byId.value(2125).value("Type").isNull());
        if (times) {
            // Five minutes show the start alone; six the span.
            QCOMPARE(byId.value(2126).value("TheDate").toString(), "2:00 PM");
            QCOMPARE(byId.value(2127).value("TheDate").toString(), "2:10 PM - 2:16 PM");
        } else {
            // The confirmed list puts the start date into TheDate, so this six-minute appointment
            // shows no span there, unlike in the other three lists.
            QCOMPARE(byId.value(2127).value("TheDate").toString(),
                     byId.value(2127).value("StartDate").toString());
        }
        QCOMPARE(byId.value(2128).value("OwnerName").toString(), "No Name");
        QCOMPARE(byId.value(2129).value("PatientName").toString(), "No Pet");
        // Every row draws, the nameless ones with their stand-in names.
        for (int i = 0; i < 14; ++i) {
            Row* shown = nullptr;
            // A row's component may not exist at the first look, so it is polled for until the
            // list has built it.
            QTRY_VERIFY((shown = dashboardtest::rowComponent<Row>(view->list(), i)));
            // The id is taken from the data of the component itself, so the name is checked
            // against the record that component really shows.
            const int id = Record::from(shown->data()).value("Id").toInt();
            if (id == 2128)
                QCOMPARE(shown->findChild<QPushButton*>("btnOwner")->text(), "No Name");
            if (id == 2129)
                QCOMPARE(shown->findChild<QPushButton*>("btnPatient")->text(), "No Pet");
        }
    }
};

QTEST_MAIN(TestApptConfirmBySms)
#include "tst_ApptConfirmBySms.moc"
