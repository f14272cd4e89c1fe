/*
 * Drives the folder editor through adding, renaming and deleting, and checks the server call, the
 * alert and the record handed back to the screen below. The type in the input picks the mode: 1
 * adds below a parent folder, 2 edits a row and 4 edits the folder that is open. The same number
 * comes back, except after a delete, which reports 3. Folder nodes are shared records, so a rename
 * shows in the test's own copy. The last two tests start from real folder screens and check that
 * these act on the result.
 */
#include "VeDuzovTestApp.h"
#include "helper/alert/Alert.h"
#include "helper/veduzov/FolderNode.h"
#include "model/VeDuzovModel.h"
#include "toolkit/ListView.h"
#include "view/veduzov/FolderEditView.h"
#include "view/veduzov/VeduzovBookmarkList.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Wraps a map the way the view expects its input; inner folders have to be wrapped before they are
// put in.
QVariant record(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

// An ordinary folder without children. isMain is false, so tests that need the main folder build
// that record themselves.
Record folderNode(int id, const QString& name) {
    return Record::fromMap(
        {{"id", id}, {"name", name}, {"Type", "Folder"}, {"isMain", false}, {"isFolder", true}});
}

} // namespace

// The folder editor against the stand-in's bookmark store.
class TestFolderEditView : public QObject {
    Q_OBJECT
    std::unique_ptr<VeDuzovTestApp> t;
    // Set by open(), or by hand in the tests that reach the editor through a folder screen's menu.
    FolderEditView* view = nullptr;

    FolderEditView* open(const QVariant& data) {
        view = static_cast<FolderEditView*>(t->open("FolderEditView", data));
        return view;
    }
    QLineEdit* nameField() { return view->findChild<QLineEdit*>("txtName"); }
    void typeName(const QString& text) {
        nameField()->clear();
        QTest::keyClicks(nameField(), text);
    }
    void press(const char* name) {
        QTest::mouseClick(view->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    // Waits for the exact text and not for just any alert, because after a confirmation the
    // question may be followed by the result. The pointer is tested first, as there may be no
    // alert at all.
    static bool alertSays(const QString& text) {
        return QTest::qWaitFor([&] { return Alert::alert && Alert::alert->text() == text; }, 10000);
    }
    // The record the editor left for the screen below; it is meaningful only after the view was
    // left.
    Record back() const { return Record::from(t->handedBack()); }
    QStringList menuNames() const {
        QStringList names;
        for (QAction* action : view->viewMenuItems())
            names << action->objectName();
        return names;
    }

private slots:
    void init() { VeDuzovTestApp::start(t); }
    void cleanup() {
        view = nullptr;
        t.reset();
    }

    void addingHandsBackTheNewNode() {
        // Adding takes the parent under "parentFolder"; the other modes take the folder itself
        // under "folder".
        open(record({{"type", 1}, {"parentFolder", QVariant::fromValue(folderNode(2, "Cardio"))}}));
        QVERIFY(nameField()->text().isEmpty());
        QVERIFY(menuNames().isEmpty());
        // An empty menu has no button that would open it.
        QVERIFY(!view->menuButton()->isVisible());
        typeName("Vaccines");
        t->app->screenshot("veduzov_folder_editor_add");
        press("btnSave");
        QVERIFY(alertSays("Your folder was added successfully"));
        QCOMPARE(Alert::alert->title(), QString("Information"));
        // The second argument is the parent's id, 2, since the new folder has none until the
        // server answers.
        QCOMPARE(t->calls("AddFolder").value(0), (QStringList{"8", "2", "Vaccines"}));
        FrameTestApp::answerAlert("OK");
        QVERIFY(t->isLeft(view));
        QCOMPARE(back().value("isRefresh"), QVariant(true));
        QCOMPARE(back().value("type").toInt(), 1);
        QCOMPARE(back().value("isFolder"), QVariant(true));
        // The handed-back node is complete: id from the answer, parent from the input, name from
        // the field. The list below can use it like any other folder node.
        const Record node = Record::from(back().value("folder"));
        QVERIFY(FolderNode::sameId(node.value("id"),
                                   11)); // the stand-in's answer, the reloaded tree's id
        QVERIFY(FolderNode::sameId(node.value("parentID"), 2));
        QCOMPARE(node.value("name").toString(), QString("Vaccines"));
        QCOMPARE(node.value("Type").toString(), QString("Folder"));
        QCOMPARE(node.value("folderType").toString(), QString("Bookmark"));
        QCOMPARE(node.value("isMain"), QVariant(false));
        QVERIFY(FolderNode::children(node).isEmpty());
    }

    // Both ways of editing rename alike; the type must come back unchanged so the caller knows
    // which of them it was.
    void renamingChangesTheSharedNode_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("a sub-folder row") << 2;
        QTest::newRow("the open folder") << 4;
    }
    void renamingChangesTheSharedNode() {
        QFETCH(int, type);
        // Kept in a local variable because the editor changes this very node; the check after the
        // save reads the new name from here.
        Record node = folderNode(3, "Clients");
        open(record({{"type", type}, {"folder", QVariant::fromValue(node)}}));
        QCOMPARE(nameField()->text(), QString("Clients"));
        QCOMPARE(menuNames(), QStringList{"deleteFolderItem"});
        QCOMPARE(view->viewMenuItems().value(0)->property("styleName").toString(),
                 QString("deleteViewMenuButton"));
        typeName("Owners");
        press("btnSave");
        QVERIFY(alertSays("Your folder was edited successfully"));
        QCOMPARE(t->calls("RenameFolder").value(0), (QStringList{"8", "3", "Owners"}));
        // Checked while the alert is still open: the node is renamed on the server's answer and
        // not on OK.
        QCOMPARE(node.value("name").toString(), QString("Owners"));
        FrameTestApp::answerAlert("OK");
        QVERIFY(t->isLeft(view));
        QCOMPARE(back().value("isRefresh"), QVariant(true));
        QCOMPARE(back().value("type").toInt(), type);
    }

    // An empty name is neither refused nor replaced. It goes to the server as an empty string,
    // unlike an empty bookmark title, which brings up a warning.
    void anEmptyNameIsSentAsTyped() {
        open(record({{"type", 2}, {"folder", QVariant::fromValue(folderNode(3, "Clients"))}}));
        nameField()->clear();
        press("btnSave");
        QVERIFY(alertSays("Your folder was edited successfully"));
        QCOMPARE(t->calls("RenameFolder").value(0), (QStringList{"8", "3", ""}));
    }

    // The change is made once the server confirms it, whether or not the alert was closed.
    void leavingBeforeTheAlertClosesStillReportsTheChange() {
        open(record({{"type", 4}, {"folder", QVariant::fromValue(folderNode(3, "Clients"))}}));
        typeName("Owners");
        press("btnSave");
        QVERIFY(alertSays("Your folder was edited successfully"));
        // Closes the alert without pressing its button, so the code behind OK can't be what
        // reports the change.
        Alert::alert->close();
        QCoreApplication::processEvents();
        t->app->navigator()->popView();
        QCOMPARE(back().value("isRefresh"), QVariant(true));
        QCOMPARE(back().value("type").toInt(), 4);
    }

    // The typed name must stay in the field: the node handed back is still called "Clients", and
    // no rename was sent.
    void cancelHandsBackNoChange() {
        const Record node = folderNode(3, "Clients");
        open(record({{"type", 2}, {"folder", QVariant::fromValue(node)}}));
        typeName("Owners");
        press("btnCancel");
        QVERIFY(t->isLeft(view));
        QCOMPARE(back().value("isRefresh"), QVariant(false));
        QCOMPARE(back().value("type").toInt(), 2);
        QCOMPARE(Record::from(back().value("folder")).value("name").toString(), QString("Clients"));
        QVERIFY(t->calls("RenameFolder").isEmpty());
    }

    // Whatever type the editor was opened with, a delete comes back as 3, so the caller can tell
    // it from a rename.
    void deletingHandsBackCodeThree_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("a sub-folder row") << 2;
        QTest::newRow("the open folder") << 4;
    }
    void deletingHandsBackCodeThree() {
        QFETCH(int, type);
        open(record({{"type", type}, {"folder", QVariant::fromValue(folderNode(3, "Clients"))}}));
        t->chooseMenuItem("deleteFolderItem");
        QVERIFY(Alert::alert);
        // The question names the folder as stored, which makes a delete of the wrong row easy to
        // notice.
        QCOMPARE(Alert::alert->text(),
                 QString("Are you sure you want to delete the folder Clients?"));
        QCOMPARE(Alert::alert->title(), QString("Confirmation"));
        FrameTestApp::answerAlert("YES");
        QVERIFY(alertSays("Your folder was deleted successfully"));
        QCOMPARE(t->calls("DeleteFolder").value(0), (QStringList{"8", "3"}));
        FrameTestApp::answerAlert("OK");
        QVERIFY(t->isLeft(view));
        QCOMPARE(back().value("isRefresh"), QVariant(true));
        QCOMPARE(back().value("type").toInt(), 3);
        // The deleted folder comes along, so the caller can find the row to drop by its id.
        QVERIFY(FolderNode::sameId(Record::from(back().value("folder")).value("id"), 3));
    }

    void noOnDeleteSendsNothing() {
        open(record({{"type", 2}, {"folder", QVariant::fromValue(folderNode(3, "Clients"))}}));
        t->chooseMenuItem("deleteFolderItem");
        FrameTestApp::answerAlert("NO");
        // A short wait, so that a delete sent in spite of NO would be seen.
        QTest::qWait(50);
        QVERIFY(t->calls("DeleteFolder").isEmpty());
        QVERIFY(!t->isLeft(view));
    }

    // A refusal (false, or an add without an id) says so, keeps the screen and the name,
    // and the member can save again.
    void aRefusalKeepsTheScreen_data() {
        // Rename and add fail in different forms: a rename is answered with false, an add with 0
        // in place of the new id. Both must count as a refusal.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("failure");
        QTest::newRow("rename answered false") << 2 << "Renaming the folder failed";
        QTest::newRow("add answered 0") << 1 << "Adding the folder failed";
    }
    void aRefusalKeepsTheScreen() {
        QFETCH(int, type);
        QFETCH(QString, failure);
        Record node = folderNode(3, "Clients");
        // For an add the node serves as the parent, for a rename as the folder itself. In both
        // cases it has to keep its name.
        open(type == 1 ? record({{"type", 1}, {"parentFolder", QVariant::fromValue(node)}})
                       : record({{"type", type}, {"folder", QVariant::fromValue(node)}}));
        typeName("Refused");
        press("btnSave");
        // Waits for the first alert of any kind; its title and text are checked afterwards, so an
        // unexpected success message shows up as a failed comparison.
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QCOMPARE(Alert::alert->title(), QString("Error"));
        QVERIFY2(Alert::alert->text().startsWith(failure), qPrintable(Alert::alert->text()));
        FrameTestApp::answerAlert("OK");
        QVERIFY(!t->isLeft(view));
        QCOMPARE(view->currentState(), QString("default"));
        QCOMPARE(nameField()->text(), QString("Refused"));
        // The field still shows "Refused" while the node says "Clients": a refused name never
        // reaches the shared record.
        QCOMPARE(node.value("name").toString(), QString("Clients"));
        QVERIFY(view->findChild<QPushButton*>("btnSave")->isEnabled());
        // Leaving after the refusal reports no change, so a failed attempt doesn't make the list
        // reload.
        t->app->navigator()->popView();
        QCOMPARE(back().value("isRefresh"), QVariant(false));
    }

    void aFaultEndsTheBusyState() {
        // Here the HTTP request itself fails, with no answer to read. The editor must leave its
        // busy state on this path as well.
        t->fixture->server().injectFault(StandinPaths::VeDuzovService,
                                         StandinFault::httpStatus(500));
        open(record({{"type", 2}, {"folder", QVariant::fromValue(folderNode(3, "Clients"))}}));
        press("btnSave");
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QCOMPARE(Alert::alert->title(), QString("Error"));
        QCOMPARE(view->currentState(), QString("default"));
    }

    // Deleting the open folder from its editor closes that folder's screen, and the folder
    // below drops its row.
    void deletingTheOpenFolderClosesItsScreen() {
        // Built by hand because folderNode() makes ordinary folders, and this one has to be the
        // main folder.
        Record main = Record::fromMap({{"id", 1},
                                       {"name", "My Bookmarks"},
                                       {"Type", "Folder"},
                                       {"isMain", true},
                                       {"isFolder", true}});
        Record clients = folderNode(3, "Clients");
        // The child is attached before the parent screen opens, and the same node is pushed as the
        // second screen. Both screens therefore work on one tree.
        FolderNode::appendChild(main, clients);
        auto* parent = static_cast<VeduzovBookmarkList*>(
            t->open("VeduzovBookmarkList", QVariant::fromValue(main)));
        QVERIFY(QTest::qWaitFor([&] { return !parent->isLoading(); }, 10000));
        // The stack is now parent, child and, after the menu choice, the editor. Loading has to
        // finish on each screen before the next step.
        auto* child = static_cast<VeduzovBookmarkList*>(
            t->app->navigator()->pushView("VeduzovBookmarkList", QVariant::fromValue(clients)));
        QVERIFY(QTest::qWaitFor([&] { return !child->isLoading(); }, 10000));
        t->chooseMenuItem("editFolderItem");
        view = qobject_cast<FolderEditView*>(t->app->navigator()->activeView());
        QVERIFY(view);
        // Opened from a folder's own menu, the editor runs in the mode for the open folder and not
        // in the one for a row.
        QCOMPARE(view->type(), int(FolderEditView::EDIT_FOLDER_PARENT));
        t->chooseMenuItem("deleteFolderItem");
        FrameTestApp::answerAlert("YES");
        QVERIFY(alertSays("Your folder was deleted successfully"));
        FrameTestApp::answerAlert("OK");
        // One OK has to close two screens, the editor and the list of the folder that no longer
        // exists. Stopping at the child would time out here.
        QVERIFY(
            QTest::qWaitFor([&] { return t->app->navigator()->activeView() == parent; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return !parent->isLoading(); }, 10000));
        // The parent reloads first; then none of its rows may bear the deleted name.
        for (const QVariant& row : parent->folderList()->toList())
            QVERIFY(Record::from(row).value("name").toString() != "Clients");
    }

    // From a folder screen: the added folder shows among its rows.
    void aFolderAddedFromTheFolderScreenShowsThere() {
        Record main = Record::fromMap({{"id", 1},
                                       {"name", "My Bookmarks"},
                                       {"Type", "Folder"},
                                       {"isMain", true},
                                       {"isFolder", true}});
        // Opens the real list screen, so the editor gets its parent folder from that screen and
        // not from a record made here.
        auto* folder = static_cast<VeduzovBookmarkList*>(
            t->open("VeduzovBookmarkList", QVariant::fromValue(main)));
        QVERIFY(QTest::qWaitFor([&] { return !folder->isLoading(); }, 10000));
        t->chooseMenuItem("addFolderItem");
        view = qobject_cast<FolderEditView*>(t->app->navigator()->activeView());
        QVERIFY(view);
        typeName("Vaccines");
        press("btnSave");
        QVERIFY(alertSays("Your folder was added successfully"));
        FrameTestApp::answerAlert("OK");
        QVERIFY(
            QTest::qWaitFor([&] { return t->app->navigator()->activeView() == folder; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return !folder->isLoading(); }, 10000));
        // Gathers over all rows, since the position of the new folder in the list is not part of
        // the check.
        bool shown = false;
        for (const QVariant& row : folder->folderList()->toList())
            shown = shown || Record::from(row).value("name").toString() == "Vaccines";
        QVERIFY(shown);
        // The list took over the editor's result and now stands in its refresh mode.
        QCOMPARE(folder->type(), int(VeduzovBookmarkList::REFRESH));
    }
};

QTEST_MAIN(TestFolderEditView)
#include "tst_FolderEditView.moc"
