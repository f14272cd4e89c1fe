#include "../../view/TourStateChecks.h"
#include "../../view/record/GalleryTestApp.h"
#include "ReviewTestScreens.h"
#include "StandinPaths.h"
#include "TemporaryStoreFolder.h"
#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/component/DateSelectComponent.h"
#include "helper/viewerbase/CallFailure.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/SavedChoices.h"
#include "helper/viewerbase/ScreenClock.h"
#include "helper/viewerbase/ViewRecord.h"
#include "model/ConfigurationModel.h"
#include "model/HalvernsConfigurationModel.h"
#include "platform/remoting/Fault.h"
#include "services/ServicesModule.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/UrlOpener.h"
#include "view/components/PullRefreshGroup.h"
#include "vo/schedule/ScheduleFilterEntityVO.h"

#include <QLabel>
#include <QListWidget>

namespace {
const QString Source = ServicesModule::sourceOf("DailyOverviewService");
const QString List = QStringLiteral("GetDailyAppointmentWithEmailBounced");
const QString Update = QStringLiteral("UpdateReviewStatus");

// The ids are offset so that a mixed-up field shows in a comparison. Row 101 has owner 1101,
// patient 2101 and the name "Owner 101". Selected starts false, so rows arrive unticked.
QVariant row(int id) {
    return QVariant::fromValue(Record::fromMap({{"Id", id},
                                                {"OwnerId", 1000 + id},
                                                {"PatientId", 2000 + id},
                                                {"OwnerName", QString("Owner %1").arg(id)},
                                                {"PatientName", QString("Pet %1").arg(id)},
                                                {"Phone", "555 01 23"},
                                                {"Selected", false}}));
}

// Page `index` of `pages` full pages of 10 rows; row ids count on from page to page.
QVariant page(int index, int pages) {
    // page(2, 3) holds ids 200 to 209 and says there are 3 pages. Dividing an id by 100 therefore
    // gives back the page it came from, which the row filter test relies on.
    QVariantList rows;
    for (int i = 0; i < 10; ++i)
        rows << row(index * 100 + i);
    // Start from the module's ordinary success reply, so the answer passes as accepted and just
    // the rows and page count are set here.
    Record envelope = Record::from(ServicesModule::successRecord());
    envelope.set("Result", rows);
    envelope.set("PageCount", pages);
    return QVariant::fromValue(envelope);
}

// Wire order of the list call: hospital, from, to, doctor ids, show all twice, paging.
int pageIndexOf(const GatewayCall& call) {
    // Counting the order above from 0, hospital is 0, the dates are 1 and 2, the doctor ids 3,
    // show all 4 and 5, and paging 6. A call with fewer arguments yields a default PaginationVo
    // instead of failing here.
    return call.arguments.value(6).value<PaginationVo>().PageIndex;
}

// Wraps plain fields as a Record. The tests use it for gateway replies, for list items and for the
// data a screen is opened with, so one shape serves all three.
QVariant answer(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

QVariant doctor(const QString& name, int id, bool selected = true) {
    ScheduleFilterEntityVO entry;
    entry.name = name;
    entry.idDoctor = id;
    entry.selected = selected;
    return QVariant::fromValue(entry);
}
// A screen that asks for the hospital's doctors when it is made, and follows a hospital
// switch by the base's guard unless it is given one of its own.
strandkit::DelegateInvoker* doctorsCall(toolkit::View* screen) {
    return new strandkit::DelegateInvoker(
        bindOperation(ServiceLocator::getInstance()->schedulerServices,
                      &SchedulerService::GetAllDoctor),
        screen);
}

// Reads the hospital key at the moment of the call, not when the invoker was built. Running the
// same invoker again after a switch therefore asks about the new hospital, which InPlaceDoctors
// depends on.
void askForDoctors(strandkit::DelegateInvoker* call) {
    call->setArguments(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY()});
    call->execute();
}

// Counts how often it is constructed and how often its own guard reloads. The counters are static
// because a switch may replace the instance, and a count kept in the object would go with it. A
// test must reset them and set ownGuard before it pushes the screen.
class DoctorsScreen : public toolkit::View {
public:
    static inline int made = 0;
    static inline int ownReloads = 0;
    static inline bool ownGuard = false;
    DoctorsScreen() { ++made; }

protected:
    void creationComplete() override {
        // The call goes out before the optional guard is built, so with call watching on, a guard
        // of the screen's own has to take over from the one the base supplied.
        askForDoctors(doctorsCall(this));
        if (ownGuard)
            new HospitalSwitchGuard(this, [] { ++ownReloads; });
    }
};

// The same on the record screens' base: it shows the current client and patient.
class DoctorsRecord : public ViewRecord {
protected:
    void creationComplete() override {
        // The base class finishes its own set-up first, then the call goes out as it does in
        // DoctorsScreen.
        ViewRecord::creationComplete();
        askForDoctors(doctorsCall(this));
    }
};

// Reloads the doctors in place on a switch, by a guard it builds before or after its first
// call, and keeps the hospital each answer it took was about.
class InPlaceDoctors : public toolkit::View {
public:
    // Static because the navigator constructs the screen, so the test has to choose the order
    // before the push.
    static inline bool guardFirst = true;
    // One entry per completed answer the screen received, in order of arrival. A late answer about
    // the old hospital would show up here as an extra 54.
    QList<int> answeredFor;

protected:
    void creationComplete() override {
        // One invoker serves the first call and the reloads, so the subscription below is made
        // once and sees the answers of both.
        m_call = doctorsCall(this);
        m_call->subscribe(
            &strandkit::Task::completed, this, "taken", [this](strandkit::Task* task) {
                // The hospital is read from the reply, where the test's gateway handler echoes it,
                // and not from the current key. The key would name the new hospital even for an
                // old answer.
                answeredFor << Record::from(task->resultObject()).value("HospitalId").toInt();
            });
        if (guardFirst)
            follow();
        askForDoctors(m_call);
        if (!guardFirst)
            follow();
    }

private:
    void follow() {
        // On a switch the guard's action repeats the call on this same screen. askForDoctors()
        // picks up the new key, so nothing has to be passed in.
        new HospitalSwitchGuard(this, [this] { askForDoctors(m_call); });
    }
    strandkit::DelegateInvoker* m_call = nullptr;
};

} // namespace

class TestScreenBases : public QObject {
    Q_OBJECT

    std::unique_ptr<TemporaryStoreFolder> stores;
    std::unique_ptr<GalleryTestApp> app;
    // URLs handed to the opener, recorded instead of launched.
    QList<QUrl> opened;
    // Names of the registered record views, in the order they were built by a link.
    QStringList pushed;

    // Answers the list call with whichever page it asks for, so one registration covers first
    // loads, scrolling and reloads. The count is captured by value because the handler runs long
    // after this helper has returned.
    void pagesOf(int pages) {
        app->gateway().addOperation(Source, List, [pages](const GatewayCall& call) {
            return page(pageIndexOf(call), pages);
        });
    }
    BouncedList* openList() {
        // A screen lies below the list so that the list is not the bottom of the stack when
        // something is popped.
        app->navigator()->pushView<toolkit::View>(); // the menu below
        auto* view = app->navigator()->pushView<BouncedList>();
        // Lets the queued creation work run. The first answer may still be out on return, so
        // callers wait for rows or for the call before they rely on either.
        QCoreApplication::processEvents();
        return view;
    }
    void scrollToEnd(toolkit::ListView* list) {
        // Pending layout has to finish first, or the maximum scroll position would not yet count
        // rows that have just arrived. The wait afterwards gives the list time to ask for its next
        // page.
        QCoreApplication::processEvents();
        list->setVerticalScrollPosition(list->maxScrollPosition());
        QTest::qWait(100);
    }
    // Opens a list of `pages` pages whose filter offers two doctors; true once its first page
    // was asked for.
    bool openListWithTwoDoctors(BouncedList*& view, int pages) {
        pagesOf(pages);
        view = openList();
        // The doctors are set after the screen is up and both start selected. A filter opened
        // later therefore offers two ticked entries, ids 4 and 5.
        view->doctors = {doctor("Dr. Ames", 4), doctor("Dr. Birch", 5)};
        return app->waitForCalls(List);
    }
    TestDoctorFilter* openFilterOf(BouncedList* view) {
        view->openFilter();
        QCoreApplication::processEvents();
        // Gives null when the view on top is not the filter, for example when it did not open.
        return dynamic_cast<TestDoctorFilter*>(app->navigator()->activeView());
    }
    void tick(toolkit::ListView* list, int index) {
        // The row is scrolled into view and events are processed before its renderer is looked up,
        // because a row off screen may have no widget to click.
        list->ensureIndexIsVisible(index);
        QCoreApplication::processEvents();
        auto* row = list->rendererAt(index);
        QVERIFY(row);
        auto* box = row->findChild<QCheckBox*>("tick");
        // On the box itself, not the empty rest of the check box.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    QList<GatewayCall> calls(const QString& operation) { return app->calls(operation); }

private slots:
    // As in the application: a screen's failed call that its handlers leave unsaid is told.
    void initTestCase() { CallFailure::watchScreenCalls(); }

    void init() {
        // Runs before each test and each data row. The store folder is made before the application
        // and removed after it, so the application does not outlive the folder.
        stores = std::make_unique<TemporaryStoreFolder>();
        app = std::make_unique<GalleryTestApp>();
        QVERIFY(app->fixture->isRunning());
        // The task cache is shared by the whole process. Without this, a list answer cached by an
        // earlier test could be served here and the expected gateway call would not be made.
        strandkit::GlobalTaskCache::clearAll();
        // A fixed day near the year's end makes the default date window predictable and lets it
        // cross into the next year.
        ScreenClock::setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 0)));
        opened.clear();
        pushed.clear();
        // Reporting success while recording the URL lets a test check a phone link without
        // starting anything on the machine.
        toolkit::UrlOpener::setOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        // Plain views stand under the two record names, so a row link can be followed without
        // loading a real record. The factory notes which name was asked for, and the view's data
        // shows what was passed.
        for (const QString& name : {RecordLinks::CLIENT_RECORD, RecordLinks::PET_INFO})
            toolkit::ViewRegistry::add(name, [this, name] {
                pushed << name;
                return new toolkit::View;
            });
    }
    void cleanup() {
        // Runs after failed tests too, so open alerts, the opener, the clock and the registered
        // views do not leak into the next test. The opener and the view factories capture this
        // object and are removed along with the rest.
        GalleryTestApp::closeAlerts();
        toolkit::UrlOpener::setOpener({});
        ScreenClock::reset();
        toolkit::ViewRegistry::remove(RecordLinks::CLIENT_RECORD);
        toolkit::ViewRegistry::remove(RecordLinks::PET_INFO);
        app.reset();
        stores.reset();
    }

    void pagesToTheLastPageAndNoFurther() {
        pagesOf(3);
        auto* view = openList();
        QVERIFY(app->waitForCalls(List));
        QCOMPARE(view->currentState(), PagedListController::DEFAULT);
        // Two scrolls are enough to fetch pages 2 and 3. The other two happen at the end of the
        // last page and must send nothing, so the call count stays at 3 for 30 rows.
        for (int i = 0; i < 4; ++i)
            scrollToEnd(view->list());
        QTRY_COMPARE(view->paging()->rows()->length(), 30);
        QTest::qWait(100);
        QCOMPARE(calls(List).size(), 3);
        QCOMPARE(pageIndexOf(calls(List).last()), 3);
        QVERIFY(!view->paging()->isLoading());
        app->screenshot("screen_bases_list");
    }

    void aRefusedPageKeepsTheRowsAndIsAskedAgain() {
        int refusals = 0;
        app->gateway().addOperation(Source, List, [&refusals](const GatewayCall& call) {
            // The page test comes first, so the counter moves for page 2 alone. Its first request
            // is refused and the retry gets real rows, while page 1 is never refused.
            if (pageIndexOf(call) == 2 && refusals++ == 0)
                return answer({{"IsSuccess", false}, {"Message", "The list is being rebuilt"}});
            return page(pageIndexOf(call), 3);
        });
        auto* view = openList();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        // The count keeps growing across tests, so it is compared with a value taken just before
        // the action. The short wait after the alert gives a second, unwanted one time to appear.
        const quint64 alerts = Alert::openedCount();
        scrollToEnd(view->list());
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(Alert::alert->text().contains("The list is being rebuilt"));
        QTest::qWait(100);
        QCOMPARE(Alert::openedCount(), alerts + 1);
        GalleryTestApp::closeAlerts();
        // A refusal must leave the list usable: the 10 rows stay, the failed page is remembered as
        // 2, loading ends and the state returns to the default. The retry button then asks for
        // page 2 again, not page 1.
        QCOMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(view->paging()->failedPage(), 2);
        QVERIFY(!view->paging()->isLoading());
        QCOMPARE(view->currentState(), PagedListController::DEFAULT);
        auto* retry = view->findChild<QPushButton*>("btnRetryPage");
        QVERIFY(retry->isVisible());
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_COMPARE(view->paging()->rows()->length(), 20);
        QVERIFY(!retry->isVisible());
        QCOMPARE(pageIndexOf(calls(List).last()), 2);
    }

    void aPageOfAnEarlierWindowIsDropped() {
        pagesOf(3);
        auto* view = openList();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        // The delay applies to one request, the page 2 call that the scroll below sends. It is
        // still unanswered when Go starts a new window.
        app->fixture->server().injectFault(StandinPaths::Website + "/gateway.aspx",
                                           StandinFault::delay(600, 1));
        scrollToEnd(view->list());
        QVERIFY(view->paging()->isLoading());
        const int generation = view->paging()->generation();
        view->windowBar()->startField()->setSelectedDate(QDateTime(QDate(2027, 1, 4), {}));
        QTest::mouseClick(view->windowBar()->goButton(), Qt::LeftButton);
        // Go raises the generation by one at once, and an answer belonging to an older generation
        // must be dropped. The three calls are page 1 and page 2 of the old window and page 1 of
        // the new one.
        QCOMPARE(view->paging()->generation(), generation + 1);
        QTRY_COMPARE(calls(List).size(), 3);
        // Waits longer than the 600 ms delay, so the old page 2 has arrived by now. Had it been
        // accepted, the list would show 20 rows and stand on page 2.
        QTest::qWait(900);
        QCOMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(view->paging()->currentPage(), 1);
        QCOMPARE(calls(List).last().arguments.value(1).toString(), QString("01/04/2027"));
    }

    void theWindowOfPageOneIsKeptOnPageTwo() {
        pagesOf(3);
        auto* view = openList();
        QVERIFY(app->waitForCalls(List));
        // Today (30 December) to three days on, across the year's end.
        QCOMPARE(calls(List).first().arguments.mid(1, 2),
                 (QVariantList{"12/30/2026", "01/02/2027"}));
        // A picked date without Go changes nothing that is sent.
        view->windowBar()->endField()->setSelectedDate(QDateTime(QDate(2027, 2, 1), {}));
        scrollToEnd(view->list());
        QVERIFY(app->waitForCalls(List, 2));
        QCOMPARE(pageIndexOf(calls(List).last()), 2);
        QCOMPARE(calls(List).last().arguments.mid(1, 2),
                 (QVariantList{"12/30/2026", "01/02/2027"}));
        // Go is what commits the picked date. The end moves from 01/02/2027 to 02/01/2027 with
        // this call, and paging starts over at page 1.
        QTest::mouseClick(view->windowBar()->goButton(), Qt::LeftButton);
        QVERIFY(app->waitForCalls(List, 3));
        QCOMPARE(pageIndexOf(calls(List).last()), 1);
        QCOMPARE(calls(List).last().arguments.mid(1, 2),
                 (QVariantList{"12/30/2026", "02/01/2027"}));
    }

    // A reply without an IsSuccess field counts as accepted; an explicit false or a fault counts
    // as refused. The last column is text that the alert must contain, and it stays empty for
    // accepted replies.
    void marks_data() {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("told");
        QTest::newRow("IsSuccess false")
            << answer({{"IsSuccess", false}, {"Message", "Locked"}}) << false << "Locked";
        QTest::newRow("fault") << QVariant::fromValue(Fault::make("Server.Error", "Gone away"))
                               << false << "Gone away";
        QTest::newRow("IsSuccess true") << answer({{"IsSuccess", true}}) << true << "";
        QTest::newRow("no IsSuccess") << answer({{"Result", 3}}) << true << "";
    }
    void marks() {
        QFETCH(QVariant, reply);
        QFETCH(bool, accepted);
        QFETCH(QString, told);
        pagesOf(3);
        app->gateway().addResult(Source, Update, reply);
        auto* view = openList();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        auto* bar = view->findChild<QWidget*>("markBar");
        QVERIFY(!bar->isVisible());
        // Rows 1 and 3 of page 1 carry the ids 101 and 103, which the update call below must send
        // together. The first tick is what brings up the mark bar.
        tick(view->list(), 1);
        tick(view->list(), 3);
        QVERIFY(bar->isVisible());
        const int asked = calls(List).size();
        const quint64 alerts = Alert::openedCount();
        QTest::mouseClick(view->findChild<QPushButton*>("btnReviewed"), Qt::LeftButton);
        QVERIFY(app->waitForCalls(Update));
        // Wire order: hospital, ids, tab, flag.
        QCOMPARE(calls(Update).last().arguments,
                 (QVariantList{54, QVariantList{101, 103}, "BouncedTab", true}));
        // Acceptance reloads from page 1, hides the bar and shows no alert. Refusal shows exactly
        // one alert and keeps both ticks and the bar without a reload, so the user can press the
        // button again.
        if (accepted) {
            QVERIFY(app->waitForCalls(List, asked + 1));
            QCOMPARE(pageIndexOf(calls(List).last()), 1);
            QTRY_VERIFY(!bar->isVisible());
            QCOMPARE(Alert::openedCount(), alerts);
        } else {
            QVERIFY(GalleryTestApp::waitForAlert());
            QVERIFY(Alert::alert->text().contains(told));
            QTest::qWait(100);
            QCOMPARE(Alert::openedCount(), alerts + 1);
            QCOMPARE(view->marks->tickedRows().size(), 2);
            QVERIFY(bar->isVisible());
            QCOMPARE(calls(List).size(), asked);
        }
    }

    void aMarkButtonDoesNothingWhileItsCallRuns() {
        pagesOf(1);
        auto* view = openList();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        tick(view->list(), 0);
        // Holds the update call open for 400 ms so that the second click surely falls while the
        // first is still running. One recorded call at the end shows that the second click was
        // ignored.
        app->fixture->server().injectFault(StandinPaths::Website + "/gateway.aspx",
                                           StandinFault::delay(400, 1));
        auto* button = view->findChild<QPushButton*>("btnReviewed");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(view->marks->isMarking());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!view->marks->isMarking());
        QTest::qWait(100);
        QCOMPARE(calls(Update).size(), 1);
    }

    void aMarkOfSeveralCallsCountsTheFailures() {
        pagesOf(1);
        app->gateway().addOperation(Source, Update, [](const GatewayCall& call) {
            // The button used here sends one call per row. Rows 0, 2 and 4 have the ids 100, 102
            // and 104, so the middle call fails and the others succeed, giving "1 of 3".
            if (call.arguments.value(1).toList() == QVariantList{102})
                return answer({{"IsSuccess", false}, {"Message", "Already closed"}});
            return ServicesModule::successRecord();
        });
        auto* view = openList();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        for (int index : {0, 2, 4})
            tick(view->list(), index);
        const int asked = calls(List).size();
        const quint64 alerts = Alert::openedCount();
        QTest::mouseClick(view->findChild<QPushButton*>("btnEach"), Qt::LeftButton);
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(calls(Update).size(), 3);
        QVERIFY(Alert::alert->text().contains("1 of 3"));
        QTest::qWait(100);
        QCOMPARE(Alert::openedCount(), alerts + 1);
        QVERIFY(Alert::alert->text().contains("Already closed"));
        // One failure among several is treated like a refusal of the whole: no reload happens, and
        // all three ticks stay, including those of the two calls that succeeded.
        QCOMPARE(calls(List).size(), asked);
        QCOMPARE(view->marks->tickedRows().size(), 3);
    }

    void nothingTickedSendsNothing() {
        auto* detail = app->navigator()->pushView<LabGroupDetail>(
            answer({{"RecentLabTest", QVariantList{answer({{"Id", 1}, {"Status", "Reviewed"}})}}}));
        QCoreApplication::processEvents();
        // The only item is already reviewed, so the pending view would be empty and there would be
        // no row to click. Even after the click, an item in this state does not count as something
        // to mark, so the alert appears and no call is sent.
        detail->group->setShowAll(true);
        tick(detail->findChild<toolkit::ListView*>("list"), 0);
        QTest::mouseClick(detail->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->text(), QString("Please check your item to mark as reviewed"));
        QCOMPARE(calls("UpdateMultipleRecentLabStatus").size(), 0);
    }

    void theGroupDetailTogglesPendingAndAllAndGoesBack() {
        const QVariantList tests{answer({{"Id", 1}, {"Status", "Pending"}, {"Selected", true}}),
                                 answer({{"Id", 2}, {"Status", "Reviewed"}}),
                                 answer({{"Id", 3}, {"Status", "Pending"}})};
        auto* below = app->navigator()->pushView<toolkit::View>();
        // The screen below has to survive while it is covered, because the test compares its
        // address after the return and reads the object handed back to it.
        below->setKeptAlive(true);
        auto* detail =
            app->navigator()->pushView<LabGroupDetail>(answer({{"RecentLabTest", tests}}));
        QCoreApplication::processEvents();
        auto* list = detail->findChild<toolkit::ListView*>("list");
        auto* strip = detail->findChild<QWidget*>("btContainer");
        // Items 1 and 3 are pending and item 2 is reviewed, so the group opens with 2 rows and
        // showing all gives 3.
        QCOMPARE(detail->group->rows()->length(), 2);
        QVERIFY(!strip->isVisible()); // ticked as opened, yet closed until a tick changes

        tick(list, 1);
        QVERIFY(strip->isVisible());
        // The list's own records are untouched by ticks made here.
        QVERIFY(!Record::from(tests.value(2)).value("Selected").toBool());

        auto* toggle = detail->findChild<QPushButton*>("btShow");
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(detail->group->rows()->length(), 3);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(detail->group->rows()->length(), 2);
        // Row 1 is item 3, ticked by hand above. Toggling to all and back drops that tick, while
        // item 1 keeps the one it was opened with. The mark call below therefore carries a single
        // status, for test 1.
        QVERIFY(!Record::from(detail->group->rows()->getItemAt(1)).value("Selected").toBool());

        app->screenshot("screen_bases_group_detail");
        QTest::mouseClick(detail->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QVERIFY(app->waitForCalls("UpdateMultipleRecentLabStatus"));
        const QVariantList statuses =
            calls("UpdateMultipleRecentLabStatus").last().arguments.value(0).toList();
        QCOMPARE(statuses.size(), 1);
        QCOMPARE(Record::from(statuses.value(0)).value("TestId").toInt(), 1);
        QTRY_COMPARE(app->navigator()->activeView(), below);
        QCOMPARE(below->returnedObject(), QVariant(QString("requreiRefresh")));
    }

    // A group whose items are all reviewed says so while it shows the pending ones.
    void aGroupWithNothingPendingSaysSo() {
        const QVariantList tests{answer({{"Id", 2}, {"Status", "Reviewed"}})};
        auto* detail =
            app->navigator()->pushView<LabGroupDetail>(answer({{"RecentLabTest", tests}}));
        QCoreApplication::processEvents();
        auto* list = detail->findChild<toolkit::ListView*>("list");
        // The empty pending view has to show the notice, and switching to all items brings the
        // reviewed row back and hides it again.
        QCOMPARE(detail->group->rows()->length(), 0);
        auto* notice = list->findChild<QLabel*>("noData");
        QVERIFY(notice && notice->isVisible());
        QVERIFY(notice->text().contains("reviewed"));
        app->screenshot("screen_bases_group_detail_all_reviewed");
        QTest::mouseClick(detail->findChild<QPushButton*>("btShow"), Qt::LeftButton);
        QCOMPARE(detail->group->rows()->length(), 1);
        QVERIFY(!notice->isVisible());
    }

    // Each doctor is a row a finger can hit, its tick box too.
    void filterRowsAreFingerHigh() {
        BouncedList* view = nullptr;
        QVERIFY(openListWithTwoDoctors(view, 1));
        auto* filter = openFilterOf(view);
        QVERIFY(filter);
        const QStringList small = tourstate::smallTargets(filter);
        QVERIFY2(small.isEmpty(), qPrintable(small.join(", ")));
        QListWidget* entries = filter->entries();
        const QRect row = entries->visualItemRect(entries->item(0));
        QVERIFY(row.height() >= toolkit::Density::scaled(48));
        // A tap on the name, away from the box, ticks and unticks.
        const Qt::CheckState before = entries->item(0)->checkState();
        // The centre of the row lies well to the right of the tick box, so these clicks prove that
        // the whole row reacts. Two taps must restore the first state, which rules out a double
        // toggle per tap.
        const QPoint onName(row.center().x(), row.center().y());
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, onName);
        QVERIFY(entries->item(0)->checkState() != before);
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, onName);
        QCOMPARE(entries->item(0)->checkState(), before);
        app->screenshot("screen_bases_doctor_filter");
    }

    void aCancelledFilterChangesNothing_data() {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("cancel button") << false;
        QTest::newRow("back key") << true;
    }
    void aCancelledFilterChangesNothing() {
        QFETCH(bool, backKey);
        BouncedList* view = nullptr;
        QVERIFY(openListWithTwoDoctors(view, 1));
        auto* filter = openFilterOf(view);
        QVERIFY(filter);
        QCOMPARE(filter->entries()->count(), 2);
        // Makes a change that would matter if it were kept. Leaving by the button or the back key
        // must then cause no second list call, leave the doctor selected on the screen and store
        // nothing.
        filter->entries()->item(0)->setCheckState(Qt::Unchecked);
        if (backKey)
            app->navigator()->backKey();
        else
            QTest::mouseClick(filter->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
        QTRY_COMPARE(app->navigator()->activeView(), view);
        QTest::qWait(100);
        QCOMPARE(calls(List).size(), 1);
        QVERIFY(FilterEntries::isSelected(view->doctors.value(0)));
        QVERIFY(ModelLocator::getInstance()
                    ->CONFIGURATION()
                    ->halverns()
                    ->selectedDoctorAppointmentBouncedEmail()
                    .isEmpty());
    }

    void aConfirmedFilterIsSavedAndReloadsPageOne() {
        BouncedList* view = nullptr;
        QVERIFY(openListWithTwoDoctors(view, 3));
        // Moves on to page 2 first, so that the return to page 1 after confirming is a real change
        // and not the state the list was already in.
        scrollToEnd(view->list());
        QVERIFY(app->waitForCalls(List, 2));
        auto* filter = openFilterOf(view);
        filter->entries()->item(0)->setCheckState(Qt::Unchecked);
        app->screenshot("screen_bases_filter");
        QTest::mouseClick(filter->findChild<QPushButton*>("btnConfirm"), Qt::LeftButton);
        QVERIFY(app->waitForCalls(List, 3));
        QCOMPARE(pageIndexOf(calls(List).last()), 1);
        // With the first doctor unticked, only id 5 remains in the doctor argument.
        QCOMPARE(calls(List).last().arguments.value(3).toList(), QVariantList{5});
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        const SavedChoices saved(TestDoctorFilter::Saved);
        QVERIFY(!saved.isSelected("Dr. Ames"));
        QVERIFY(saved.isSelected("Dr. Birch"));
        // A name that was never stored counts as selected, so a doctor added later is not hidden
        // by an old saved choice.
        QVERIFY(saved.isSelected("Dr. Nobody"));
    }

    void aKeptScreenReloadsUnderTheNewHospital() {
        pagesOf(2);
        auto* view = openList();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        tick(view->list(), 0);
        app->navigator()->pushView<toolkit::View>(); // the record above the list
        QCoreApplication::processEvents();
        // The list is covered by another screen when the key changes, yet it reloads without
        // waiting to be shown. The tick must go as well, since it belonged to a row of the former
        // hospital.
        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        QVERIFY(app->waitForCalls(List, 2));
        QCOMPARE(calls(List).last().arguments.value(0).toInt(), 77);
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        QVERIFY(view->marks->tickedRows().isEmpty());
        QVERIFY(view->paging()->hospitalGuard()->rowsAreCurrent());
    }

    void rowsOfAnotherHospitalAreNeverSent() {
        pagesOf(1);
        app->gateway().addOperation(Source, List, [](const GatewayCall& call) {
            // The hospitals get different rows: ids 100 to 109 for hospital 54 and 900 to 909 for
            // the other. The first id therefore tells whose rows are on screen.
            return call.arguments.value(0).toInt() == 54 ? page(1, 1) : page(9, 1);
        });
        auto* view = openList();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        tick(view->list(), 0);
        // The key moves while the answer under the new key is still out.
        app->fixture->server().injectFault(StandinPaths::Website + "/gateway.aspx",
                                           StandinFault::delay(500, 1));
        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        // At this moment the ticked row still belongs to 54 while the key already says 77. Sending
        // it would pair an old id with the new hospital, so the press must send no update.
        QTest::mouseClick(view->findChild<QPushButton*>("btnReviewed"), Qt::LeftButton);
        QTRY_COMPARE(Record::from(view->paging()->rows()->getItemAt(0)).value("Id").toInt(), 900);
        QCOMPARE(calls(Update).size(), 0);
    }

    void aScreenThatClosesOnASwitchGoesWhenShownAgain() {
        auto* below = app->navigator()->pushView<toolkit::View>();
        below->setKeptAlive(true);
        auto* screen = app->navigator()->pushView<toolkit::View>();
        screen->setKeptAlive(true);
        bool emptied = false;
        new HospitalSwitchGuard(
            screen, [&emptied] { emptied = true; }, HospitalSwitchGuard::OnSwitch::Close);
        app->navigator()->pushView<toolkit::View>(); // a record above it
        QCoreApplication::processEvents();
        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        // The guard's action runs during the switch, even though the screen is covered. Closing is
        // put off: the stack still holds 3 views until the top one is popped, and then the screen
        // goes as well and leaves the bottom one active.
        QVERIFY(emptied);
        QCOMPARE(app->navigator()->length(), 3);
        app->navigator()->popView();
        QTRY_COMPARE(app->navigator()->activeView(), below);
    }

    // A screen that loads a hospital's data follows a switch without a guard of its own: made
    // anew under the new hospital, or closed when it shows a row it was opened with; a guard
    // of its own takes the base's place.
    void aScreenFollowsASwitchByTheBaseUnlessItHasItsOwnGuard_data() {
        QTest::addColumn<bool>("withRow");
        QTest::addColumn<bool>("ownGuard");
        QTest::addColumn<bool>("recordScreen");
        // The row as a plain map of fields, as a record screen hands its client on.
        QTest::addColumn<bool>("asFields");
        QTest::newRow("opened alone: made anew") << false << false << false << false;
        QTest::newRow("opened with a row: closes") << true << false << false << false;
        QTest::newRow("its own guard: its own reload") << false << true << false << false;
        QTest::newRow("a record screen opened alone: closes") << false << false << true << false;
        QTest::newRow("its own guard, opened with fields naming a hospital: closes")
            << true << true << false << true;
    }
    void aScreenFollowsASwitchByTheBaseUnlessItHasItsOwnGuard() {
        QFETCH(bool, withRow);
        QFETCH(bool, ownGuard);
        QFETCH(bool, recordScreen);
        QFETCH(bool, asFields);
        // Turns on the base's handling, by which a screen that makes a hospital call gets a
        // default guard. The empty watcher set at the end of the test switches it off again for
        // the tests that follow.
        HospitalSwitchGuard::watchScreenCalls();
        DoctorsScreen::made = 0;
        DoctorsScreen::ownReloads = 0;
        DoctorsScreen::ownGuard = ownGuard;
        app->navigator()->pushView<toolkit::View>();
        // Counts the stack with the screen below but without the one under test. A closed screen
        // brings the length back to this value, and one made anew leaves it one higher.
        const int depth = app->navigator()->length();
        const QVariant data = !withRow ? QVariant()
                              : asFields
                                  ? QVariant(QVariantMap{{"clientId", 101}, {"hospitalId", 54}})
                                  : answer({{"HospitalId", 54}, {"Id", 7}});
        // A guarded pointer, because the switch may destroy the screen while the test still refers
        // to it.
        QPointer<toolkit::View> screen =
            recordScreen
                ? static_cast<toolkit::View*>(app->navigator()->pushView<DoctorsRecord>(data))
                : app->navigator()->pushView<DoctorsScreen>(data);
        QVERIFY(app->waitForCalls("GetAllDoctor"));
        QVERIFY(HospitalSwitchGuard::of(screen));
        QCOMPARE(HospitalSwitchGuard::of(screen)->isDefault(), !ownGuard);

        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        // A record screen or one opened with a row closes even if it has a guard of its own, since
        // what it shows belongs to the hospital being left. This case has to be tested before
        // ownGuard, because one data row sets both.
        if (withRow || recordScreen) {
            QTRY_COMPARE(app->navigator()->length(), depth);
        } else if (ownGuard) {
            // Compared without waiting, so the screen's own action has to run inside the key
            // change. The pause that follows gives a wrong remake time to happen before the
            // instance count is checked.
            QCOMPARE(DoctorsScreen::ownReloads, 1);
            QTest::qWait(50);
            QCOMPARE(app->navigator()->activeView(), screen.data());
            QCOMPARE(DoctorsScreen::made, 1);
        } else {
            QTRY_COMPARE(DoctorsScreen::made, 2);
            QVERIFY(app->waitForCalls("GetAllDoctor", 2));
            QCOMPARE(app->calls("GetAllDoctor").last().arguments.value(0).toInt(), 77);
            QCOMPARE(app->navigator()->length(), depth + 1);
            QVERIFY(app->navigator()->activeView() != screen.data());
        }
        ServiceWrapperBase::setHospitalCallWatcher({});
    }

    // A screen that reloads in place on a switch takes no late answer about the hospital left,
    // whether its guard was there before its first call or took over from the base's.
    void aReloadInPlaceTakesNoLateAnswerOfTheHospitalLeft_data() {
        QTest::addColumn<bool>("guardFirst");
        QTest::newRow("its guard before the first call") << true;
        QTest::newRow("its guard after the first call") << false;
    }
    void aReloadInPlaceTakesNoLateAnswerOfTheHospitalLeft() {
        QFETCH(bool, guardFirst);
        HospitalSwitchGuard::watchScreenCalls();
        InPlaceDoctors::guardFirst = guardFirst;
        app->gateway().addOperation(ServicesModule::sourceOf(QStringLiteral("SchedulerService")),
                                    QStringLiteral("GetAllDoctor"), [](const GatewayCall& call) {
                                        // Echoes the hospital that was asked about, so the screen
                                        // can tell the two answers apart whatever order they
                                        // arrive in.
                                        Record envelope =
                                            Record::from(ServicesModule::successRecord());
                                        envelope.set("HospitalId", call.arguments.value(0));
                                        return QVariant::fromValue(envelope);
                                    });
        ModelLocator::getInstance()->setHOSPITAL_KEY(54);
        StandinServer& server = app->fixture->server();
        server.clearRequests();
        // The first answer, about 54, comes after the one asked about 77.
        server.injectFault(QStringLiteral("*"), StandinFault::delay(300, 1));
        app->navigator()->pushView<toolkit::View>();
        QPointer<InPlaceDoctors> screen = app->navigator()->pushView<InPlaceDoctors>();
        // The first request must have reached the server before the key moves. Otherwise the
        // single delay could fall on the request about 77, and no late answer about 54 would
        // exist.
        QTRY_VERIFY(!server.requests().isEmpty());
        QVERIFY(!HospitalSwitchGuard::of(screen)->isDefault());

        ModelLocator::getInstance()->setHOSPITAL_KEY(77);
        QVERIFY(app->waitForCalls("GetAllDoctor", 2));
        // Outlasts the 300 ms delay, so the answer about 54 has had time to come in. The list must
        // hold 77 alone, and the screen must still be the same one.
        QTest::qWait(400);
        QVERIFY(screen);
        QCOMPARE(screen->answeredFor, QList<int>{77});
        ServiceWrapperBase::setHospitalCallWatcher({});
    }

    void alwaysReplaceShowsOnePageAtATime() {
        pagesOf(3);
        auto* view = openList();
        view->paging()->setAlwaysReplace(true);
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        scrollToEnd(view->list());
        QVERIFY(app->waitForCalls(List, 2));
        // Row 0 becoming 200 shows that page 2 took the place of page 1 instead of being added to
        // it. The list also has to jump back to the top, or the new page would open at its end.
        QTRY_COMPARE(Record::from(view->paging()->rows()->getItemAt(0)).value("Id").toInt(), 200);
        QCOMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(view->list()->verticalScrollPosition(), 0.0);
    }

    void rowLinksOpenTheRecordsAndThePhone() {
        pagesOf(1);
        auto* view = openList();
        QTRY_VERIFY(view->list()->rendererAt(0));
        auto* row = view->list()->rendererAt(0);
        QTest::mouseClick(row->findChild<QPushButton*>("owner"), Qt::LeftButton);
        QCOMPARE(pushed, QStringList{"ClientRecord"});
        // The first row has id 100, so its owner is 1100 and its patient 2100. Each link also
        // passes the hospital, here 54, along with the id.
        QCOMPARE(app->navigator()->activeView()->data(),
                 QVariant(QVariantMap{{"clientId", 1100}, {"hospitalId", 54}}));
        app->navigator()->popView();
        QCoreApplication::processEvents();
        // The renderer is looked up again after each return, because the list may have rebuilt its
        // row widgets in the meantime and the old pointer cannot be relied on.
        row = view->list()->rendererAt(0);
        QTest::mouseClick(row->findChild<QPushButton*>("patient"), Qt::LeftButton);
        QCOMPARE(pushed.last(), QString("PetInfo"));
        QCOMPARE(app->navigator()->activeView()->data(),
                 QVariant(QVariantMap{{"petId", 2100}, {"hospitalId", 54}}));
        app->navigator()->popView();
        QCoreApplication::processEvents();
        QTest::mouseClick(view->list()->rendererAt(0)->findChild<QPushButton*>("phone"),
                          Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl("tel:555 01 23")});
        // A number of nothing but spaces is refused, and the opener is not called.
        QVERIFY(!RecordLinks::callPhone("  "));
        QCOMPARE(opened.size(), 1);
    }

    void aPageTheFilterHidesEntirelyAsksForTheNext_data() {
        QTest::addColumn<int>("hiddenPage");
        QTest::newRow("first page hidden") << 1;
        QTest::newRow("later page hidden") << 2;
    }
    void aPageTheFilterHidesEntirelyAsksForTheNext() {
        QFETCH(int, hiddenPage);
        pagesOf(3);
        auto* view = openList();
        view->paging()->setRowFilter([hiddenPage](const QVariant& value) {
            // Integer division turns a row id into its page, so ids 200 to 209 give 2. The filter
            // is set after the first load has begun, so the list is reloaded to apply it from page
            // 1.
            return Record::from(value).value("Id").toInt() / 100 != hiddenPage;
        });
        view->paging()->reload();
        // With page 1 hidden, the list moves on to page 2 by itself, as there are no rows to
        // scroll. With page 2 hidden, one scroll must fetch pages 2 and 3, giving 20 rows and
        // current page 3.
        if (hiddenPage == 1) {
            QTRY_COMPARE(view->paging()->rows()->length(), 10);
            QCOMPARE(view->paging()->currentPage(), 2);
        } else {
            QTRY_COMPARE(view->paging()->rows()->length(), 10);
            scrollToEnd(view->list());
            QTRY_COMPARE(view->paging()->rows()->length(), 20);
            QCOMPARE(view->paging()->currentPage(), 3);
        }
        QCOMPARE(view->currentState(), PagedListController::DEFAULT);
    }

    void aPullReloadsPageOne() {
        pagesOf(3);
        auto* view = openList();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        scrollToEnd(view->list());
        QTRY_COMPARE(view->paging()->rows()->length(), 20);
        PullRefreshGroup* pull = PullRefreshGroup::attachTo(view->paging());
        QVERIFY(pull);
        const int asked = calls(List).size();
        // A negative position stands for a list dragged down past its top, here well beyond the
        // pull threshold. The refresh starts on letting go, so the released signal is sent by
        // hand.
        view->list()->setVerticalScrollPosition(
            -(pull->height() + 3 * PullRefreshGroup::threshold()));
        emit view->list()->released();
        QVERIFY(app->waitForCalls(List, asked + 1));
        QCOMPARE(pageIndexOf(calls(List).last()), 1);
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
    }

    // A list whose reload fails keeps the rows it showed, with the error and "Try again":
    // made anew on Back, pulled to refresh, or back from a confirmed change.
    void aFailedReloadKeepsTheRowsShown_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("made anew on Back") << "back";
        QTest::newRow("pulled") << "pull";
        QTest::newRow("back from a change") << "change";
    }
    void aFailedReloadKeepsTheRowsShown() {
        QFETCH(QString, how);
        bool failing = false;
        // The handler reads the flag by reference, so the same registration can serve good pages,
        // then refusals, then good pages again.
        app->gateway().addOperation(Source, List, [&failing](const GatewayCall& call) {
            if (failing)
                return answer({{"IsSuccess", false}, {"Message", "The list is being rebuilt"}});
            return page(pageIndexOf(call), 3);
        });
        BouncedList* view = openList();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        const QVariant firstRow = view->paging()->rows()->getItemAt(0);
        failing = true;
        const int asked = calls(List).size();
        // As a confirmed change does: the next answer comes from the server.
        strandkit::GlobalTaskCache::clearAll();
        if (how == "pull") {
            PullRefreshGroup* pull = PullRefreshGroup::attachTo(view->paging());
            QVERIFY(pull);
            view->list()->setVerticalScrollPosition(
                -(pull->height() + 3 * PullRefreshGroup::threshold()));
            emit view->list()->released();
        } else {
            // Without being kept alive the list is built anew when the screen above is popped.
            // With it the same list returns, and the confirmed change on the upper screen is what
            // makes it reload.
            view->setKeptAlive(how != "back");
            auto* above = app->navigator()->pushView<toolkit::View>();
            QCoreApplication::processEvents();
            if (how == "change")
                above->setConfirmedChange(true);
            app->navigator()->popView();
            QCoreApplication::processEvents();
            // In the "back" case the earlier pointer no longer names the list on screen, so the
            // view is fetched again before anything is read from it.
            view = dynamic_cast<BouncedList*>(app->navigator()->activeView());
            QVERIFY(view);
        }
        QVERIFY(app->waitForCalls(List, asked + 1));
        QCOMPARE(pageIndexOf(calls(List).last()), 1);
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(Alert::alert->text().contains("The list is being rebuilt"));
        GalleryTestApp::closeAlerts();
        QCOMPARE(view->paging()->rows()->length(), 10);
        // The first row is compared by value with the copy taken before the failure, because a
        // list made anew holds other objects with the same content.
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(0)) == Record::from(firstRow));
        QVERIFY(view->list()->isVisible());
        auto* retry = view->findChild<QPushButton*>("btnRetryPage");
        QVERIFY(retry->isVisible());
        failing = false;
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(app->waitForCalls(List, asked + 2));
        QTRY_VERIFY(!retry->isVisible());
        QCOMPARE(view->paging()->rows()->length(), 10);
    }
};

// Supplies main() and runs the private slots as tests. The generated moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestScreenBases)
#include "tst_ScreenBases.moc"
