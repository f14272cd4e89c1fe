/*
 * Checks how the start screen of the bookmark folders loads, fails, retries and reloads, against a
 * test server. Pushing the view starts its load, so faults and delays are injected before the
 * push. Results are read from the view's folder list, from the shared model that the load fills
 * and from the calls the server recorded. Covering the view with another one and popping that
 * again is how the tests imitate leaving and coming back.
 */
#include "VeDuzovTestApp.h"
#include "helper/alert/Alert.h"
#include "model/VeDuzovModel.h"
#include "toolkit/View.h"
#include "view/veduzov/VeDuzovView.h"

#include <QLineEdit>

// The VeDuzov tab against the stand-in's folders.
class TestVeDuzovView : public QObject {
    Q_OBJECT
    std::unique_ptr<VeDuzovTestApp> t;

    // Gives null if loading hasn't ended within ten seconds. Tests that need a failed or
    // unfinished load push the view themselves.
    VeDuzovView* openLoaded() {
        auto* view = t->app->push<VeDuzovView>();
        if (!QTest::qWaitFor([&] { return !view->isLoading(); }, 10000))
            return nullptr;
        return view;
    }
    static QStringList names(VeDuzovView* view) {
        QStringList texts;
        for (const QVariant& row : view->folderList()->toList())
            texts << Record::from(row).value("name").toString();
        return texts;
    }

private slots:
    void init() { VeDuzovTestApp::start(t); }
    void cleanup() {
        // Loops because more than one alert may be waiting, and one left open would carry over
        // into the next test.
        while (Alert::alert)
            FrameTestApp::answerAlert("OK");
        t.reset();
    }

    void listsTheRootsThenTheDeletedRoot() {
        VeDuzovView* view = openLoaded();
        QVERIFY(view);
        QCOMPARE(names(view), (QStringList{"My Bookmarks", "Patient Links", "Deleted Folder"}));
        for (const QVariant& row : view->folderList()->toList())
            QCOMPARE(Record::from(row).value("isFolder"), QVariant(true));
        QCOMPARE(ModelLocator::getInstance()->VEDUZOV()->MAINFOLDERID(), 1);
        // The two deleted folders are kept in the model, while the list shows the single "Deleted
        // Folder" root for them.
        QCOMPARE(ModelLocator::getInstance()->VEDUZOV()->flatDeletedFolder().size(), 2);
        QCOMPARE(t->calls("LoadAllBookmarks").first(), QStringList{"8"});
        QCOMPARE(t->calls("LoadDeletedFolders").first(), QStringList{"8"});
        QCOMPARE(view->states()->currentState(), QString("default"));
        t->app->screenshot("veduzov_root");
    }

    void aFailedLoadSaysSoAndCanBeRetried() {
        // Has to come before the push, which already sends the first requests.
        t->fixture->server().injectFault(StandinPaths::VeDuzovService + "*",
                                         StandinFault::httpStatus(500, 1));
        auto* view = t->app->push<VeDuzovView>();
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QCOMPARE(Alert::alert->title(), QString("Error"));
        // A failed load must not leave part of the roots in the list.
        QVERIFY(view->folderList()->toList().isEmpty());
        QCOMPARE(view->states()->currentState(), QString("default"));
        FrameTestApp::answerAlert("OK");
        auto* retry = view->findChild<QPushButton*>("btnRetry");
        QVERIFY(retry && retry->isVisible());
        QTest::mouseClick(retry, Qt::LeftButton);
        // If the three roots don't arrive, the message shows the alert's text or, without an
        // alert, the state the view is stuck in.
        QVERIFY2(QTest::qWaitFor([&] { return view->folderList()->toList().size() == 3; }, 10000),
                 qPrintable(Alert::alert ? Alert::alert->text() : view->states()->currentState()));
        QVERIFY(!retry->isVisible());
    }

    void aLostServiceDescriptionIsLoadedAgain() {
        WebService* service = ServiceLocator::getInstance()->veDuzovService->wsVeDuzov;
        // Unreadable text makes the service not ready before the view opens, so the load can
        // succeed only if the description is fetched again on the way. The user must not see an
        // alert for it.
        service->loadWsdlText(QStringLiteral("not a description"));
        QVERIFY(!service->isReady());
        VeDuzovView* view = openLoaded();
        QVERIFY(view);
        QCOMPARE(view->folderList()->toList().size(), 3);
        QVERIFY(!Alert::alert);
    }

    void leavingDropsOnlyItsOwnLoadAndReloadsOnReturn() {
        t->fixture->server().injectFault(StandinPaths::VeDuzovService + "*",
                                         StandinFault::delay(400, 1));
        auto* view = t->app->push<VeDuzovView>();
        QVERIFY(view->isLoading());
        auto* cover = t->app->navigator()->pushView<toolkit::View>();
        QVERIFY(cover);
        QCoreApplication::processEvents();
        // Covering the view ends its loading state at once, without waiting for the delayed
        // answer.
        QVERIFY(!view->isLoading());
        // Longer than the 400 ms delay, so the late answer has had time to arrive and must have
        // been dropped: no rows and no alert.
        QTest::qWait(600);
        QVERIFY(view->folderList()->toList().isEmpty());
        QVERIFY(!Alert::alert);
        t->app->navigator()->popView(); // hands back nothing
        // This return reloads although nothing was handed back, because the roots never arrived.
        // With the roots already listed the same return doesn't reload, as the "nothing" case of
        // anyValueHandedBackReloads shows.
        QVERIFY(QTest::qWaitFor([&] { return view->folderList()->toList().size() == 3; }, 10000));
        QVERIFY(!Alert::alert);
    }

    void anyValueHandedBackReloads_data() {
        QTest::addColumn<QVariant>("handedBack");
        // Counts the first load as well, so 1 means no reload and 2 means one. What matters is
        // that a value is present, not what it says: false and a record with isRefresh false both
        // reload.
        QTest::addColumn<int>("loads");
        QTest::newRow("nothing") << QVariant() << 1;
        QTest::newRow("false") << QVariant(false) << 2;
        QTest::newRow("record without change")
            << QVariant::fromValue(Record::fromMap({{"isRefresh", false}})) << 2;
    }
    void anyValueHandedBackReloads() {
        QFETCH(QVariant, handedBack);
        QFETCH(int, loads);
        VeDuzovView* view = openLoaded();
        QVERIFY(view);
        auto* cover = t->app->navigator()->pushView<toolkit::View>();
        cover->setReturnObject(handedBack);
        t->app->navigator()->popView();
        QVERIFY(QTest::qWaitFor([&] { return !view->isLoading(); }, 10000));
        // Leaves time for a surplus load to be recorded before the calls are counted.
        QTest::qWait(50);
        QCOMPARE(t->calls("LoadAllBookmarks").size(), loads);
        QCOMPARE(view->folderList()->toList().size(), 3);
    }

    void searchTakesTheTextAndEmptiesTheBox() {
        VeDuzovView* view = openLoaded();
        QVERIFY(view);
        auto* box = view->findChild<QLineEdit*>("txtSearch");
        QTest::keyClicks(box, "rex");
        QTest::mouseClick(view->findChild<QPushButton*>("btnSearch"), Qt::LeftButton);
        // Read right after the click with no wait in between, so the box has to be cleared while
        // the click is handled.
        QVERIFY(box->text().isEmpty());
    }
};

QTEST_MAIN(TestVeDuzovView)
#include "tst_VeDuzovView.moc"
