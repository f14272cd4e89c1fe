#include "../../dashboard/DashboardTestSupport.h"
#include "../MailTestApp.h"
#include "helper/converter/KindpostConverter.h"
#include "helper/viewerbase/PagedListController.h"
#include "view/halverns/clientmessage/Kindpost.h"
#include "view/halverns/clientmessage/renderer/MessageRendererItem.h"

#include <QLabel>

using namespace mailtest;
using dashboardtest::field;

namespace {
// GetMessagesByFolder on the wire: hospital, owner, folder, text, flag, page.
enum Wire { Hospital, Owner, Folder, Text, Flag, Page };

// The trash key is left out entirely for other folders, so the view meets a missing field there,
// not a false one.
QVariant folder(int id, const QString& title, bool trash = false) {
    QVariantMap fields{{"Id", id}, {"Title", title}, {"NewCount", 0}, {"children", QVariantList{}}};
    if (trash)
        fields.insert(KindpostConverter::IS_TRASH, true);
    return record(fields);
}

// Hits the check mark inside the row, not the row itself, which would open the message; a second
// tick on the same row clears it.
bool tick(toolkit::ListView* list, int index) {
    return dashboardtest::tapPart<MessageRendererItem>(list, index, "checkStatus");
}
} // namespace

class TestKindpost : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    // Set by open(); after the folder is popped, its returnedObject() holds what the folder handed
    // back.
    toolkit::View* below = nullptr;

    Kindpost* open(const QVariant& data = folder(1, "Inbox")) {
        auto* view = openOver<Kindpost>(*app, below, "Kindpost", data);
        // A failed QVERIFY does a bare return, which is not allowed in a function that returns a
        // pointer, so the checks sit in a lambda; open() returns the view even when they fail.
        [&] {
            QVERIFY(app->waitForCalls("GetMessagesByFolder"));
            QVERIFY(settle(view));
        }();
        return view;
    }
    // Looks at the loading state alone, so callers first wait for the request; otherwise an idle
    // list from before it would pass as settled.
    static bool settle(Kindpost* view) {
        return QTest::qWaitFor([view] { return !view->paging()->isLoading(); }, 5000);
    }
    // Scrolls to the very end until the list asks for `pages` pages (rows are measured as they
    // come into sight, so the end moves while the list is first scrolled).
    bool scrollUntilPage(Kindpost* view, int pages) {
        // Gives up after five scrolls, so a list that stops asking fails in waitForCalls and does
        // not hang the loop.
        for (int i = 0; i < 5 && app->calls("GetMessagesByFolder").size() < pages; ++i)
            scrollToEnd(view->list());
        return app->waitForCalls("GetMessagesByFolder", pages) && settle(view);
    }
    QVariantList ids(Kindpost* view) { return fieldOfRows(view->paging()->rows(), "Id"); }
    void press(Kindpost* view, const char* name) {
        QTest::mouseClick(view->findChild<QPushButton*>(name), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private slots:
    void init() {
        app = start({"MessageDetail", "SentKindpost"});
        QVERIFY(app->fixture->isRunning());
    }
    void cleanup() { stop(app); }

    void pagesOfTenLoadAsTheListScrollsNewestFirstWithinAPage() {
        Kindpost* view = open();
        QCOMPARE(view->title(), QString("Inbox"));
        const GatewayCall first = app->calls("GetMessagesByFolder").first();
        QCOMPARE(first.arguments.mid(0, 5), (QVariantList{54, 0, 1, "New", true}));
        QCOMPARE(field(first.arguments.value(Page), "PageIndex").toInt(), 1);
        QCOMPARE(field(first.arguments.value(Page), "PageSize").toInt(), 10);
        QCOMPARE(view->paging()->rows()->length(), 10);
        const QVariantList dates = fieldOfRows(view->paging()->rows(), "TempDate");
        // Equal dates pass; the order is checked on the first page, before more rows are loaded.
        for (int i = 1; i < dates.size(); ++i)
            QVERIFY(dates.at(i - 1).toDateTime() >= dates.at(i).toDateTime());
        app->screenshot("kindpost_messages");
        QVERIFY(scrollUntilPage(view, 2));
        QCOMPARE(view->paging()->rows()->length(), 20);
        QVERIFY(scrollUntilPage(view, 3));
        // 10 + 10 + 5: the third page is short, so the scrolls below must not bring a fourth
        // request.
        QCOMPARE(view->paging()->rows()->length(), 25);
        scrollToEnd(view->list());
        scrollToEnd(view->list());
        QTest::qWait(150);
        QCOMPARE(app->calls("GetMessagesByFolder").size(), 3);
    }

    void theActionGroupShowsWhileARowIsTicked() {
        Kindpost* view = open();
        auto* group = view->findChild<QWidget*>("actionGroup");
        QVERIFY(group->isHidden());
        QVERIFY(tick(view->list(), 0));
        QVERIFY(tick(view->list(), 1));
        QVERIFY(group->isVisible());
        app->screenshot("kindpost_ticked");
        // One of two ticks remains, so the group must stay; it goes with the last one.
        QVERIFY(tick(view->list(), 0));
        QVERIFY(group->isVisible());
        QVERIFY(tick(view->list(), 1));
        QVERIFY(group->isHidden());
        QVERIFY(opened.isEmpty()); // a tick opens nothing
    }

    void removeAsksByFolderAndSendsTheTickedIds_data() {
        QTest::addColumn<QVariant>("openFolder");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("operation");
        QTest::newRow("inbox") << folder(1, "Inbox")
                               << "Are you sure you want to remove the selected messages?"
                               << "RemoveMessage";
        // The title says Archive, yet the trash flag is set, and the permanent removal is
        // expected.
        QTest::newRow("archive")
            << folder(4, "Archive", true)
            << "Are you sure you want to remove the selected messages permanently?"
            << "RemoveMessageFromTrash";
        // Only the top-level trash is one: a sub-folder titled "Trash" is not.
        QTest::newRow("sub-folder titled Trash")
            << folder(12, "Trash") << "Are you sure you want to remove the selected messages?"
            << "RemoveMessage";
    }
    void removeAsksByFolderAndSendsTheTickedIds() {
        QFETCH(QVariant, openFolder);
        QFETCH(QString, question);
        QFETCH(QString, operation);
        Kindpost* view = open(openFolder);
        QVERIFY(view->paging()->rows()->length() >= 2);
        QVERIFY(tick(view->list(), 0));
        QVERIFY(tick(view->list(), 1));
        // Taken before the removal, since the reload drops these rows. Row order matters, as the
        // sent list is compared as a whole.
        const QVariantList ticked = ids(view).mid(0, 2);
        press(view, "btnRemove");
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->findChild<QLabel*>("alertText")->text(), question);
        app->screenshot("kindpost_remove_question");
        // Declining keeps the ticks, which is why the second press asks again without ticking
        // anew.
        GalleryTestApp::answerAlert("NO");
        QTest::qWait(50);
        QVERIFY(app->calls(operation).isEmpty());
        press(view, "btnRemove");
        QVERIFY(GalleryTestApp::waitForAlert());
        // Cleared while the question is still open, so the first GetMessagesByFolder found later
        // is the reload and not the query from open().
        app->gateway().clearCalls();
        GalleryTestApp::answerAlert("YES");
        QVERIFY(app->waitForCalls(operation));
        QCOMPARE(app->calls(operation).first().arguments, (QVariantList{0, ticked}));
        QVERIFY(app->waitForCalls("GetMessagesByFolder"));
        QVERIFY(settle(view));
        QCOMPARE(field(app->calls("GetMessagesByFolder").first().arguments.value(Page), "PageIndex")
                     .toInt(),
                 1);
        for (const QVariant& id : ticked)
            QVERIFY(!ids(view).contains(id)); // the stand-in keeps the removal
        QVERIFY(view->isRefresh());
        app->navigator()->popView();
        QCoreApplication::processEvents();
        // The refresh flag reaches the screen below as the popped view's return value.
        QCOMPARE(below->returnedObject(), QVariant(true));
    }

    void markReadAndNewSendTheStatusForEveryTickedRow_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("status");
        QTest::newRow("read") << "btnRead"
                              << "Read";
        QTest::newRow("new") << "btnNew"
                             << "Newly";
    }
    void markReadAndNewSendTheStatusForEveryTickedRow() {
        QFETCH(QString, button);
        QFETCH(QString, status);
        Kindpost* view = open();
        QVERIFY(tick(view->list(), 0));
        // Rows 0 and 2 with a gap at 1, so sending a range or the first rows would not match.
        QVERIFY(tick(view->list(), 2));
        const QVariantList all = ids(view);
        app->gateway().clearCalls();
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid during press().
        press(view, button.toLatin1().constData());
        QVERIFY(app->waitForCalls("UpdateMessageStatus"));
        QCOMPARE(app->calls("UpdateMessageStatus").first().arguments,
                 (QVariantList{0, QVariantList{all.at(0), all.at(2)}, status}));
        QVERIFY(app->waitForCalls("GetMessagesByFolder"));
        QVERIFY(settle(view));
        // Found by id, because the reloaded page may order its rows differently.
        const int row = int(ids(view).indexOf(all.at(0)));
        QCOMPARE(Record::from(view->paging()->rows()->getItemAt(row)).value("Flag").toString(),
                 status);
        QVERIFY(view->findChild<QWidget*>("actionGroup")->isHidden());
    }

    void aRefusedChangeKeepsTheRowsAndTicks() {
        Kindpost* view = open();
        QVERIFY(tick(view->list(), 1));
        const QVariantList before = ids(view);
        app->gateway().clearCalls();
        // Set after open(), so the first load succeeds and the refusal meets the status update.
        app->fixture->server().injectFault("*", StandinFault::notSuccess(1));
        press(view, "btnRead");
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(ids(view), before);
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(1)).value("selected").toBool());
        QVERIFY(app->calls("GetMessagesByFolder").isEmpty());
        QVERIFY(!view->isRefresh());
    }

    void aTapOpensTheMessageAndAnEditedDetailReloads() {
        Kindpost* view = open();
        // A tick on a row other than the tapped one shows whether the ticks survive the return.
        QVERIFY(tick(view->list(), 3));
        tapRow(view->list(), 0);
        QCOMPARE(opened.value(0).name, QString("MessageDetail"));
        const Record message = Record::from(opened.value(0).data);
        QCOMPARE(message, Record::from(view->paging()->rows()->getItemAt(0)));
        QCOMPARE(Record::from(message.value("selectedFolder")).value("Id").toInt(), 1);
        // Back without a change: rows and ticks stay.
        app->gateway().clearCalls();
        popWith(app->navigator(),
                record({{"selectedFolder", message.value("selectedFolder")}, {"isEdit", false}}));
        QTest::qWait(100);
        QVERIFY(app->calls("GetMessagesByFolder").isEmpty());
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(3)).value("selected").toBool());
        tapRow(view->list(), 0);
        // Same folder as before with isEdit now true: that one difference brings the reload, which
        // also drops the tick on row 3.
        popWith(app->navigator(),
                record({{"selectedFolder", message.value("selectedFolder")}, {"isEdit", true}}));
        QVERIFY(app->waitForCalls("GetMessagesByFolder"));
        QVERIFY(settle(view));
        QVERIFY(view->isRefresh());
        QVERIFY(view->findChild<QWidget*>("actionGroup")->isHidden());
    }

    void theComposeButtonOpensANewMessage() {
        Kindpost* view = open();
        QTest::mouseClick(app->frame->findChild<QPushButton*>("btnCompose"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(opened.value(0).name, QString("SentKindpost"));
        QVERIFY(!opened.value(0).data.isValid());
        popWith(app->navigator(), true);
        QVERIFY(!view->isRefresh()); // a composed message does not reload the list
    }

    // The folder id is the old hospital's: the list closes instead of asking for it under
    // the new key, at once when on top, else when a screen above it closes.
    void aHospitalSwitchClosesTheFolder_data() {
        QTest::addColumn<bool>("covered");
        QTest::newRow("on top") << false;
        QTest::newRow("under a message") << true;
    }
    void aHospitalSwitchClosesTheFolder() {
        QFETCH(bool, covered);
        Kindpost* view = open();
        if (covered) {
            tapRow(view->list(), 0);
            QCOMPARE(opened.value(0).name, QString("MessageDetail"));
        }
        app->gateway().clearCalls();
        // The folder was loaded under key 54. When covered, it is not on top, so the message above
        // has to be popped before it can close.
        ModelLocator::getInstance()->setHOSPITAL_KEY(55);
        if (covered)
            popWith(app->navigator(), QVariant());
        QTRY_COMPARE(app->navigator()->activeView(), below);
        QTest::qWait(100);
        QVERIFY(app->calls("GetMessagesByFolder").isEmpty());
    }

    void anEmptyFolderShowsTheNoMessagesNotice() {
        // Scripted before open(), which already sends the query. The reply holds an empty variant
        // and not an empty list, so the view must cope with a missing result.
        app->script("SurveyBackendMessageServices", "GetMessagesByFolder",
                    [](const GatewayCall&) { return envelope(QVariant()); });
        Kindpost* view = open();
        QVERIFY(view->findChild<QLabel*>("noData")->isVisible());
        QVERIFY(!view->list()->isVisible());
        app->screenshot("kindpost_empty");
    }

    void thePreviewIsTheBodyAsOneLine_data() {
        QTest::addColumn<QVariant>("body");
        QTest::addColumn<QString>("preview");
        // The tags go, and the line end with its two blanks becomes one blank: "Hello" and "world"
        // end up one blank apart.
        QTest::newRow("tags and line ends")
            << QVariant("<p>Hello<br/>\r\n  world</p>") << "Hello world";
        QTest::newRow("missing") << QVariant() << "";
        QTest::newRow("blanks around") << QVariant("  <b>Rex</b>  ") << "Rex";
    }
    void thePreviewIsTheBodyAsOneLine() {
        QFETCH(QVariant, body);
        QFETCH(QString, preview);
        QCOMPARE(MessageRendererItem::previewText(body), preview);
    }
};

QTEST_MAIN(TestKindpost)
#include "tst_Kindpost.moc"
