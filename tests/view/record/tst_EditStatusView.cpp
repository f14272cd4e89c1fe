/*
 * Drives the editor for a patient's watchlist statuses and checks what it lists, what it ticks,
 * what a save sends and how refusals, empty answers and failed loads appear. Most tests put a
 * patient into ModelLocator and script the service answers before the view is pushed, because
 * opening it starts the load. Ticks are made with mouse clicks and read back through the view's
 * data list. One test scripts no answers and follows a save on to the patient record and the
 * watchlist.
 */
#include "RecordTestApp.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "view/dashboard/watchlist/WatchlistView.h"
#include "view/record/PetInfo.h"
#include "view/record/petinfo/status/EditStatusView.h"
#include "view/record/petinfo/status/StatusRendererComponent.h"

#include "helper/datacollection/LazyArrayCollection.h"
#include "helper/viewerbase/PagedListController.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Order and duplicates are kept as given, so a test can hand in one name twice and leave the
// weeding to the view. IsDefault is false on each row, so a true value found later cannot come
// from here.
QVariantList statuses(const QStringList& names) {
    QVariantList rows;
    for (const QString& name : names)
        rows << RecordTestApp::record({{"StatusName", name}, {"IsDefault", false}});
    return rows;
}

// An empty list still gives a patient who is on the watchlist, only without statuses, because the
// WatchlistStatus record is built either way. HospitalId 12 and the given watchlist id are what a
// save must send back as its first two arguments.
QVariant patientOnWatchlist(int watchlistId, const QStringList& names) {
    QVariantList held;
    for (const QString& name : names)
        held << RecordTestApp::record({{"StatusName", name}});
    return RecordTestApp::record(
        {{"AnimalId", 345},
         {"HospitalId", 12},
         {"WatchlistStatus",
          RecordTestApp::record({{"WatchlistId", watchlistId}, {"Status", held}})}});
}

// Reads the data list and not the renderers, so the result covers rows that have no renderer and
// follows the list's order.
QStringList shownNames(EditStatusView* view) {
    QStringList names;
    for (const QVariant& row : view->dataList()->toList())
        names << Record::from(row).value("StatusName").toString();
    return names;
}

// Lies under the editor in the navigator. Once a save closes the editor this view alone remains,
// which is why the tests take a length of 1 as proof of closing.
class Below : public toolkit::View {};
} // namespace

class TestEditStatusView : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    // The answer is built when the call arrives, after this method has returned, so the lambda
    // holds its own copy of the result. Calling it again after a scripted fault lets a retry
    // succeed.
    void offer(const QVariant& result) {
        t->script("WatchlistService", "GetStatusEnumeration",
                  [result](const GatewayCall&) { return RecordTestApp::envelope(result); });
    }
    // Returns null when the call or the end of the busy state does not come in time, so callers
    // check the pointer before they use it. Patient and answers must be in place beforehand.
    EditStatusView* openLoaded() {
        t->app->navigator()->pushView<Below>();
        auto* view = t->app->navigator()->pushView<EditStatusView>();
        // The call is awaited first: a missing loader strip alone could also mean that loading has
        // not begun yet.
        if (!t->waitForCalls("GetStatusEnumeration") ||
            !QTest::qWaitFor([] { return !LoaderMessage::strip(); }, 10000))
            return nullptr;
        // Runs what the finished load has queued, so that row renderers can be looked up right
        // after this returns.
        QCoreApplication::processEvents();
        return view;
    }
    // Taps the check box of a row on its box.
    static void tick(QCheckBox* check) {
        // A failed QVERIFY leaves only this helper. The test is marked as failed, but its caller
        // carries on with the next statement.
        QVERIFY(check);
        // Without a point QTest clicks the widget's centre, which can miss the clickable part of a
        // check box that is wider than its label.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    }
    // Null when the row has no renderer at present. The index counts the "All" row, so the first
    // status of the service is at 1.
    QCheckBox* checkOf(EditStatusView* view, int index) {
        toolkit::ItemRenderer* row = view->findChild<toolkit::ListView*>("list")->rendererAt(index);
        return row ? row->findChild<QCheckBox*>("check") : nullptr;
    }

private slots:
    // Qt Test runs init and cleanup around each data row too, so every row of a data-driven test
    // gets a new app.
    void init() { t = std::make_unique<RecordTestApp>(); }
    void cleanup() { t.reset(); }

    void listsAllThenEachStatusOnceAndTicksThePatients() {
        ModelLocator::getInstance()->setpetInfo(patientOnWatchlist(55, {"Boarding"}));
        // "Critical" comes twice and "All" comes last, yet the view must show All, Critical,
        // Boarding: its "All" row leads, and a repeated name keeps its first place.
        offer(statuses({"Critical", "Boarding", "Critical", "All"}));
        EditStatusView* view = openLoaded();
        QVERIFY(view);
        QCOMPARE(view->title(), QString("Add/Edit Status"));
        QCOMPARE(t->calls("GetStatusEnumeration").first().arguments, QVariantList{QString("jdoe")});
        QCOMPARE(shownNames(view), (QStringList{"All", "Critical", "Boarding"}));
        // The service sent "All" with IsDefault false, so true here shows that the leading row is
        // the view's own and not the one received.
        QCOMPARE(Record::from(view->dataList()->getItemAt(0)).value("IsDefault").toBool(), true);
        QVERIFY(!checkOf(view, 0)->isChecked());
        QVERIFY(!checkOf(view, 1)->isChecked());
        QVERIFY(checkOf(view, 2)->isChecked());
        QCOMPARE(checkOf(view, 2)->text(), QString("Boarding"));
        QCOMPARE(view->selectedNames(), QStringList{"Boarding"});
        t->app->screenshot("edit_status");
    }

    void tickingARowSetsItsSelectedAndBubbles() {
        ModelLocator::getInstance()->setpetInfo(patientOnWatchlist(55, {}));
        offer(statuses({"Critical"}));
        EditStatusView* view = openLoaded();
        QVERIFY(view);
        int bubbled = 0;
        toolkit::Events::listen(view, "selectionChange", [&](toolkit::Event&) { ++bubbled; });
        tick(checkOf(view, 0));
        // One click must give exactly one event at the view, although the check box sits deeper,
        // inside a row of the list.
        QCOMPARE(bubbled, 1);
        // "All" is a row like any other: only its own tick changes.
        QCOMPARE(Record::from(view->dataList()->getItemAt(0)).value("Selected").toBool(), true);
        QCOMPARE(Record::from(view->dataList()->getItemAt(1)).value("Selected").toBool(), false);
    }

    void savingSendsTheTickedNamesAndCloses_data() {
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("all and critical") << QList<int>{0, 1} << QStringList{"All", "Critical"};
        // Saving with no tick is allowed and sends an empty list, which is how a patient's
        // statuses are cleared.
        QTest::newRow("nothing") << QList<int>{} << QStringList{};
    }
    void savingSendsTheTickedNamesAndCloses() {
        QFETCH(QList<int>, ticks);
        QFETCH(QStringList, names);
        ModelLocator::getInstance()->setpetInfo(patientOnWatchlist(55, {}));
        offer(statuses({"Critical", "Boarding"}));
        t->script("WatchlistService", "UpdateWatchlistStatus",
                  [](const GatewayCall&) { return RecordTestApp::envelope(true); });
        EditStatusView* view = openLoaded();
        QVERIFY(view);
        // The rows are All, Critical, Boarding, so ticks 0 and 1 must send "All" and "Critical" by
        // name, in row order.
        for (int index : ticks)
            tick(checkOf(view, index));
        QTest::mouseClick(view->btnSave(), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateWatchlistStatus"));
        const QVariantList sent = t->calls("UpdateWatchlistStatus").first().arguments;
        QCOMPARE(sent.value(0).toInt(), 12);
        QCOMPARE(sent.value(1).toInt(), 55);
        QCOMPARE(sent.value(2).toStringList(), names);
        QVERIFY(QTest::qWaitFor([&] { return t->app->navigator()->length() == 1; }, 10000));
        QVERIFY(!LoaderMessage::strip());
        QVERIFY(!Alert::alert);
    }

    // Saved against the stand-in, the statuses show on the patient's record and on the
    // watchlist alike.
    void savedStatusesShowOnTheRecordAndTheWatchlist() {
        auto* record = t->open<PetInfo>({{"hospitalId", 54}, {"petId", 201}});
        // This test sets no patient in ModelLocator itself. The record is opened first and must
        // have its status before the editor opens on top of it.
        QVERIFY(QTest::qWaitFor([&] { return record->status() == "Post-op"; }, 10000));
        EditStatusView* view = openLoaded();
        QVERIFY(view);
        // The row is looked up by name because the statuses are not scripted here, so their order
        // is not the test's to fix. "Post-op" stays ticked, so both names are saved.
        tick(checkOf(view, int(shownNames(view).indexOf("Critical"))));
        QTest::mouseClick(view->btnSave(), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateWatchlistStatus"));
        QVERIFY(QTest::qWaitFor([&] { return !LoaderMessage::strip(); }, 10000));
        QVERIFY(!Alert::alert || !Alert::alert->text().contains("could not"));

        auto* reopened = t->open<PetInfo>({{"hospitalId", 54}, {"petId", 201}});
        QVERIFY(QTest::qWaitFor([&] { return !reopened->status().isEmpty(); }, 10000));
        // The record is opened afresh, so the joined text has to come from what was saved and not
        // from the view opened before.
        QCOMPARE(reopened->status(), QString("Critical, Post-op"));

        auto* watchlist = t->app->navigator()->pushView<WatchlistView>();
        QVERIFY(QTest::qWaitFor([&] { return watchlist->paging()->rows()->length() > 0; }, 10000));
        QCoreApplication::processEvents();
        toolkit::ItemRenderer* rex = watchlist->list()->rendererAt(0);
        QVERIFY(rex);
        QCOMPARE(Record::from(watchlist->paging()->rows()->getItemAt(0)).value("AnimalId").toInt(),
                 201);
        QCOMPARE(rex->findChild<QLabel*>("lblStatus")->text(), QString("Critical, Post-op"));
    }

    // The service can say no in two ways, with an answer marked unsuccessful or with a fault. Both
    // must end in the same alert carrying the server's words.
    void aRefusedSaveShowsTheServersMessageAndStays_data() {
        QTest::addColumn<bool>("fault");
        QTest::newRow("refused") << false;
        QTest::newRow("fault") << true;
    }
    void aRefusedSaveShowsTheServersMessageAndStays() {
        QFETCH(bool, fault);
        ModelLocator::getInstance()->setpetInfo(patientOnWatchlist(55, {"Critical"}));
        offer(statuses({"Critical", "Boarding"}));
        if (fault)
            t->scriptFault("WatchlistService", "UpdateWatchlistStatus", "Watchlist is locked");
        else
            t->script("WatchlistService", "UpdateWatchlistStatus", [](const GatewayCall&) {
                return RecordTestApp::envelope(false, false, "Watchlist is locked");
            });
        EditStatusView* view = openLoaded();
        QVERIFY(view);
        // Row 2 is "Boarding". "Critical" is ticked already from the patient's own statuses, so
        // two names must survive the failed save.
        tick(checkOf(view, 2));
        QTest::mouseClick(view->btnSave(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QVERIFY(Alert::alert->text().contains("The statuses could not be saved."));
        QVERIFY(Alert::alert->text().contains("Watchlist is locked"));
        QCOMPARE(Alert::alert->title(), QString("Error"));
        QVERIFY(!LoaderMessage::strip());
        t->app->screenshot("edit_status_save_failed");
        FrameTestApp::answerAlert();
        // Still open, ticks kept: the user can save again.
        QCOMPARE(t->app->navigator()->activeView(), view);
        QCOMPARE(view->selectedNames(), (QStringList{"Critical", "Boarding"}));
        // The new script replaces the refusal, so the second click on the same open view succeeds
        // and closes it.
        t->script("WatchlistService", "UpdateWatchlistStatus",
                  [](const GatewayCall&) { return RecordTestApp::envelope(true); });
        QTest::mouseClick(view->btnSave(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return t->app->navigator()->length() == 1; }, 10000));
    }

    void withoutAWatchlistEntryNothingIsSentOrTicked() {
        // Without a WatchlistStatus there is no watchlist id to save under, so the view has to
        // stop before the call.
        ModelLocator::getInstance()->setpetInfo(RecordTestApp::record({{"AnimalId", 345}}));
        offer(
            QVariantList{RecordTestApp::record({{"StatusName", "Critical"}, {"Selected", true}})});
        EditStatusView* view = openLoaded();
        QVERIFY(view);
        // The server's rows keep what they came with.
        QCOMPARE(Record::from(view->dataList()->getItemAt(1)).value("Selected").toBool(), true);
        QTest::mouseClick(view->btnSave(), Qt::LeftButton);
        // Checked without waiting: the alert must be up by the time the click returns, as no
        // service answer is involved.
        QVERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("not on the watchlist"));
        // Leaves time for a call that is wrongly sent late; without the pause the empty list would
        // prove little.
        QTest::qWait(50);
        QVERIFY(t->calls("UpdateWatchlistStatus").isEmpty());
    }

    void anAnswerWithoutStatusesShowsTheNoDataState() {
        // The call succeeds but its result is a null value, which must lead to the no-data state
        // and not to an error.
        offer(QVariant());
        EditStatusView* view = openLoaded();
        QVERIFY(view);
        QCOMPARE(view->currentState(), QString("nodata"));
        QVERIFY(view->findChild<QLabel*>("lblNoData")->isVisible());
        t->app->screenshot("edit_status_no_data");
    }

    void aFailedLoadSaysSoAndCanBeTriedAgain() {
        t->scriptFault("WatchlistService", "GetStatusEnumeration", "Statuses are down");
        // Opened by hand because the thing to wait for is the alert, not the end of a successful
        // load.
        t->app->navigator()->pushView<Below>();
        auto* view = t->app->navigator()->pushView<EditStatusView>();
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QVERIFY(Alert::alert->text().contains("The watchlist statuses could not be loaded."));
        QVERIFY(!LoaderMessage::strip());
        FrameTestApp::answerAlert();
        offer(statuses({"Critical"}));
        QTest::mouseClick(view->findChild<QPushButton*>("btnRetry"), Qt::LeftButton);
        // Two rows are the view's "All" and the one status offered for the retry.
        QVERIFY(QTest::qWaitFor([&] { return view->dataList()->length() == 2; }, 10000));
    }
};

QTEST_MAIN(TestEditStatusView)
#include "tst_EditStatusView.moc"
