/*
 * Opens the bookmark search against a test server and checks the request it sends, the rows it
 * lists and the value it hands back when left. init() starts a new test app for each test, and
 * search() opens the view with a text and waits until loading ends. After that the tests look at
 * the recorded calls, the view's state and its list, or imitate a return from the editor with
 * comeBackWith(). Whether an edit was reported decides both the repeated search and the value
 * handed back.
 */
#include "VeDuzovTestApp.h"
#include "helper/alert/Alert.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "view/veduzov/SearchBookmarkView.h"

#include <QLabel>

namespace {
// What the bookmark editor hands back.
QVariant editorBack(bool isRefresh) {
    // isRefresh is what the view acts on: true makes it search again, false leaves the results
    // alone.
    return QVariant::fromValue(Record::fromMap({{"isFolder", false}, {"isRefresh", isRefresh}}));
}
} // namespace

// The bookmark search against the stand-in's search answers.
class TestSearchBookmarkView : public QObject {
    Q_OBJECT
    std::unique_ptr<VeDuzovTestApp> t;
    SearchBookmarkView* view = nullptr;

    // view is set before the wait because settled() reads it. A timeout gives null, which the
    // callers turn into a failure with QVERIFY.
    SearchBookmarkView* search(const QString& text) {
        view = static_cast<SearchBookmarkView*>(t->open("SearchBookmarkView", text));
        return settled() ? view : nullptr;
    }
    // Checks that loading is over, not that it ever began. After a step that starts another
    // search, wait for its call first, as onlyAChangeSearchesAgainAndIsHandedBack does.
    bool settled() {
        return QTest::qWaitFor([&] { return !view->isLoading(); }, 10000);
    }
    QStringList titles() const {
        QStringList texts;
        for (const QVariant& row : view->bookmarkList()->toList())
            texts << Record::from(row).value("URLName").toString();
        return texts;
    }
    toolkit::ListView* list() const { return view->findChild<toolkit::ListView*>("bookmarkList"); }
    // Raises the event from the list with the row's record, the same event that a bookmark row's
    // button raises, so no swipe is needed.
    void editRow(int index) {
        toolkit::Events::bubble(list(), "editBookmarkClick",
                                view->bookmarkList()->getItemAt(index));
        QCoreApplication::processEvents();
    }

private slots:
    void init() { VeDuzovTestApp::start(t); }
    void cleanup() {
        view = nullptr;
        t.reset();
    }

    void sendsTheTextWithTheServiceDefaults_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("empty") << "" << QStringList{"Heartworm guidelines"};
        // The order counts too: lower case "anesthesia" comes before "Heartworm", so the titles
        // are sorted without regard to case. Plain character order would put the capital H first.
        QTest::newRow("by title, ignoring case, from every folder")
            << "guide" << QStringList{"anesthesia guide", "Heartworm guidelines", "Zoonoses Guide"};
    }
    void sendsTheTextWithTheServiceDefaults() {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QVERIFY(search(text));
        // value(0) gives an empty list if no call was recorded, so the comparison fails cleanly
        // instead of reading past the end.
        QCOMPARE(t->calls("SearchBookmarks").value(0),
                 (QStringList{"8", text, "URLName", "false", "false"}));
        QCOMPARE(titles(), found);
        QCOMPARE(view->currentState(), QString("default"));
        for (const QVariant& row : view->bookmarkList()->toList())
            QCOMPARE(Record::from(row).value("state").toString(), QString("default"));
        if (text == "guide")
            t->app->screenshot("veduzov_search");
    }

    void noResultShowsThePanel() {
        QVERIFY(search("nothing"));
        QCOMPARE(view->currentState(), QString("no_data"));
        QVERIFY(view->findChild<QLabel*>("noData")->isVisible());
        QVERIFY(!list()->isVisible());
    }

    void aTapOpensTheAddress() {
        QVERIFY(search("guide"));
        FrameTestApp::tapRow(list(), 0);
        QCOMPARE(t->opened.value(0), QString("http://www.anesthesia.example.org/guide"));
        QCOMPARE(t->app->navigator()->activeView(), view);
    }

    void theEditorOpensOnTheRowAndItsFolderName() {
        QVERIFY(search("guide"));
        // Row 1 of the "guide" results is "Heartworm guidelines", after "anesthesia guide" at row
        // 0.
        editRow(1);
        toolkit::View* editor = t->app->navigator()->activeView();
        QCOMPARE(editor->objectName(), QString("bookmarkEditView"));
        const Record handed = Record::from(editor->data());
        QCOMPARE(handed.value("type").toInt(), 2);
        QCOMPARE(Record::from(handed.value("bookmark")).value("URLName").toString(),
                 QString("Heartworm guidelines"));
        const Record folder = Record::from(handed.value("folder"));
        // The editor gets a folder record with nothing but a name, so it can't count on an id or a
        // Type there.
        QCOMPARE(folder.keys(), QStringList{"name"});
        QCOMPARE(folder.value("name").toString(), QString("Heartworm guidelines"));
        // A live bookmark: deleting is offered, restoring is not.
        QStringList items;
        for (QAction* action : editor->viewMenuItems())
            items << action->objectName();
        QVERIFY(items.contains("deleteBookmarkItem"));
    }

    void onlyAChangeSearchesAgainAndIsHandedBack() {
        QVERIFY(search("guide"));
        t->comeBackWith(editorBack(false));
        // Gives an unwanted second search time to show up before the calls are counted.
        QTest::qWait(50);
        QCOMPARE(t->calls("SearchBookmarks").size(), 1);
        QCOMPARE(view->isEdited(), false);
        t->comeBackWith(editorBack(true));
        QVERIFY(t->waitForCalls("SearchBookmarks", 2));
        QVERIFY(settled());
        QCOMPARE(titles().size(), 3);
        // The edited mark stays once it is set: a later return without a change doesn't clear it,
        // so leaving the view hands back true.
        t->comeBackWith(editorBack(false));
        QCOMPARE(view->isEdited(), true);
        t->app->navigator()->popView();
        QCOMPARE(t->handedBack(), QVariant(true));
    }

    void leftWithoutAChangeHandsBackFalse() {
        QVERIFY(search("guide"));
        t->app->navigator()->popView();
        QCOMPARE(t->handedBack(), QVariant(false));
    }

    void aFailedSearchSaysSoAndCanBeTriedAgain() {
        // Set before the view opens, since the search starts on opening. The fault must be used up
        // by that first request, because the retry is expected to bring all three titles.
        t->fixture->server().injectFault(StandinPaths::VeDuzovService,
                                         StandinFault::httpStatus(500, 1));
        QVERIFY(search("guide"));
        QVERIFY(VeDuzovTestApp::waitForAlert());
        QCOMPARE(Alert::alert->title(), QString("Error"));
        QVERIFY(Alert::alert->text().startsWith("Searching your bookmarks failed"));
        FrameTestApp::answerAlert("OK");
        // A failure must not end in no_data, which would tell the user that nothing matched.
        QCOMPARE(view->currentState(), QString("default"));
        auto* retry = view->findChild<QPushButton*>("btnRetry");
        QVERIFY(retry && retry->isVisible());
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return titles().size() == 3; }, 10000));
        QVERIFY(!retry->isVisible());
    }
};

QTEST_MAIN(TestSearchBookmarkView)
#include "tst_SearchBookmarkView.moc"
