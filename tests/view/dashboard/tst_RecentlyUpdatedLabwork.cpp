// CTest cases: defaultWindow rowsAreShapedAndColoured rowStatesColoursAndEvents
// markingSendsEveryTestOfTickedGroups refusedMarkKeepsTicks oneWindowForAllPagesOfAQuery
// hospitalSwitchReloadsUnderTheNewKey aGroupOfOneUnmatchedTestShowsTheActionBar
// eachTapShowsItsOwnTestsResults pickingATestThatFailsKeepsTheShownTest theOpenPickerReads
// groupDetailShowsPendingThenAllAndMarksOnce aTestMarkedInTheGroupDetailLeavesTheListOfPendingTests
// groupDetailRefusalStaysWithTicks
// groupDetailClosesOnHospitalSwitch
#include "../record/RecordTestApp.h"
#include "DashboardTestSupport.h"
#include "Screenshot.h"
#include "StandinExchange.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/GroupDetail.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ScreenClock.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Density.h"
#include "toolkit/Events.h"
#include "view/dashboard/ReviewColour.h"
#include "view/dashboard/labwork/LabworlDetailTestName.h"
#include "view/dashboard/labwork/RecentlyLabworkComponentRenderer.h"
#include "view/dashboard/labwork/RecentlyUpdatedLabwork.h"
#include "view/dashboard/labwork/RecentlyUpdatedLabworkDetail.h"
#include "view/record/petinfo/labwork/LabDetailItemRenderer.h"
#include "vo/PaginationParam.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPushButton>

using dashboardtest::field;
using dashboardtest::fieldOfEach;
using dashboardtest::openReviewList;
using dashboardtest::press;
using dashboardtest::rowComponent;
using Row = RecentlyLabworkComponentRenderer;

namespace {

// The service name that the scripts and faults below have to agree on; with another name they
// would not apply to the lab calls.
const QString Vevadiz = QStringLiteral("VevadizService");

// Makes the group screen and the results screen known under the names the list opens them by. Call
// it before a tap that leads to either.
void registerLabScreens() {
    toolkit::ViewRegistry::add<RecentlyUpdatedLabworkDetail>("RecentlyUpdatedLabworkDetail");
    toolkit::ViewRegistry::add<LabworlDetailTestName>("LabworlDetailTestName");
}

// An area's most common colour (its background) and how far its lightest or darkest pixel is
// from it, in grey levels (0-255): the contrast of its text against its background.
std::pair<QRgb, int> backgroundAndContrast(const QImage& image, const QRect& area) {
    // Counts the pixels of each exact colour. Anti-aliased text spreads over many shades, so the
    // plain background ends up with the highest count.
    QHash<QRgb, int> counts;
    // Clipping keeps the pixel reads inside the image. An area wholly outside gives an empty
    // rectangle, the loops do not run, and the result is colour 0 with contrast 0.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    // Starts below zero so that the first colour met is taken. When two colours are equally
    // common, the one the hash yields first is kept.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    // The largest grey distance to the background, in either direction. A white background (255)
    // with text down to grey 40 gives 215, and so does the reverse; a blank area gives 0.
    int contrast = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrast = qMax(contrast, qAbs(qGray(it.key()) - qGray(background)));
    return {background, contrast};
}

// Binds the shared tap to the labwork row, which both the list and the group screen draw their
// lines with.
bool tap(toolkit::ListView* list, int index, const QString& part) {
    return dashboardtest::tapPart<Row>(list, index, part);
}

// Builds one lab test whose ids follow from its number: test 3 gets PetId 9003, ClientId 103 and
// the name "Test 3". A petClinicId of 0 makes the test unmatched, which the row shows as one of
// its unassociated states.
QVariant test(int id, double petClinicId, const QString& status, const QString& client = "C") {
    return RecordTestApp::record({{"Id", id},
                                  {"TestId", id},
                                  {"HospitalId", 54},
                                  {"PetId", 9000 + id},
                                  {"PetClinicId", petClinicId},
                                  {"ClientId", 100 + id},
                                  {"ClientName", client},
                                  {"PetOwner", client},
                                  {"PetName", "Pet"},
                                  {"ClientArea", "217"},
                                  {"ClientPhone", "5550101"},
                                  {"TestName", QString("Test %1").arg(id)},
                                  {"Status", status}});
}

// Wraps tests in the shape that the list gives its rows, with "detail" holding the first test.
// That first test decides the colour of the group's row.
QVariant group(const QVariantList& tests) {
    return RecordTestApp::record(
        {{"PetOwner", "Owner"}, {"RecentLabTest", tests}, {"detail", tests.value(0)}});
}

// Reads the names from the data provider in row order, so the check does not depend on which rows
// are painted.
QStringList resultNames(LabworlDetailTestName* detail) {
    QStringList names;
    for (const QVariant& row : detail->list()->dataProvider()->toList())
        names << Record::from(row).value("Name").toString();
    return names;
}

} // namespace

// Tests the labwork list, its rows, the group screen and the results screen, each from a user's
// tap to the call that reaches the gateway or the screen that opens. The slots share the
// application that init builds and cleanup destroys. Answers arrive later than the taps, so a slot
// first waits for the call, then for loading to end, and then touches the new rows. Calls are
// counted from the opening query, which is number one.
class TestRecentlyUpdatedLabwork : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RecordTestApp> t;

    // Opens the list by way of its first query. The returned pointer is checked by each caller
    // before use.
    RecentlyUpdatedLabwork* openList() {
        return openReviewList<RecentlyUpdatedLabwork>(*t, "GetRecentTestByDate");
    }

    // Opens the results of the first row's test as a tap on them does; `detail` stays null
    // when they do not open.
    void openFirstResults(LabworlDetailTestName*& detail) {
        // The screens have to be registered before the tap, which opens the results by name.
        registerLabScreens();
        auto* view = openList();
        // QVERIFY returns from this function alone when it fails, not from the slot that called
        // it. That is why the result goes out through a parameter and callers check it again.
        QVERIFY(view);
        QVERIFY(tap(view->list(), 0, "txtLabwork"));
        // The results are requested first and their screen is pushed when they arrive, so the
        // length has to be polled.
        QTRY_COMPARE(t->app->navigator()->length(), 2);
        // The cast gives null if some other view is on top, which the caller's check then reports.
        detail = qobject_cast<LabworlDetailTestName*>(t->app->navigator()->activeView());
    }

private slots:
    // On this date the window runs from 12/25/2026 to 12/27/2026, the two dates that the paging
    // test expects.
    void init() { t = RecordTestApp::at(QDateTime(QDate(2026, 12, 27), QTime(10, 0))); }
    void cleanup() { t.reset(); }

    // The window covers today and the two days before it. The rows pick dates where simple day
    // arithmetic goes wrong: the end of February with and without a 29th, and the turn of the
    // year.
    void defaultWindow_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("1 March, leap year") << QDate(2028, 3, 1) << "02/28/2028"
                                            << "03/01/2028";
        QTest::newRow("1 March") << QDate(2027, 3, 1) << "02/27/2027"
                                 << "03/01/2027";
        QTest::newRow("30 December") << QDate(2026, 12, 30) << "12/28/2026"
                                     << "12/30/2026";
        // Two days back crosses both the month and the year: 1 January 2027 gives 12/30/2026.
        QTest::newRow("1 January") << QDate(2027, 1, 1) << "12/30/2026"
                                   << "01/01/2027";
    }
    void defaultWindow() {
        QFETCH(QDate, today);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // Replaces the date set in init. It has to come before openList, since the opening query
        // already carries the window.
        ScreenClock::setNow(QDateTime(today, QTime(8, 0)));
        auto* view = openList();
        QVERIFY(view);
        const QVariantList args = t->calls("GetRecentTestByDate").first().arguments;
        QCOMPARE(args.value(0).toInt(), 54);
        QCOMPARE(args.value(1).toString(), from);
        QCOMPARE(args.value(2).toString(), to);
        // The two flags sit at positions 3 and 4 and start off, which leaves reviewed tests out of
        // the list.
        QCOMPARE(args.value(3), QVariant(false));
        QCOMPARE(args.value(4), QVariant(false));
        QCOMPARE(field(args.value(5), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(5), "PageSize").toInt(), 10);
    }

    // Checks what the list makes of the answer: which groups remain and in which order, the
    // leading test copied to "detail", the owner filled in, the ticks cleared, and the state of
    // matched and unmatched rows.
    void rowsAreShapedAndColoured() {
        auto* view = openList();
        QVERIFY(view);
        // The group without tests is left out; the unmatched test's group stays.
        const QVariantList groups = view->paging()->rows()->toList();
        QStringList owners;
        for (const QVariant& g : groups)
            owners << Record::from(g).value("PetOwner").toString();
        QCOMPARE(owners, QStringList({"Anna Berg", "Tom Keller", "Lisa Moreau", "Unknown owner"}));
        const Record anna = Record::from(groups.first());
        const QVariantList tests = anna.value("RecentLabTest").toList();
        QCOMPARE(tests.size(), 3);
        QVERIFY(Record::from(anna.value("detail")) == Record::from(tests.first()));
        // An empty client name shows the group's owner.
        QCOMPARE(Record::from(tests.at(1)).value("PetOwner").toString(), "Anna Berg");
        for (const QVariant& one : tests)
            QCOMPARE(Record::from(one).value("selected"), QVariant(false));
        // The first row is a matched group and row 3 holds the unmatched test, so the two differ
        // in state and colour within one list.
        QCOMPARE(rowComponent<Row>(view->list(), 0)->currentState(), Row::PARENT);
        QCOMPARE(rowComponent<Row>(view->list(), 0)->phone(), "217-5550101");
        QCOMPARE(rowComponent<Row>(view->list(), 3)->currentState(), Row::PARENT_UNASSOCIATED);
        QCOMPARE(rowComponent<Row>(view->list(), 3)->colorText(), ReviewColour::Unmatched);
        // No row is ticked yet, so the bar with the mark buttons has to be hidden.
        QVERIFY(!view->findChild<QWidget*>("btContainer")->isVisible());
        t->app->screenshot("RecentlyUpdatedLabwork");
    }

    // Each row gives a record, the state and colour it should show, a part to click and the event
    // that click should raise. An empty event means the click must raise nothing.
    void rowStatesColoursAndEvents_data() {
        QTest::addColumn<QVariant>("record");
        QTest::addColumn<QString>("state");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("event");
        // A row's record with the state and text colour it shows.
        struct Look {
            QVariant record;
            QString state;
            uint colour;
        };
        const QVariant pending = test(1, 201, "Pending");
        const QVariant reviewed = test(2, 201, "Reviewed");
        // The clinic id of 0 is what makes this test unmatched; its status is the same as that of
        // the pending one.
        const QVariant unmatched = test(3, 0, "Pending");
        // The colour follows the match first and the status second: blue for pending, pale blue
        // for reviewed, black for unmatched whatever the status.
        const Look pendingTest{pending, Row::CHILD, 0x0000FF};
        const Look reviewedTest{reviewed, Row::CHILD, 0x8888FF};
        const Look unmatchedTest{unmatched, Row::CHILD_UNASSOCIATED, 0};
        // Takes the look as a whole, so a record cannot be paired with the wrong state or colour
        // in one of the cases below.
        const auto row = [](const char* name, const Look& look, const char* part,
                            const char* event) {
            QTest::newRow(name) << look.record << look.state << look.colour << QString(part)
                                << QString(event);
        };
        row("pending test: its results", pendingTest, "txtLabwork", "gotoDetailLabwork");
        row("pending test: the patient", pendingTest, "lblPatient", "patientClick");
        row("pending test: the client", pendingTest, "lblClient", "ownerClick");
        row("reviewed test: still its results", reviewedTest, "txtLabwork", "gotoDetailLabwork");
        row("reviewed test: names do nothing", reviewedTest, "lblClient", "");
        row("unmatched test: the associate link", unmatchedTest, "btnAssociate",
            "gotoAssociatedLabwork");
        row("unmatched test: no results", unmatchedTest, "txtLabwork", "");
        // The arrow depends on the size of the group: with two tests it opens the group, with one
        // it goes straight to that test's results.
        row("group of two: the arrow opens the group",
            {group({pending, reviewed}), Row::PARENT, 0x0000FF}, "btnGo", "onDetailView");
        row("group of one: the arrow opens the results", {group({pending}), Row::PARENT, 0x0000FF},
            "btnGo", "gotoDetailLabwork");
        // The reviewed test leads, so the row is pale and its names do nothing, although a pending
        // test follows.
        row("group led by a reviewed test is pale",
            {group({reviewed, pending}), Row::PARENT, 0x8888FF}, "lblPatient", "");
        // An unmatched leading test turns the colour black, but the row stays a plain PARENT with
        // an arrow. The associate link needs a group of exactly one unmatched test, as in the next
        // case.
        row("group led by an unmatched test: the arrow opens the group",
            {group({unmatched, pending}), Row::PARENT, 0}, "btnGo", "onDetailView");
        row("group of one unmatched test: the associate link",
            {group({unmatched}), Row::PARENT_UNASSOCIATED, 0}, "btnAssociate",
            "gotoAssociatedLabwork");
        row("any row: the tick", pendingTest, "checkStatus", "selectionChange");
    }
    void rowStatesColoursAndEvents() {
        QFETCH(QVariant, record);
        QFETCH(QString, state);
        QFETCH(uint, colour);
        QFETCH(QString, part);
        QFETCH(QString, event);
        // The row is a child of this widget, which deletes it at the end of the slot.
        QWidget host;
        auto* row = new Row(&host);
        QStringList raised;
        // Listens on the parent for events of each type, so an unexpected extra event is recorded
        // as well and fails the comparison at the end.
        toolkit::Events::listen(&host, toolkit::Events::AnyType,
                                [&raised](toolkit::Event& e) { raised << e.type(); });
        row->setData(record);
        host.show();
        QCOMPARE(row->currentState(), state);
        // Both sides are compared as uint because the data column holds that type.
        QCOMPARE(uint(row->colorText()), colour);
        auto* button = row->findChild<QAbstractButton*>(part);
        QVERIFY(button);
        // A hidden part is not clicked, so an expected empty event is met both by a part that is
        // hidden and by one that is shown but does nothing.
        if (button->isVisibleTo(row))
            QTest::mouseClick(button, Qt::LeftButton);
        // Compares the whole list, so the right event raised twice fails too.
        QCOMPARE(raised, event.isEmpty() ? QStringList() : QStringList{event});
    }

    // A tick on a group stands for all its tests. The accepted mark reloads the list and clears
    // the ticks, after which an unmark with nothing ticked must end in a message and no call.
    void markingSendsEveryTestOfTickedGroups() {
        auto* view = openList();
        QVERIFY(view);
        auto* bar = view->findChild<QWidget*>("btContainer");
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        QVERIFY(bar->isVisible());
        QVERIFY(tap(view->list(), 2, "checkStatus"));
        QTest::mouseClick(view->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateMultipleRecentLabStatus"));
        const QVariant items = t->calls("UpdateMultipleRecentLabStatus").first().arguments.value(0);
        // Every test the ticked groups show.
        QCOMPARE(fieldOfEach(items, "TestId"), QVariantList({501, 502, 503, 505}));
        // The first three tests belong to the pet in row 0 and the last to the one in row 2, so
        // the ids also show that each item kept its own pet.
        QCOMPARE(fieldOfEach(items, "PetId"), QVariantList({9201, 9201, 9201, 9204}));
        QCOMPARE(fieldOfEach(items, "Username"), QVariantList(4, "jdoe"));
        QCOMPARE(fieldOfEach(items, "Status"), QVariantList(4, "Reviewed"));
        // Page 1 again, without ticks, same window.
        QVERIFY(t->waitForCalls("GetRecentTestByDate", 2));
        // The bar is checked after loading has ended, since the new rows are what clears the
        // ticks.
        QTRY_VERIFY(!view->paging()->isLoading());
        QCOMPARE(t->calls("GetRecentTestByDate").last().arguments.mid(1, 2),
                 t->calls("GetRecentTestByDate").first().arguments.mid(1, 2));
        QVERIFY(!bar->isVisible());

        QVERIFY(tap(view->list(), 0, "checkStatus"));
        // Ticks and unticks the same row, which leaves nothing for btnUnmark to act on.
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        QTest::mouseClick(view->findChild<QPushButton*>("btnUnmark"), Qt::LeftButton);
        // No retry here: the message is raised by the press itself, without a call to the service.
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Please check your item to unmark as reviewed");
        QCOMPARE(Alert::alert->title(), "Error");
        FrameTestApp::answerAlert();
        // Still the one accepted mark from above.
        QCOMPARE(t->calls("UpdateMultipleRecentLabStatus").size(), 1);
    }

    // While a mark is running a second press is ignored, and a refusal leaves rows, ticks and
    // action bar untouched so that the user can try again.
    void refusedMarkKeepsTicks() {
        t->script(Vevadiz, "UpdateMultipleRecentLabStatus", [](const GatewayCall&) {
            return RecordTestApp::envelope(QVariant(), false, "Tests are locked");
        });
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(tap(view->list(), 1, "checkStatus"));
        auto* mark = view->findChild<QPushButton*>("btnMark");
        QTest::mouseClick(mark, Qt::LeftButton);
        // A second press while the call runs sends nothing more.
        QTest::mouseClick(mark, Qt::LeftButton);
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("Tests are locked"));
        QCOMPARE(Alert::alert->title(), "Error");
        FrameTestApp::answerAlert();
        // Two presses and one call. The count is read after the answer has been handled, so a
        // second call sent by the second press would show here.
        QCOMPARE(t->calls("UpdateMultipleRecentLabStatus").size(), 1);
        // The list is reloaded after an accepted mark alone; the opening query is still the single
        // one.
        QCOMPARE(t->calls("GetRecentTestByDate").size(), 1);
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(1)).value("selected").toBool());
        QVERIFY(view->findChild<QWidget*>("btContainer")->isVisible());
    }

    // Moves through the pages, past the end, over the toggle and on to the next page. The dates
    // must stay those of the first query throughout, and the flags must hold for the pages after
    // the toggle.
    void oneWindowForAllPagesOfAQuery() {
        auto* view = openList();
        QVERIFY(view);
        view->paging()->nextPage();
        QVERIFY(t->waitForCalls("GetRecentTestByDate", 2));
        QTRY_VERIFY(!view->paging()->isLoading());
        view->paging()->nextPage();
        QVERIFY(t->waitForCalls("GetRecentTestByDate", 3));
        QTRY_VERIFY(!view->paging()->isLoading());
        view->paging()->nextPage(); // beyond the last page: nothing
        // Nothing can be waited for when no call is expected, so a short pause gives an unwanted
        // one time to appear before the count.
        QTest::qWait(50);
        QCOMPARE(t->calls("GetRecentTestByDate").size(), 3);
        // The toggle asks page 1 of the same window, with both flags.
        QTest::mouseClick(view->findChild<QPushButton*>("btShow"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetRecentTestByDate", 4));
        QTRY_VERIFY(!view->paging()->isLoading());
        view->paging()->nextPage();
        QVERIFY(t->waitForCalls("GetRecentTestByDate", 5));
        // In sending order: 0 to 2 are pages 1 to 3, 3 is the toggle and 4 the page after it.
        const QList<GatewayCall> calls = t->calls("GetRecentTestByDate");
        const QVariantList window = calls.first().arguments.mid(1, 2);
        QCOMPARE(window, QVariantList({"12/25/2026", "12/27/2026"}));
        for (const GatewayCall& call : calls)
            QCOMPARE(call.arguments.mid(1, 2), window);
        QCOMPARE(field(calls.at(3).arguments.value(5), "PageIndex").toInt(), 1);
        QCOMPARE(calls.at(3).arguments.mid(3, 2), QVariantList({true, true}));
        // Paging goes on from the toggle's page 1, so this is page 2 and not page 4, with both
        // flags still on.
        QCOMPARE(field(calls.at(4).arguments.value(5), "PageIndex").toInt(), 2);
        QCOMPARE(calls.at(4).arguments.mid(3, 2), QVariantList({true, true}));
    }

    // A tick made under one hospital must not survive into another one's list, where the same row
    // would be a different group.
    void hospitalSwitchReloadsUnderTheNewKey() {
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        // Setting the key on the shared model is enough; the open list reacts to it with a new
        // query.
        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        QVERIFY(t->waitForCalls("GetRecentTestByDate", 2));
        // The hospital key is the first argument, so 77 shows that the query used the new key and
        // not the 54 it was opened with.
        QCOMPARE(t->calls("GetRecentTestByDate").last().arguments.value(0).toInt(), 77);
        QTRY_VERIFY(!view->paging()->isLoading());
        QVERIFY(!view->findChild<QWidget*>("btContainer")->isVisible());
    }

    // The associate link replaces the arrow on such a row, but its tick still works: the bar
    // appears and the mark sends test 509.
    void aGroupOfOneUnmatchedTestShowsTheActionBar() {
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(tap(view->list(), 3, "checkStatus"));
        QVERIFY(view->findChild<QWidget*>("btContainer")->isVisible());
        QTest::mouseClick(view->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateMultipleRecentLabStatus"));
        const QVariant items = t->calls("UpdateMultipleRecentLabStatus").first().arguments.value(0);
        QCOMPARE(fieldOfEach(items, "TestId"), QVariantList{509});
    }

    void eachTapShowsItsOwnTestsResults() {
        registerLabScreens();
        auto* view = openList();
        QVERIFY(view);
        // The first request answers after the second.
        t->fixture->server().injectFault("*", StandinFault::delay(400, 1));
        QVERIFY(tap(view->list(), 0, "txtLabwork"));
        // Gives the first request time to reach the server while the delay is in force. Clearing
        // the faults right after keeps the second request from being delayed as well.
        QTest::qWait(30);
        t->fixture->server().clearFaults();
        QVERIFY(tap(view->list(), 1, "txtLabwork"));
        // Generous waits: under a loaded machine the two answers take their time.
        QTRY_COMPARE_WITH_TIMEOUT(t->app->navigator()->length(), 2, 15000);
        // Both answers open a screen of their own: one over the list makes 2, both make 3.
        QTRY_COMPARE_WITH_TIMEOUT(t->app->navigator()->length(), 3, 15000);
        // Each detail holds the test it was asked for with that test's results.
        for (int depth = 1; depth < 3; ++depth) {
            // Depth 0 is the list, so the two results screens are at 1 and 2. Which came first is
            // not assumed; the expected values are chosen from the id each one holds.
            const Record opened = Record::from(t->app->navigator()->dataAt(depth));
            const int id = Record::from(opened.value("selectedItem")).value("Id").toInt();
            const QString first =
                Record::from(opened.value("arr").toList().value(0)).value("Name").toString();
            QCOMPARE(first, id == 501 ? "WBC" : "Specific gravity");
            // Test 501 comes with three entries, as many as the tests in its group, and the other
            // test with one. Mixed-up answers would pair an id with the wrong count.
            QCOMPARE(opened.value("provider").toList().size(), id == 501 ? 3 : 1);
        }
        auto* detail = qobject_cast<LabworlDetailTestName*>(t->app->navigator()->activeView());
        QVERIFY(detail);
        // The top screen may show either test, so its title and first result are checked against
        // the test it says it shows.
        const int shown = Record::from(detail->shownTest()).value("Id").toInt();
        QCOMPARE(detail->title(), shown == 501 ? "CBC" : "Urinalysis");
        QCOMPARE(resultNames(detail).first(), shown == 501 ? "WBC" : "Specific gravity");
        t->app->screenshot("LabworlDetailTestName");
    }

    // The picker moves as soon as the user chooses, before the results are there. When they fail
    // to arrive, title, results and picker must all go back to the test that is still shown.
    void pickingATestThatFailsKeepsTheShownTest() {
        LabworlDetailTestName* detail = nullptr;
        openFirstResults(detail);
        QVERIFY(detail);
        QCOMPARE(detail->picker()->currentIndex(), 0);
        QCOMPARE(detail->picker()->itemText(2), "Chemistry panel");
        // Set up after the first results have opened, since those come from the same service.
        t->scriptFault(Vevadiz, "GetParamResultByTestAndPet", "results are offline");
        detail->picker()->setCurrentIndex(2);
        // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the test
        // emits it to complete the pick.
        emit detail->picker()->activated(2);
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("results are offline"));
        FrameTestApp::answerAlert();
        QCOMPARE(detail->title(), "CBC");
        QCOMPARE(resultNames(detail).first(), "WBC");
        // The picker is put back from 2 to 0; left at 2 it would name a test whose results are not
        // on the screen.
        QCOMPARE(detail->picker()->currentIndex(), 0);
    }

    // The open drop-down of tests reads: every entry stands out from its background, is a
    // finger high, and the current one is marked.
    void theOpenPickerReads() {
        LabworlDetailTestName* detail = nullptr;
        openFirstResults(detail);
        QVERIFY(detail);
        QComboBox* picker = detail->picker();
        // The comparison with the current entry needs at least one other entry, or it would pass
        // without checking anything.
        QVERIFY(picker->count() > 1);
        picker->showPopup();
        QAbstractItemView* entries = picker->view();
        QTRY_VERIFY(entries->isVisible());
        // Runs the outstanding layout and paint events, so that the picture shows the finished
        // entries.
        QCoreApplication::processEvents();
        Screenshot::save(entries->window(), "LabworlDetailTestName_openPicker");
        const QImage shot = entries->viewport()->grab().toImage();
        // The grabbed picture is in device pixels while the entry rectangles are in logical ones.
        // At a ratio of 2, an entry 48 high at y 48 covers 96 pixel rows from y 96 on.
        const qreal ratio = shot.devicePixelRatio();
        QList<QRgb> backgrounds;
        for (int row = 0; row < picker->count(); ++row) {
            const QRect entry = entries->visualRect(entries->model()->index(row, 0));
            const QString what = QString("entry %1 \"%2\"").arg(row).arg(picker->itemText(row));
            // The minimum of 48 is scaled by the same density the interface uses, so the rule
            // holds on dense screens too.
            QVERIFY2(entry.height() >= toolkit::Density::scaled(48),
                     qPrintable(what + QString(" is %1 px high").arg(entry.height())));
            const QRect at(entry.topLeft() * ratio, entry.size() * ratio);
            const auto [background, contrast] = backgroundAndContrast(shot, at);
            // A grey difference of 100 out of 255 is the least accepted, which an entry drawn in
            // nearly its own background colour does not reach.
            QVERIFY2(contrast >= 100,
                     qPrintable(what + QString(" does not stand out: %1").arg(contrast)));
            backgrounds << background;
        }
        const int current = picker->currentIndex();
        // Runs after all entries have been measured, because the current one may come after those
        // it is compared with.
        for (int row = 0; row < backgrounds.size(); ++row)
            if (row != current)
                QVERIFY2(backgrounds[row] != backgrounds[current],
                         qPrintable(QString("entry %1 looks like the current one").arg(row)));
        picker->hidePopup();
    }

    // Follows a test through the whole path: from the list into its group, marked there, and back
    // on the list as reviewed. On the way the screen must filter by status, keep its ticks to
    // itself, send one call for two presses and close once.
    void groupDetailShowsPendingThenAllAndMarksOnce() {
        registerLabScreens();
        auto* list = openList();
        QVERIFY(list);
        // The list shows reviewed tests too, so the group holds one.
        QTest::mouseClick(list->findChild<QPushButton*>("btShow"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetRecentTestByDate", 2));
        QTRY_VERIFY(!list->paging()->isLoading());
        QVERIFY(dashboardtest::tapPart<Row>(list->list(), 0, "btnGo"));
        auto* detail =
            qobject_cast<RecentlyUpdatedLabworkDetail*>(t->app->navigator()->activeView());
        QVERIFY(detail);
        QCOMPARE(detail->title(), "Labwork");
        // The group holds four tests but the screen opens with the three pending ones. Its own
        // toggle adds the reviewed one at once, without asking the service.
        QCOMPARE(detail->group()->rows()->length(), 3);
        QTest::mouseClick(detail->findChild<QPushButton*>("btShow"), Qt::LeftButton);
        QCOMPARE(detail->group()->rows()->length(), 4);
        // Copies: ticks here never reach the list's rows.
        QVERIFY(tap(detail->list(), 0, "checkStatus"));
        QVERIFY(tap(detail->list(), 1, "checkStatus"));
        // Reads the list's leading test, the same one that row 0 of the group screen shows ticked.
        QVERIFY(!Record::from(Record::from(list->paging()->rows()->getItemAt(0)).value("detail"))
                     .value("selected")
                     .toBool());
        t->app->screenshot("RecentlyUpdatedLabworkDetail");
        // Holds back the answer to the mark, so the second press falls while the first call is
        // still running.
        t->fixture->server().injectFault("*", StandinFault::delay(200, 1));
        auto* mark = detail->findChild<QPushButton*>("btnMark");
        QTest::mouseClick(mark, Qt::LeftButton);
        QTest::mouseClick(mark, Qt::LeftButton);
        QTRY_COMPARE(t->app->navigator()->length(), 1);
        // Time for a second close or call to show up, as the length is right after the first close
        // already.
        QTest::qWait(50);
        QCOMPARE(t->app->navigator()->length(), 1);
        // Closing once leads back to this very list; closing twice would have taken the list away
        // too.
        QCOMPARE(t->app->navigator()->activeView(), list);
        const QList<GatewayCall> calls = t->calls("UpdateMultipleRecentLabStatus");
        QCOMPARE(calls.size(), 1);
        const QVariant items = calls.first().arguments.value(0);
        // Only the ticked pending test.
        QCOMPARE(fieldOfEach(items, "TestId"), QVariantList{501});
        QCOMPARE(fieldOfEach(items, "UserName"), QVariantList{"jdoe"});
        QCOMPARE(fieldOfEach(items, "Status"), QVariantList{"Reviewed"});
        // Back on the list, which asks for its page 1 again and shows the test reviewed.
        QVERIFY(t->waitForCalls("GetRecentTestByDate", 3));
        QTRY_VERIFY(!list->paging()->isLoading());
        // Stays empty if test 501 is nowhere on the list, so the comparison then fails as well.
        QString status;
        for (const QVariant& g : list->paging()->rows()->toList())
            for (const QVariant& item : Record::from(g).value("RecentLabTest").toList())
                if (Record::from(item).value("Id").toInt() == 501)
                    status = Record::from(item).value("Status").toString();
        QCOMPARE(status, "Reviewed");
    }

    // The same path with the list's toggle left off: the mark succeeds, the list reloads when it
    // becomes active again, and the marked test is no longer among its rows.
    void aTestMarkedInTheGroupDetailLeavesTheListOfPendingTests() {
        registerLabScreens();
        auto* list = openList();
        QVERIFY(list);
        QVERIFY(dashboardtest::tapPart<Row>(list->list(), 0, "btnGo"));
        auto* detail =
            qobject_cast<RecentlyUpdatedLabworkDetail*>(t->app->navigator()->activeView());
        QVERIFY(detail);
        QVERIFY(tap(detail->list(), 0, "checkStatus"));
        QTest::mouseClick(detail->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QTRY_COMPARE(t->app->navigator()->activeView(), list);
        // The group screen's mark goes to another method, so the second query counted here is the
        // reload on return.
        QVERIFY(t->waitForCalls("GetRecentTestByDate", 2));
        QTRY_VERIFY(!list->paging()->isLoading());
        // "Show Reviewed" is off: the reviewed test is gone, the group's other tests stay.
        QStringList shown;
        // Collects each test as id and status, such as "503 Pending", so one list serves the
        // checks and also explains a failure.
        for (const QVariant& g : list->paging()->rows()->toList())
            for (const QVariant& item : Record::from(g).value("RecentLabTest").toList())
                shown << Record::from(item).value("Id").toString() + QLatin1Char(' ') +
                             Record::from(item).value("Status").toString();
        QVERIFY2(!shown.contains("501 Reviewed"), qPrintable(shown.join(", ")));
        QVERIFY2(shown.filter("Reviewed").isEmpty(), qPrintable(shown.join(", ")));
        // Guards against a list that passes the two checks above because it came back empty.
        QVERIFY2(shown.contains("503 Pending"), qPrintable(shown.join(", ")));
    }

    // First an unmark without ticks, answered by a message on the spot, then a refused mark. In
    // both cases the screen has to stay open.
    void groupDetailRefusalStaysWithTicks() {
        t->script(Vevadiz, "UpdateMultipleRecentLabStatus", [](const GatewayCall&) {
            return RecordTestApp::envelope(QVariant(), false, "Not allowed");
        });
        auto* detail = t->open<RecentlyUpdatedLabworkDetail>(
            {{"RecentLabTest", QVariantList{test(1, 201, "Pending"), test(2, 201, "Reviewed")}}});
        QTest::mouseClick(detail->findChild<QPushButton*>("btnUnmark"), Qt::LeftButton);
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Please check your item to unmark as reviewed");
        FrameTestApp::answerAlert();
        QVERIFY(tap(detail->list(), 0, "checkStatus"));
        QTest::mouseClick(detail->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        // Polled, unlike the first alert, because this one waits for the service's answer.
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("Not allowed"));
        FrameTestApp::answerAlert();
        QCOMPARE(t->app->navigator()->activeView(), detail);
        // The tick survives the refusal, so the user can press again without choosing the test
        // anew.
        QVERIFY(Record::from(detail->group()->rows()->getItemAt(0)).value("selected").toBool());
    }

    // The tests shown belong to the hospital that was left, so the screen closes by itself and
    // drops the tick without sending it.
    void groupDetailClosesOnHospitalSwitch() {
        // Something to fall back to: the length of 1 expected below is this view alone.
        QVERIFY(t->app->navigator()->pushView<toolkit::View>());
        auto* detail = t->open<RecentlyUpdatedLabworkDetail>(
            {{"RecentLabTest", QVariantList{test(1, 201, "Pending")}}});
        QVERIFY(tap(detail->list(), 0, "checkStatus"));
        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        QTRY_COMPARE(t->app->navigator()->length(), 1);
        QCOMPARE(t->calls("UpdateMultipleRecentLabStatus").size(), 0);
    }
};

// Creates the main function that runs the slots, data rows included. The moc file has to follow
// the class, as it defines the meta-object of a class declared right here.
QTEST_MAIN(TestRecentlyUpdatedLabwork)
#include "tst_RecentlyUpdatedLabwork.moc"
