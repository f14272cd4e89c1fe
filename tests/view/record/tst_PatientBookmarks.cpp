#include "../veduzov/VeDuzovTestApp.h"
#include "helper/alert/Alert.h"
#include "platform/soap/WebService.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "view/record/WidgetPetInfo.h"
#include "view/record/petinfo/veduzov/AssociatedBookmarkList.h"
#include "vo/PaginationParam.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

QVariant record(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

// The hospital stays the same throughout, so the pet id alone decides which bookmarks the server
// returns.
QVariant patient(int petId) {
    return record({{"hospitalId", 54}, {"petId", petId}});
}

// One scroll to the list's end, as a finger would.
void scrollToEnd(toolkit::ListView* list) {
    // New rows must be laid out first, or the maximum scroll position would still be that of the
    // shorter list. The second round lets the scroll take effect before the caller looks at the
    // result.
    QCoreApplication::processEvents();
    list->setVerticalScrollPosition(list->maxScrollPosition());
    QCoreApplication::processEvents();
}

} // namespace

// The patient's bookmarks: the page of the patient's links joined with the member's bookmarks.
class TestPatientBookmarks : public QObject {
    Q_OBJECT
    std::unique_ptr<VeDuzovTestApp> t;
    // Not owned here: it points into the app's view tree and is valid only as long as `t` lives.
    AssociatedBookmarkList* view = nullptr;

    // Gives null if the page is still loading after ten seconds. A failed load also settles, so a
    // returned view does not prove that rows arrived; tests of failures open the view themselves
    // and wait for the alert.
    AssociatedBookmarkList* open(int petId) {
        view =
            static_cast<AssociatedBookmarkList*>(t->open("AssociatedBookmarkList", patient(petId)));
        return settled() ? view : nullptr;
    }
    bool settled() {
        return QTest::qWaitFor([&] { return !view->paging()->isLoading(); }, 10000);
    }
    // Taken from the rows already joined, in list order, so the count is that of shown bookmarks
    // and not of links received.
    QStringList titles() const {
        QStringList texts;
        for (const QVariant& row : view->paging()->rows()->toList())
            texts << Record::from(row).value("URLName").toString();
        return texts;
    }
    QList<GatewayCall> linkCalls() const { return t->linkCalls("GetAssociatedBookmarkByPet"); }
    // The paging argument can arrive as a PaginationParam or as a plain record, depending on how
    // the call was captured. Both forms are read, so the tests need not care.
    static int pageOf(const GatewayCall& call) {
        const QVariant page = call.arguments.value(2);
        return page.canConvert<PaginationParam>() ? page.value<PaginationParam>().PageIndex
                                                  : Record::from(page).value("PageIndex").toInt();
    }

private slots:
    void init() {
        t = std::make_unique<VeDuzovTestApp>();
        // If this fails, Qt Test skips the test function, so no test runs without a signed-in app.
        QVERIFY(t->signedIn);
        ModelLocator::getInstance()->USER_DATA()->setUsername("demo");
        // The member's bookmarks are cached beyond a single view. Without clearing, an earlier
        // test's answer could be reused and the call counts would be wrong.
        strandkit::GlobalTaskCache::clearAll();
    }
    void cleanup() {
        // Dropped before the app is destroyed, so that no pointer to a deleted view is left for
        // the next test.
        view = nullptr;
        t.reset();
    }

    void joinsThePatientsLinksWithTheMembersBookmarks() {
        QVERIFY(open(201));
        QCOMPARE(view->title(), QString("Associated Bookmarks"));
        QCOMPARE(titles(),
                 (QStringList{"Rex - lab notes", "Heartworm guidelines", "Emergency protocols"}));
        const GatewayCall links = linkCalls().value(0);
        QCOMPARE(links.arguments.value(0).toString(), QString("demo"));
        QCOMPARE(links.arguments.value(1).toInt(), 201);
        QCOMPARE(pageOf(links), 1);
        // The member's bookmarks are asked for by member id, while the links above go by user name
        // and pet id.
        QCOMPARE(t->calls("LoadAllBookmarksForMember").value(0), QStringList{"8"});
        // The rows as the bookmark converter completes them: the link suffix is gone.
        const Record rex = Record::from(view->paging()->rows()->getItemAt(0));
        QCOMPARE(rex.value("SavedURL").toString(), QString("http://guides.example.com/cbc"));
        QCOMPARE(rex.value("isFolder"), QVariant(false));
        QVERIFY(!view->findChild<WidgetPetInfo*>()->isVisible());
        t->app->screenshot("patient_bookmarks");
    }

    void theJoin_data() {
        // Ids come as text, whole numbers or doubles, and all must compare equal when they name
        // the same number. The links set the outer order of the rows, the member's list only the
        // order within one id.
        QTest::addColumn<QVariantList>("links");
        QTest::addColumn<QStringList>("shown");
        const auto link = [](const QVariant& id) { return record({{"BookmarkId", id}}); };
        // Link "3205" comes first and finds b, then 3201 finds a, although the member's list has a
        // before b.
        QTest::newRow("links order, text ids match numbers")
            << QVariantList{link("3205"), link(3201)} << QStringList{"b", "a"};
        QTest::newRow("one link naming a bookmark twice shows it twice")
            << QVariantList{link(3201), link(3201)} << QStringList{"a", "a"};
        // Neither an unknown id nor a null one may give an empty row or match a bookmark by
        // accident.
        QTest::newRow("a link without a bookmark gives no row")
            << QVariantList{link(9999), link(QVariant())} << QStringList{};
        // Two bookmarks carry 3206, one as text and one as a double, so the single link gives c
        // and then d.
        QTest::newRow("every bookmark of an id, in the member list's order")
            << QVariantList{link(3206)} << QStringList{"c", "d"};
    }
    void theJoin() {
        QFETCH(QVariantList, links);
        QFETCH(QStringList, shown);
        const QVariantList bookmarks{record({{"SavedURLID", 3201}, {"URLName", "a"}}),
                                     record({{"SavedURLID", 3205}, {"URLName", "b"}}),
                                     record({{"SavedURLID", "3206"}, {"URLName", "c"}}),
                                     record({{"SavedURLID", 3206.0}, {"URLName", "d"}})};
        QStringList names;
        // The function is static and takes both lists as arguments, so no service call is needed.
        for (const QVariant& row : AssociatedBookmarkList::joinBookmarks(links, bookmarks))
            names << Record::from(row).value("URLName").toString();
        QCOMPARE(names, shown);
    }

    // An empty join must look the same whether there were no links at all or links that found no
    // bookmark.
    void noJoinedRowShowsNoData_data() {
        QTest::addColumn<int>("petId");
        QTest::newRow("no links") << 203;
        QTest::newRow("links to bookmarks the member no longer has") << 204;
    }
    void noJoinedRowShowsNoData() {
        QFETCH(int, petId);
        QVERIFY(open(petId));
        QCOMPARE(view->currentState(), QString("no_data"));
        QVERIFY(view->noDataLabel()->isVisible());
        if (petId == 203)
            t->app->screenshot("patient_bookmarks_no_data");
    }

    void threePagesAppendAndStop() {
        QVERIFY(open(202));
        auto* list = view->list();
        // The 45 bookmarks come as pages of 20, 20 and 5, so two scrolls are needed to load the
        // rest.
        QCOMPARE(titles().size(), 20);
        scrollToEnd(list);
        // The row count alone is not enough: the paging must be idle as well, so that the next
        // scroll does not meet a load in progress.
        QVERIFY(QTest::qWaitFor(
            [&] { return titles().size() == 40 && !view->paging()->isLoading(); }, 10000));
        QCOMPARE(pageOf(linkCalls().value(1)), 2);
        scrollToEnd(list);
        QVERIFY(QTest::qWaitFor(
            [&] { return titles().size() == 45 && !view->paging()->isLoading(); }, 10000));
        QCOMPARE(pageOf(linkCalls().value(2)), 3);
        // Mimi's bookmarks, each once, none of them another patient's.
        const QStringList shown = titles();
        // A set drops repeats, so equal sizes prove that no title was appended twice across the
        // pages.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
        for (const QVariant& row : view->paging()->rows()->toList()) {
            const QVariant pet = Record::from(row).value("PetId");
            // A bookmark may carry no PetId, which is accepted. One that does must name patient
            // 202.
            QVERIFY2(!pet.isValid() || pet.toInt() == 202,
                     qPrintable(Record::from(row).value("URLName").toString()));
        }
        scrollToEnd(list);
        QTest::qWait(100);
        // The last page was short, and a further scroll to the end must not ask for a fourth.
        QCOMPARE(linkCalls().size(), 3);
    }

    void aTapOpensTheAddressAsAWebPage() {
        QVERIFY(open(201));
        FrameTestApp::tapRow(view->list(), 2);
        QCOMPARE(t->opened.value(0), QString("http://www.vetemergency.example.org/protocols"));
        // The address is handed out to be opened elsewhere, so the list stays the active view.
        QCOMPARE(t->app->navigator()->activeView(), view);
    }

    void theEditorOpensOnTheRow() {
        QVERIFY(open(201));
        // The row's edit request is raised directly on the list, with the row as its data, so the
        // test does not depend on where the edit button is drawn.
        toolkit::Events::bubble(view->list(), "editBookmarkClick",
                                view->paging()->rows()->getItemAt(1));
        QCoreApplication::processEvents();
        toolkit::View* editor = t->app->navigator()->activeView();
        QCOMPARE(editor->objectName(), QString("bookmarkEditView"));
        const Record handed = Record::from(editor->data());
        QCOMPARE(handed.value("type").toInt(), 2);
        // The folder has to be an empty record. isRecord rules out a missing value, which the
        // emptiness check alone might let pass.
        QVERIFY(Record::isRecord(handed.value("folder")));
        QVERIFY(Record::from(handed.value("folder")).isEmpty());
        QCOMPARE(Record::from(handed.value("bookmark")).value("URLName").toString(),
                 QString("Heartworm guidelines"));
    }

    void onlyAChangeReloadsFromPageOneWithFreshBookmarks() {
        QVERIFY(open(202));
        // Page 2 is loaded first so that a reload can be told apart: it must drop from 40 rows
        // back to 20.
        scrollToEnd(view->list());
        QVERIFY(QTest::qWaitFor(
            [&] { return titles().size() == 40 && !view->paging()->isLoading(); }, 10000));
        // Counted after both pages are in, so the later difference covers only the reload.
        const int memberCalls = t->calls("LoadAllBookmarksForMember").size();
        // Coming back from the editor without a change must keep both pages and send nothing.
        t->comeBackWith(record({{"isFolder", false}, {"isRefresh", false}}));
        QTest::qWait(50);
        QCOMPARE(linkCalls().size(), 2);
        QCOMPARE(titles().size(), 40);
        // A change starts over: the third link call asks for page 1, and its rows replace the 40
        // instead of adding to them.
        t->comeBackWith(record({{"isFolder", false}, {"isRefresh", true}}));
        QVERIFY(settled());
        QCOMPARE(linkCalls().size(), 3);
        QCOMPARE(pageOf(linkCalls().value(2)), 1);
        QCOMPARE(titles().size(), 20);
        QCOMPARE(view->paging()->currentPage(), 1);
        // The member's bookmarks were asked for again, not taken from the cache.
        QCOMPARE(t->calls("LoadAllBookmarksForMember").size(), memberCalls + 1);
    }

    // Either call failing fails the page: it says what failed, ends the busy state and can be
    // asked for again.
    void aFailedCallFailsThePage_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind"); // 0 an HTTP error, 1 a remoting fault, 2 IsSuccess false
        QTest::newRow("the member's bookmarks fault") << StandinPaths::VeDuzovService << 0;
        QTest::newRow("the patient's links fault") << StandinPaths::Practice + "*" << 1;
        QTest::newRow("the patient's links refused") << StandinPaths::Practice + "*" << 2;
    }
    void aFailedCallFailsThePage() {
        QFETCH(QString, path);
        QFETCH(int, kind);
        // The fault must be in place before the view opens. It is never removed, yet the retry
        // below succeeds, so it spoils one request only.
        t->fixture->server().injectFault(path, kind == 0   ? StandinFault::httpStatus(500, 1)
                                               : kind == 1 ? StandinFault::amfFault(1)
                                                           : StandinFault::notSuccess(1));
        view =
            static_cast<AssociatedBookmarkList*>(t->open("AssociatedBookmarkList", patient(201)));
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QCOMPARE(Alert::alert->title(), QString("Error"));
        QVERIFY2(Alert::alert->text().startsWith("Loading the patient's bookmarks"),
                 qPrintable(Alert::alert->text()));
        QVERIFY(!view->paging()->isLoading());
        // A failure is not an empty result, so the no-data state must not show.
        QCOMPARE(view->currentState(), QString("default"));
        FrameTestApp::answerAlert("OK");
        // The button has to be visible after the alert is answered, as it is the user's way to ask
        // for the page again.
        auto* retry = view->findChild<QAbstractButton*>("btnRetryPage");
        QVERIFY(retry && retry->isVisible());
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return titles().size() == 3; }, 10000));
    }

    // A service description that never loaded is fetched for the call; one that cannot be had
    // fails the call instead of leaving it waiting.
    void theDescriptionIsFetchedForTheCall_data() {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("reachable") << true;
        QTest::newRow("unreachable") << false;
    }
    void theDescriptionIsFetchedForTheCall() {
        QFETCH(bool, reachable);
        // New services, and no description kept from the start: the call must fetch it.
        ServiceLocator::clearInstance();
        WebService::forgetDescriptions();
        QVERIFY(!ServiceLocator::getInstance()->veDuzovService->wsVeDuzov->isReady());
        // Only the unreachable case gets a fault, which makes the fetch of the description fail,
        // and the bookmark call with it.
        if (!reachable)
            t->fixture->server().injectFault(StandinPaths::VeDuzovService + "*",
                                             StandinFault::httpStatus(500, 1));
        view =
            static_cast<AssociatedBookmarkList*>(t->open("AssociatedBookmarkList", patient(201)));
        if (reachable) {
            QVERIFY(QTest::qWaitFor([&] { return titles().size() == 3; }, 10000));
            QVERIFY(!Alert::alert);
            return;
        }
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QVERIFY(!view->paging()->isLoading());
        // The alert must name the description as the cause, since the bookmark call itself never
        // got out.
        QVERIFY2(Alert::alert->text().contains("service description"),
                 qPrintable(Alert::alert->text()));
        FrameTestApp::answerAlert("OK");
        // A failed fetch must not be remembered: the retry fetches the description again and then
        // loads the three rows.
        QTest::mouseClick(view->findChild<QAbstractButton*>("btnRetryPage"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return titles().size() == 3; }, 10000));
    }
};

QTEST_MAIN(TestPatientBookmarks)
#include "tst_PatientBookmarks.moc"
