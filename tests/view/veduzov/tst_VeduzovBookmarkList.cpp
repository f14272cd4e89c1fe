/*
 * Opens single bookmark folders against a test server and checks their rows, their menus and the
 * restore, delete and rename flows. roots() builds folder nodes through the real converter, and
 * openFolder() opens one and waits for its rows. Actions start from a menu item or a menuClick
 * event, pass through alerts that the test answers, and end in recorded service calls. The view's
 * type and the object it hands back tell the screen below what has changed, so several tests end
 * by popping the view.
 */
#include "VeDuzovTestApp.h"
#include "helper/alert/Alert.h"
#include "helper/veduzov/FolderNode.h"
#include "helper/veduzov/VeDuzovConverter.h"
#include "model/VeDuzovModel.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "view/veduzov/VeduzovBookmarkList.h"

// A bookmark folder against the stand-in's folders and bookmarks.
class TestVeduzovBookmarkList : public QObject {
    Q_OBJECT
    std::unique_ptr<VeDuzovTestApp> t;

    // The stand-in's tree roots as the VeDuzov tab shows them.
    QVariantList roots() {
        // Wraps flat rows in the Tables, Table1, Rows nesting that the converter reads. The parent
        // ids make the tree: Cardiology (2) and Clients (3) lie under My Bookmarks (1), and
        // Murmurs (5) lies under Cardiology. value(0) of the result is therefore My Bookmarks.
        QVariantList rows =
            VeDuzovConverter::LoadAllBookmarkFolder(
                QVariant::fromValue(Record::fromMap(
                    {{"Tables",
                      QVariant::fromValue(Record::fromMap(
                          {{"Table1",
                            QVariant::fromValue(Record::fromMap(
                                {{"Rows", QVariantList{folderRow(1, "My Bookmarks", {}),
                                                       folderRow(2, "Cardiology", 1),
                                                       folderRow(3, "Clients", 1),
                                                       folderRow(5, "Murmurs", 2)}}}))}}))}})))
                .toList();
        return rows;
    }
    // An invalid parent, passed as {}, leaves ParentFolderID out altogether, and that makes the
    // row a root. A parent of 1 is stored as the id of the folder above.
    static QVariant folderRow(int id, const QString& name, const QVariant& parent) {
        QVariantMap row{{"SavedFolderID", id}, {"FolderName", name}};
        if (parent.isValid())
            row["ParentFolderID"] = parent;
        return QVariant::fromValue(Record::fromMap(row));
    }
    static QVariant deletedRoot() {
        return QVariant::fromValue(Record::fromMap({{"id", -1},
                                                    {"name", "Deleted Folder"},
                                                    {"Type", "DeletedFolder"},
                                                    {"isMain", true},
                                                    {"isFolder", true}}));
    }
    VeduzovBookmarkList* openFolder(const QVariant& node) {
        auto* view = static_cast<VeduzovBookmarkList*>(t->open("VeduzovBookmarkList", node));
        // Waits for rows as well as for the end of loading, so a folder with nothing in it would
        // time out and give null. Tests on folders that may be empty call open() directly and wait
        // for the state alone or not at all.
        if (!QTest::qWaitFor(
                [&] {
                    return view->currentState() != "loading" &&
                           !view->folderList()->toList().isEmpty();
                },
                10000))
            return nullptr;
        return view;
    }
    static QStringList names(VeduzovBookmarkList* view) {
        QStringList texts;
        for (const QVariant& row : view->folderList()->toList()) {
            const Record r = Record::from(row);
            // Folders get a leading "+" and are read from name, bookmarks from URLName, so one
            // list of texts shows both the kind and the order of the rows.
            texts << (FolderNode::isSet(r, "isFolder") ? "+" + r.value("name").toString()
                                                       : r.value("URLName").toString());
        }
        return texts;
    }

private slots:
    void init() {
        VeDuzovTestApp::start(t);
        // The model is reached through a singleton that outlasts the test app, so deleted folders
        // from an earlier test are cleared here.
        ModelLocator::getInstance()->VEDUZOV()->setflatDeletedFolder({});
    }
    void cleanup() { t.reset(); }

    void listsSubFoldersThenBookmarks() {
        VeduzovBookmarkList* view = openFolder(roots().value(0));
        QVERIFY(view);
        QCOMPARE(view->title(), QString("My Bookmarks"));
        QCOMPARE(names(view).mid(0, 3),
                 (QStringList{"+Cardiology", "+Clients", "anesthesia monitoring"}));
        // Two sub-folders and five bookmarks. Murmurs isn't among them, as it lies one level
        // further down, inside Cardiology.
        QCOMPARE(names(view).size(), 2 + 5);
        // The second argument is the id of the opened folder.
        QCOMPARE(t->calls("LoadBookmarksForFolder").value(0), (QStringList{"8", "1"}));
        t->app->screenshot("veduzov_folder");
    }

    void theDeletedRootListsLooseDeletedBookmarks() {
        Record root = Record::from(deletedRoot());
        VeDuzovConverter::LoadAllDeletedBookmarkFolder(QVariant());
        VeduzovBookmarkList* view = openFolder(QVariant::fromValue(root));
        QVERIFY(view);
        QVERIFY(t->waitForCalls("LoadDeletedBookmarks"));
        // Sent without a folder id, unlike LoadBookmarksForFolder: these bookmarks belong to no
        // listed folder.
        QCOMPARE(t->calls("LoadDeletedBookmarks").value(0), QStringList{"8"});
        QVERIFY(names(view).contains("Outdated link"));
        t->app->screenshot("veduzov_deleted_root");
    }

    void mainFolderRefusesEditAndDelete_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("edit") << "editFolderItem"
                              << "The folder My Bookmarks can't be edited.";
        QTest::newRow("delete") << "deleteFolderItem"
                                << "The folder My Bookmarks can't be deleted.";
    }
    void mainFolderRefusesEditAndDelete() {
        QFETCH(QString, item);
        QFETCH(QString, refusal);
        VeduzovBookmarkList* view = openFolder(roots().value(0));
        QVERIFY(view);
        t->chooseMenuItem(item);
        QVERIFY(VeDuzovTestApp::shownAlert());
        QCOMPARE(VeDuzovTestApp::shownAlert()->text(), refusal);
        // The refusal has to come before any request, so not even a rejected delete may reach the
        // service.
        QVERIFY(t->calls("DeleteFolder").isEmpty());
    }

    void menuByKind_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("items");
        // The lists are compared with their order, so moving a menu item breaks the test just as
        // removing one does.
        QTest::newRow("own") << "Folder"
                             << QStringList{"addFolderItem", "addBookmarkItem", "editFolderItem",
                                            "deleteFolderItem"};
        QTest::newRow("deleted") << "DeletedFolder" << QStringList{"restoreFolderItem"};
        QTest::newRow("patient links") << "PatientFolder" << QStringList{};
    }
    void menuByKind() {
        QFETCH(QString, type);
        QFETCH(QStringList, items);
        // Doesn't wait for the load, so the menu must follow from the node's Type as soon as the
        // view is open.
        auto* view = static_cast<VeduzovBookmarkList*>(t->open(
            "VeduzovBookmarkList",
            QVariant::fromValue(Record::fromMap({{"id", 7}, {"name", "Rex"}, {"Type", type}}))));
        // Hides the helper names() inside this test; these are the object names of the menu items.
        QStringList names;
        for (QAction* action : view->viewMenuItems())
            names << action->objectName();
        QCOMPARE(names, items);
    }

    void restoringADeletedFolderRecoversThenMovesIt_data() {
        QTest::addColumn<bool>("mainFolderKnown");
        QTest::newRow("into the main folder") << true;
        QTest::newRow("no main folder known") << false;
    }
    void restoringADeletedFolderRecoversThenMovesIt() {
        QFETCH(bool, mainFolderKnown);
        ModelLocator::getInstance()->VEDUZOV()->setMAINFOLDERID(1);
        // The id is 1 in both cases, so this flag alone decides whether the restore goes ahead. An
        // id left in the model isn't enough.
        ModelLocator::getInstance()->VEDUZOV()->setMainFolderFound(mainFolderKnown);
        auto* view = static_cast<VeduzovBookmarkList*>(t->open(
            "VeduzovBookmarkList", QVariant::fromValue(Record::fromMap(
                                       {{"id", 4}, {"name", "Old"}, {"Type", "DeletedFolder"}}))));
        // Waits for the state alone, as this deleted folder may list nothing and openFolder()
        // would then time out.
        QVERIFY(QTest::qWaitFor([&] { return view->currentState() != "loading"; }, 10000));
        if (mainFolderKnown)
            t->app->screenshot("veduzov_deleted_folder");
        t->chooseMenuItem("restoreFolderItem");
        QCOMPARE(VeDuzovTestApp::shownAlert()->text(),
                 QString("Are you sure you want to restore the folder Old?"));
        QTest::mouseClick(VeDuzovTestApp::shownAlert()->findChild<QPushButton*>("YES"),
                          Qt::LeftButton);
        // With no main folder to move into, the answer YES leads to an information alert. The 200
        // ms give a wrongly sent recover call time to be recorded.
        if (!mainFolderKnown) {
            QVERIFY(VeDuzovTestApp::shownAlert());
            QCOMPARE(VeDuzovTestApp::shownAlert()->title(), QString("Information"));
            QTest::qWait(200);
            QVERIFY(t->calls("RecoverDeletedFolder").isEmpty());
            return;
        }
        QVERIFY(QTest::qWaitFor(
            [] {
                // Checks for null first, since there may be no alert between the answered question
                // and the success message.
                return VeDuzovTestApp::shownAlert() && VeDuzovTestApp::shownAlert()->text() ==
                                                           "Your folder was restored successfully";
            },
            10000));
        QCOMPARE(t->calls("RecoverDeletedFolder").value(0), (QStringList{"8", "4"}));
        // Folder 4 goes into folder 1, the main folder's id set above. Recovering comes with this
        // move of the folder itself, and its bookmarks are not moved one by one.
        QCOMPARE(t->calls("MoveFolder").value(0), (QStringList{"8", "4", "1"}));
        QVERIFY(t->calls("MoveBookMark").isEmpty());
    }

    void deletingASubFolderKeepsTheScreenAndReportsNothingOfItsOwn() {
        VeduzovBookmarkList* view = openFolder(roots().value(0));
        QVERIFY(view);
        Record cardiology = Record::from(view->folderList()->getItemAt(0));
        // Sends what the folder action menu hands back for a chosen entry, the folder with its
        // code, so the swipe and the menu aren't needed. Code 3 leads to the delete question.
        toolkit::Events::bubble(
            t->app->navigator()->activeView()->findChild<toolkit::ListView*>("folderList"),
            "menuClick",
            QVariant::fromValue(
                Record::fromMap({{"folder", QVariant::fromValue(cardiology)}, {"type", 3}})));
        QCOMPARE(VeDuzovTestApp::shownAlert()->text(),
                 QString("Are you sure you want to delete the folder Cardiology?"));
        QTest::mouseClick(VeDuzovTestApp::shownAlert()->findChild<QPushButton*>("YES"),
                          Qt::LeftButton);
        QVERIFY(QTest::qWaitFor(
            [] {
                return VeDuzovTestApp::shownAlert() && VeDuzovTestApp::shownAlert()->text() ==
                                                           "Your folder was deleted successfully";
            },
            10000));
        QTest::mouseClick(VeDuzovTestApp::shownAlert()->findChild<QPushButton*>("OK"),
                          Qt::LeftButton);
        // 2 is Cardiology's id, so the folder from the event is deleted and not the open one,
        // which is 1.
        QCOMPARE(t->calls("DeleteFolder").value(0), (QStringList{"8", "2"}));
        // The first load came from opening the folder; the second shows that the view refreshes
        // itself after the delete.
        QVERIFY(
            QTest::qWaitFor([&] { return t->calls("LoadBookmarksForFolder").size() == 2; }, 10000));
        QVERIFY(!names(view).contains("+Cardiology"));
        // The deleted folder was a child, so the open folder itself has nothing to report: its
        // type stays NO_ACTION and the returned record says isRefresh false.
        QCOMPARE(view->type(), int(VeduzovBookmarkList::NO_ACTION));
        t->app->navigator()->popView();
        QCOMPARE(Record::from(t->handedBack()).value("isRefresh"), QVariant(false));
    }

    void codesTravelAcrossTwoStackedFolders() {
        VeduzovBookmarkList* main = openFolder(roots().value(0));
        QVERIFY(main);
        Record cardiology = Record::from(main->folderList()->getItemAt(0));
        auto* child = static_cast<VeduzovBookmarkList*>(
            t->app->navigator()->pushView("VeduzovBookmarkList", QVariant::fromValue(cardiology)));
        // Waits for the state and not for rows, since the child folder may hold nothing to list.
        QVERIFY(QTest::qWaitFor([&] { return child->currentState() != "loading"; }, 10000));
        // The folder editor renamed the child's own folder.
        cardiology.set("name", "Heart");
        // A plain view takes the editor's place; what counts is the object it returns. The codes
        // differ by level: the child gets a new title and type REFRESH, while the folder below it
        // ends with NO_ACTION and the new name in its row.
        auto* editor = t->app->navigator()->pushView<toolkit::View>();
        editor->setReturnObject(
            QVariant::fromValue(Record::fromMap({{"isRefresh", true},
                                                 {"folder", QVariant::fromValue(cardiology)},
                                                 {"type", 4},
                                                 {"isFolder", true}})));
        t->app->navigator()->popView();
        QCOMPARE(child->title(), QString("Heart"));
        QCOMPARE(child->type(), int(VeduzovBookmarkList::REFRESH));
        t->app->navigator()->popView();
        QCOMPARE(main->type(), int(VeduzovBookmarkList::NO_ACTION));
        QCOMPARE(Record::from(main->folderList()->getItemAt(0)).value("name").toString(),
                 QString("Heart"));
    }

    void aBookmarkTapOpensItsWebAddress() {
        VeduzovBookmarkList* view = openFolder(roots().value(0));
        QVERIFY(view);
        // Looks the row up by its title, so the test doesn't depend on how many folders come
        // before it. A missing title gives -1, which is caught before the tap.
        const int index = names(view).indexOf("Emergency protocols");
        QVERIFY(index >= 0);
        FrameTestApp::tapRow(view->findChild<toolkit::ListView*>("folderList"), index);
        QCOMPARE(t->opened.value(0), QString("http://www.vetemergency.example.org/protocols"));
    }
};

QTEST_MAIN(TestVeduzovBookmarkList)
#include "tst_VeduzovBookmarkList.moc"
