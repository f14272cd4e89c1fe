// CTest cases: windowsTabsAndMarking sharedDoctorSelection filterCancelAndReturn overduePets
// shapingOfRows staleAnswerIsDropped doctorsFailAndRetry
#include "../../dashboard/DashboardTestSupport.h"
#include "../../record/RecordTestApp.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/ConfigurationModel.h"
#include "model/HalvernsConfigurationModel.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/dailyoverview/AppointmentRow.h"
#include "view/halverns/dailyoverview/AppointmentRowConverter.h"
#include "view/halverns/dailyoverview/DailyOverviewCatalog.h"
#include "view/halverns/dailyoverview/apptbounceemail/ApptWithBounceEmail.h"
#include "view/halverns/dailyoverview/apptpetoverdue/ApptNonSchedulePetOverdueView.h"
#include "view/halverns/dailyoverview/apptpetoverdue/OverduePetList.h"
#include "view/halverns/dailyoverview/apptwithoutemail/ApptWithoutEmailView.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

using dashboardtest::field;
using dashboardtest::pageIn;
using dashboardtest::settled;

namespace {
// Each test compares these names with the recorded calls, both to wait for a request and to count
// how often a list has asked for a page.
const QString Bounced = QStringLiteral("GetDailyAppointmentWithEmailBounced");
const QString NoMail = QStringLiteral("GetDailyAppointmentWithoutEmail");
const QString Overdue = QStringLiteral("GetDailyAppointmentOnOtherPetOverdue");

// Matches on the object name, not the visible text, and gives nullptr when no item has it. Callers
// trigger the result directly, so the name must exist on the view.
QAction* menuItem(toolkit::View* view, const QString& name) {
    for (QAction* action : view->viewMenuItems())
        if (action->objectName() == name)
            return action;
    return nullptr;
}
} // namespace

// The bounced, without-e-mail and other-pets-overdue lists, driven through their widgets
// against the stand-in.
class TestAppointmentReviewLists : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    // Goes through the registered screen name, so registerScreens() in init() has to run first.
    // One helper can then open all three lists as their common base type.
    AppointmentReviewList* open(const QString& screen) {
        return t->openNamed<AppointmentReviewList>(screen);
    }
    // Pending events run first so that the maximum scroll position reflects the rows just added.
    // The short wait afterwards lets the list react to reaching its end.
    static void scrollToEnd(toolkit::ListView* list) {
        QCoreApplication::processEvents();
        list->setVerticalScrollPosition(list->maxScrollPosition());
        QTest::qWait(50);
    }
    // Sets every entry, ticked or unticked, so the outcome does not depend on what was saved
    // before. An empty `unticked` ticks all doctors.
    static void setDoctorTicks(QListWidget* entries, const QStringList& unticked) {
        for (int i = 0; i < entries->count(); ++i)
            entries->item(i)->setCheckState(
                unticked.contains(entries->item(i)->text()) ? Qt::Unchecked : Qt::Checked);
    }
    // Opens the list's doctor filter, leaves `unticked` unticked and confirms.
    void filterDoctors(AppointmentReviewList* view, const QStringList& unticked) {
        // Triggering the item puts the filter on top of the navigator. Events are processed before
        // activeView() is read, and the next check makes sure that it is no longer the list
        // itself.
        menuItem(view, "doctorFilterItem")->trigger();
        QCoreApplication::processEvents();
        toolkit::View* filter = t->app->navigator()->activeView();
        QVERIFY(filter && filter != view);
        QCOMPARE(filter->title(), "Choose Doctors");
        setDoctorTicks(filter->findChild<QListWidget*>("entries"), unticked);
        QTest::mouseClick(filter->findChild<QPushButton*>("btnConfirm"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private slots:
    void init() {
        strandkit::GlobalTaskCache::clearAll();
        t = std::make_unique<RecordTestApp>();
        DailyOverviewCatalog::registerScreens();
    }
    // Runs after failed tests too, so a time fixed by setNow() cannot leak into the next test.
    void cleanup() {
        ScreenClock::reset();
        t.reset();
    }

    // The windows differ in direction. The bounced and without-e-mail lists look ahead from today,
    // ending three days later, while the overdue list looks back, starting five days earlier and
    // ending today.
    void windowsTabsAndMarking_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("tab");
        // 30 December plus three days is 2 January, so the end date must also carry the new year.
        QTest::newRow("bounced, across the year's end")
            << "ApptWithBounceEmail" << Bounced << QDateTime(QDate(2026, 12, 30), QTime(9, 0))
            << "12/30/2026"
            << "01/02/2027"
            << "BouncedTab";
        QTest::newRow("without e-mail")
            << "ApptWithoutEmailView" << NoMail << QDateTime(QDate(2027, 3, 10), QTime(9, 0))
            << "03/10/2027"
            << "03/13/2027"
            << "NoMailTab";
        // 3 January minus five days is 29 December, so here the start date falls in the old year.
        QTest::newRow("overdue, back across the year's end")
            << "ApptNonSchedulePetOverdueView" << Overdue
            << QDateTime(QDate(2027, 1, 3), QTime(9, 0)) << "12/29/2026"
            << "01/03/2027"
            << "OtherOverdueTab";
    }
    void windowsTabsAndMarking() {
        QFETCH(QString, screen);
        QFETCH(QString, operation);
        QFETCH(QDateTime, now);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, tab);
        // The clock is set before the screen opens, because the first request already carries
        // dates derived from it.
        ScreenClock::setNow(now);
        AppointmentReviewList* view = open(screen);
        QVERIFY(view);
        QVERIFY(t->waitForCalls("GetAllDoctor"));
        QCOMPARE(t->calls("GetAllDoctor").first().arguments, QVariantList({54}));
        QVERIFY(settled(view, 10));
        const QVariantList args = t->calls(operation).first().arguments;
        QCOMPARE(args.mid(0, 3), QVariantList({54, from, to}));
        // With no doctor unticked, the ids of all three are sent explicitly rather than an empty
        // list.
        QCOMPARE(args.value(3).toList(), QVariantList({1, 2, 3}));
        QCOMPARE(args.mid(4, 2), QVariantList({false, false}));
        QCOMPARE(field(args.value(6), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(6), "PageSize").toInt(), 10);

        // Page 2 appends; the last page is never asked past.
        QVERIFY(pageIn(view, 20));
        // The third page brings only 3 rows, 23 in all, and this short page tells the list that
        // nothing follows. Scrolling to the end once more must therefore leave the count at three
        // calls; the wait gives an unwanted fourth one time to show up.
        QVERIFY(pageIn(view, 23));
        scrollToEnd(view->list());
        QTest::qWait(100);
        QCOMPARE(t->calls(operation).size(), 3);

        // Ticks on two pages go in one mark, in list order; then page 1 alone again.
        auto* bar = view->findChild<QWidget*>("markBar");
        // The mark bar is hidden as long as no row is ticked; the first tick brings it up, and the
        // reload after marking hides it again.
        QVERIFY(!bar->isVisible());
        // Row indexes start at 0 and ids at 2101, so row 1 is 2102 on page 1 and row 21 is 2122 on
        // page 3. The mark call below must carry exactly these two.
        QVERIFY(dashboardtest::tapPart<AppointmentRowComponent>(view->list(), 1, "chkSelected"));
        QVERIFY(dashboardtest::tapPart<AppointmentRowComponent>(view->list(), 21, "chkSelected"));
        QVERIFY(bar->isVisible());
        t->app->screenshot(screen + "-marking");
        QTest::mouseClick(view->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateReviewStatus"));
        QCOMPARE(t->calls("UpdateReviewStatus").first().arguments,
                 QVariantList({54, QVariantList({2102.0, 2122.0}), tab, true}));
        // Calls are counted from the start of the test: three pages so far, so the reload after
        // marking is the fourth and Show all the fifth.
        QVERIFY(t->waitForCalls(operation, 4));
        // The reviewed row of page 1 has left it.
        QVERIFY(settled(view, 9));
        // The reload starts over at page 1 although three pages were loaded. Of its ten rows only
        // 2102 was marked, which leaves nine; 2122 was on page 3 and does not change this count.
        QCOMPARE(field(t->calls(operation).last().arguments.value(6), "PageIndex").toInt(), 1);
        QVERIFY(!bar->isVisible());
        for (const QVariant& row : view->paging()->rows()->toList())
            QVERIFY(Record::from(row).value("Id").toDouble() != 2102.0);

        // Show all sends true twice from page 1.
        QTest::mouseClick(view->findChild<QPushButton*>("btnShowAll"), Qt::LeftButton);
        QVERIFY(t->waitForCalls(operation, 5));
        QCOMPARE(t->calls(operation).last().arguments.mid(4, 2), QVariantList({true, true}));
    }

    // The screens are opened one after another in the same app, because each step relies on the
    // ticks the one before it saved. Splitting the test would lose them, as init() builds a new
    // app.
    void sharedDoctorSelection() {
        AppointmentReviewList* noMail = open("ApptWithoutEmailView");
        QVERIFY(settled(noMail, 10));
        filterDoctors(noMail, {"Dr. Ortiz"});
        QVERIFY(t->waitForCalls(NoMail, 2));
        // Dr. Ortiz has id 2, so unticking that entry leaves 1 and 3.
        QCOMPARE(t->calls(NoMail).last().arguments.value(3).toList(), QVariantList({1, 3}));
        QVERIFY(settled(noMail, 10));
        t->app->navigator()->popView();
        QCoreApplication::processEvents();

        // The overdue list reads the same saved ticks; the bounced list its own.
        AppointmentReviewList* overdue = open("ApptNonSchedulePetOverdueView");
        QVERIFY(t->waitForCalls(Overdue));
        // The very first request of the overdue list already has the reduced selection, with no
        // filter opened on this screen.
        QCOMPARE(t->calls(Overdue).first().arguments.value(3).toList(), QVariantList({1, 3}));
        QVERIFY(settled(overdue, 10));
        filterDoctors(overdue, {"Dr. Ortiz", "Dr. Hale", "Dr. Nakamura"});
        QVERIFY(t->waitForCalls(Overdue, 2));
        // Unticking everyone sends an empty list, which is kept apart from the full selection 1,
        // 2, 3.
        QCOMPARE(t->calls(Overdue).last().arguments.value(3).toList(), QVariantList());
        // The selection is saved as a map from doctor name to a bool. It is read from the
        // without-e-mail setting although the overdue screen wrote it, which shows that both use
        // one entry.
        const QVariantMap saved = ModelLocator::getInstance()
                                      ->CONFIGURATION()
                                      ->halverns()
                                      ->selectedDoctorAppointmentWithoutEmail();
        QCOMPARE(saved.value("Dr. Hale"), QVariant(false));
        t->app->navigator()->popView();
        QCoreApplication::processEvents();

        // The shared selection is empty by now, so a bounced list that read it would send no ids
        // instead of all three.
        AppointmentReviewList* bounced = open("ApptWithBounceEmail");
        QVERIFY(t->waitForCalls(Bounced));
        QCOMPARE(t->calls(Bounced).first().arguments.value(3).toList(), QVariantList({1, 2, 3}));
        QVERIFY(settled(bounced, 10));
    }

    void filterCancelAndReturn() {
        AppointmentReviewList* view = open("ApptWithBounceEmail");
        QVERIFY(settled(view, 10));
        // Cancel hands back "noRefresh": nothing reloads.
        menuItem(view, "doctorFilterItem")->trigger();
        QCoreApplication::processEvents();
        toolkit::View* filter = t->app->navigator()->activeView();
        t->app->screenshot("FilterDoctorWithBouncedEmail");
        QTest::mouseClick(filter->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
        // A reload would be asked for within this wait; the count staying at one shows that Cancel
        // started none.
        QTest::qWait(100);
        QCOMPARE(t->calls(Bounced).size(), 1);
        QCOMPARE(view->answer(), "noRefresh");

        // A confirmed filter reloads even without a change, and "filter" stays: coming back
        // from a screen that hands back nothing loads page 1 again.
        // (Equal arguments are answered from the list's cache.)
        int loads = view->paging()->generation();
        // Nothing is unticked, so the selection equals the one already in use. The generation is
        // compared instead of the number of calls, since a load answered from the cache adds no
        // call.
        filterDoctors(view, {});
        // Compared before the rows have settled: the generation rises when a load starts, not when
        // its answer arrives.
        QCOMPARE(view->paging()->generation(), loads + 1);
        QVERIFY(settled(view, 10));
        t->app->navigator()->pushView<toolkit::View>();
        QCoreApplication::processEvents();
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        QCOMPARE(view->paging()->generation(), loads + 2);
        QCOMPARE(view->answer(), "filter");
        QVERIFY(settled(view, 10));
    }

    void overduePets() {
        AppointmentReviewList* view = open("ApptNonSchedulePetOverdueView");
        QVERIFY(settled(view, 10));
        // After page 2 the first row of that page is in view.
        QVERIFY(pageIn(view, 20));
        // The list came back from its end to the first row of page 2.
        QTRY_VERIFY(view->list()->verticalScrollPosition() < view->list()->maxScrollPosition());
        // Above zero and below the maximum means the list neither jumped to the top nor stayed at
        // its end.
        QVERIFY(view->list()->verticalScrollPosition() > 0);
        // The next steps click buttons in rows 2 and 0, so the list goes back to its top first.
        view->list()->setVerticalScrollPosition(0);
        QCoreApplication::processEvents();

        // Row 2's owner has one pet with three services due.
        auto* row = dashboardtest::rowComponent<AppointmentRowComponent>(view->list(), 2);
        QVERIFY(row);
        QTest::mouseClick(row->findChild<QAbstractButton*>("btnAction"), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The cast gives null for any other kind of view, so the check below also proves that the
        // button opened the right screen.
        auto* pets = qobject_cast<OverduePetList*>(t->app->navigator()->activeView());
        QVERIFY(pets);
        QCOMPARE(pets->title(), "Overdue Pets");
        QCOMPARE(FrameTestApp::rowTexts(pets->list(), "Description"),
                 QStringList({"DHPP booster", "Heartworm test", "Dental cleaning"}));
        t->app->screenshot("OverduePetList");
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        // The two calls are pages 1 and 2. Coming back from the pets screen keeps the rows, unlike
        // a return while the answer is "filter".
        QCOMPARE(t->calls(Overdue).size(), 2); // nothing reloaded

        // Row 0's pet has no services: an empty sub-list.
        row = dashboardtest::rowComponent<AppointmentRowComponent>(view->list(), 0);
        QVERIFY(row);
        QTest::mouseClick(row->findChild<QAbstractButton*>("btnAction"), Qt::LeftButton);
        QCoreApplication::processEvents();
        pets = qobject_cast<OverduePetList*>(t->app->navigator()->activeView());
        QVERIFY(pets);
        QCOMPARE(pets->list()->dataProvider()->length(), 0);
    }

    void shapingOfRows_data() {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<bool>("noPet");
        QTest::addColumn<QVariantMap>("expected");
        // The base row has no owner, patient or doctor name on purpose: each case adds just the
        // field it is about, and the defaults can be seen filling the gaps.
        const QVariantMap five{{"StartDate", "12/30/2026"},
                               {"StartTime", "09:00 AM"},
                               {"EndDate", "12/30/2026"},
                               {"EndTime", "09:05 AM"},
                               {"PatientSpecies", "Canine"}};
        QVariantMap six = five;
        // One minute more than the base row crosses the limit: 9:00 to 9:05 shows only the start,
        // 9:00 to 9:06 the whole range.
        six["EndTime"] = "09:06 AM";
        QTest::newRow("five minutes show the start") << five << true
                                                     << QVariantMap{{"TheDate", "9:00 AM"},
                                                                    {"OwnerName", "No Name"},
                                                                    {"PatientName", "No Pet"},
                                                                    {"Species", "Canine"}};
        // With `noPet` false, a missing patient name is left missing; an invalid QVariant is the
        // expected value for that.
        QTest::newRow("longer shows the range")
            << six << false
            << QVariantMap{{"TheDate", "9:00 AM - 9:06 AM"}, {"PatientName", QVariant()}};
        QVariantMap doctors = five;
        // An empty name is replaced by "No Doctor", while a row without the field, as in the last
        // case, gets no text at all.
        doctors["DoctorName"] = "";
        doctors["OwnerName"] = "Anna Berg";
        QTest::newRow("an empty doctor")
            << doctors << true
            << QVariantMap{{"DoctorName", "No Doctor"}, {"OwnerName", "Anna Berg"}};
        QTest::newRow("a missing doctor stays missing")
            << five << true << QVariantMap{{"DoctorName", QVariant()}};
    }
    void shapingOfRows() {
        QFETCH(QVariantMap, row);
        QFETCH(bool, noPet);
        QFETCH(QVariantMap, expected);
        // shape() returns nothing that is used here: it is handed a copy inside a QVariant, and
        // the checks read the local `record`. This works because copies of a Record share their
        // fields.
        Record record = Record::fromMap(row);
        AppointmentRowConverter::shape({QVariant::fromValue(record)},
                                       AppointmentRowConverter::TimeText::Span, noPet);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(record.value(it.key()), it.value());
    }

    void staleAnswerIsDropped() {
        AppointmentReviewList* view = open("ApptWithBounceEmail");
        QVERIFY(settled(view, 10));
        // Page 2 answers late; Go asks page 1 meanwhile: only page 1's rows show.
        t->fixture->server().injectFault("*", StandinFault::delay(500, 1));
        // Scrolls again on every poll until the second call is recorded, so that Go is pressed
        // only once page 2 is under way.
        QVERIFY(QTest::qWaitFor(
            [&] {
                view->list()->setVerticalScrollPosition(view->list()->maxScrollPosition());
                return t->calls(Bounced).size() >= 2;
            },
            5000));
        QTest::mouseClick(view->windowBar()->goButton(), Qt::LeftButton);
        // The wait outlasts the delay of 500, so the late answer has come in before the rows are
        // checked. Had it been appended there would be 20 rows, and had it replaced page 1 the
        // first id would be 2111.
        QTest::qWait(800);
        QVERIFY(settled(view, 10));
        QCOMPARE(Record::from(view->paging()->rows()->toList().first()).value("Id").toDouble(),
                 2101.0);
    }

    void doctorsFailAndRetry() {
        // Scripted before the screen opens, because opening it is what asks for the doctors.
        t->scriptFault("SchedulerService", "GetAllDoctor", "The doctors are away");
        AppointmentReviewList* view = open("ApptWithoutEmailView");
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("The doctors are away"));
        // The alert is answered first; only then is the retry button looked for and clicked.
        FrameTestApp::answerAlert();
        auto* retry = view->findChild<QPushButton*>("btnRetryDoctors");
        QTRY_VERIFY(retry->isVisible());
        QVERIFY(view->currentState() != "loading");
        // Replaces the fault with a single doctor whose id, 4, is not among the usual 1, 2, 3.
        // Finding it in the list request proves that the retry's answer was used.
        t->script("SchedulerService", "GetAllDoctor", [](const GatewayCall&) {
            return RecordTestApp::envelope(
                QVariantList{RecordTestApp::record({{"Code", 4}, {"Description", "Dr. Quinn"}})});
        });
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(settled(view, 10));
        // This is the first list request of the test, and it already carries the new id: no
        // appointments were asked for while the doctors were missing.
        QCOMPARE(t->calls(NoMail).first().arguments.value(3).toList(), QVariantList({4}));
        t->app->screenshot("ApptWithoutEmailView");
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include below belongs here
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestAppointmentReviewLists)
#include "tst_AppointmentReviewLists.moc"
