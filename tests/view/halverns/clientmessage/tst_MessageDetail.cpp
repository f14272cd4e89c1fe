/*
 * Exercises the screen that shows a single mail message: its menu and buttons, the status and
 * delete calls, the way to the composer and the cleaning of the HTML body. The tests build a
 * message record, open the screen over another view and follow an action in two directions, to the
 * calls the gateway records and to what the view below is given on return. That view learns of
 * changes through returnedObject, with isEdit and selectedFolder, and through returnedChange. The
 * screen writes into the very record it was opened with, so several checks read the test's own
 * variable afterwards.
 */
#include "../../TourStateChecks.h"
#include "../MailTestApp.h"
#include "helper/converter/KindpostConverter.h"
#include "toolkit/SafeHtmlViewer.h"
#include "view/halverns/clientmessage/MessageDetail.h"

#include <QAction>
#include <QLabel>

using namespace mailtest;

namespace {
// The three ids differ so that a mix-up shows: 2801 goes into the message calls, 3101 into
// UpdateInquiryStatus and 101 into GetClientDetail. The trash argument switches the folder's Id,
// title and trash mark together.
QVariant message(const QString& flag, bool hasNotes = false, bool trash = false) {
    return record({{"Id", 2801},
                   {"InquiryId", 3101},
                   {"ClientId", 101},
                   {"Flag", flag},
                   {"HasNotes", hasNotes},
                   {"Name", "Anna Berg"},
                   {"Email", "anna.berg@example.com"},
                   {"Subject", "Question about Rex's diet"},
                   {"Message", "<p>Can Rex eat <b>rice</b>?</p>"},
                   {"AssignedUsers",
                    QVariantList{record({{"Name", "Sam Lee"}}), record({{"Name", "Dr. Hale"}})}},
                   {"selectedFolder", record({{"Id", trash ? 4 : 1},
                                              {"Title", trash ? "Archive" : "Inbox"},
                                              {KindpostConverter::IS_TRASH, trash}})}});
}

// Lists the texts in menu order, so a text's position is also its index in viewMenuItems(). The
// tests rely on this to trigger an item by its label; the label must exist, as indexOf gives -1
// otherwise.
QStringList menuOf(toolkit::View* view) {
    QStringList items;
    for (QAction* item : view->viewMenuItems())
        items << item->text();
    return items;
}
} // namespace

class TestMessageDetail : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    // Set by openOver to the view under the message. The tests read from it what the message
    // screen handed back.
    toolkit::View* below = nullptr;

    MessageDetail* open(const QVariant& data) {
        return openOver<MessageDetail>(*app, below, "MessageDetail", data);
    }
    // A missing isEdit field reads as false, so a return without a change and an explicit false
    // look the same here.
    bool isEditHandedBack() const {
        return Record::from(below->returnedObject()).value("isEdit").toBool();
    }

private slots:
    void init() {
        app = start({"SentKindpost", "DetailNotewView"});
        QVERIFY(app->fixture->isRunning());
    }
    void cleanup() { stop(app); }

    // The flag chooses the answering items: Resend for Sent, Send and Edit for Draft, Reply for
    // Newly and Read. Notes put View Notes in front, and the last three items are the same in all
    // rows.
    void theMenuFollowsTheFlagAndTheNotes_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("notes");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("sent with notes")
            << "Sent" << true << QStringList{"View Notes", "Resend", "Hold", "Completed", "Delete"};
        QTest::newRow("draft") << "Draft" << false
                               << QStringList{"Send", "Edit", "Hold", "Completed", "Delete"};
        QTest::newRow("new") << "Newly" << false
                             << QStringList{"Reply", "Hold", "Completed", "Delete"};
        QTest::newRow("read with notes")
            << "Read" << true << QStringList{"View Notes", "Reply", "Hold", "Completed", "Delete"};
    }
    void theMenuFollowsTheFlagAndTheNotes() {
        QFETCH(QString, flag);
        QFETCH(bool, notes);
        QFETCH(QStringList, items);
        MessageDetail* view = open(message(flag, notes));
        QCOMPARE(menuOf(view), items);
        // Only Delete, which cannot be undone, is red.
        for (QAction* item : view->viewMenuItems())
            QCOMPARE(item->property("styleName").toString() == "deleteViewMenuButton",
                     item->text() == "Delete");
        // The actions are in sight under the message too, the answer first.
        const QString answer = items.at(notes ? 1 : 0);
        QStringList buttons;
        for (const char* name : {"btnAnswer", "btnHold", "btnCompleted", "btnDelete"}) {
            auto* button = view->findChild<QPushButton*>(name);
            QVERIFY2(button && button->isVisible(), name);
            buttons << button->text();
            // Both sides are booleans, so the check fails for a Delete button that is not red and
            // equally for any other button that is.
            QCOMPARE(button->property("styleName").toString() == "destructive",
                     button->text() == "Delete");
        }
        // View Notes has no button, so with notes the answer is taken from menu position 1 and not
        // 0. For a draft that is Send; Edit is reached through the menu.
        QCOMPARE(buttons, (QStringList{answer, "Hold", "Completed", "Delete"}));
    }

    void theButtonsUnderTheMessageActAsTheMenu() {
        MessageDetail* view = open(message("Read"));
        QTest::mouseClick(view->findChild<QPushButton*>("btnHold"), Qt::LeftButton);
        QVERIFY(app->waitForCalls("UpdateInquiryStatus"));
        // The ids go as a list even for a single message, and it is the inquiry's id, not the
        // message's. The menu's Hold is expected to send the same arguments.
        QCOMPARE(app->calls("UpdateInquiryStatus").first().arguments,
                 (QVariantList{QVariantList{3101}, "Hold", ""}));
    }

    // Despite the name, the call depends on the flag: a message flagged Newly sends
    // UpdateMessageStatus with Read, and opening one that is already Read sends none.
    void aNewMessageIsMarkedReadOnEveryShowing() {
        MessageDetail* view = open(message("Newly"));
        QVERIFY(app->waitForCalls("UpdateMessageStatus"));
        QCOMPARE(app->calls("UpdateMessageStatus").first().arguments,
                 (QVariantList{0, QVariantList{2801}, "Read"}));
        QVERIFY(app->waitForCalls("GetClientDetail"));
        QCOMPARE(app->calls("GetClientDetail").first().arguments, (QVariantList{54, "jdoe", 101}));
        // The label becomes visible after the client's details have arrived, which is later than
        // the call waited for above.
        QTRY_VERIFY(view->findChild<QLabel*>("lblLastLogin")->isVisible());
        QCOMPARE(view->findChild<QLabel*>("lblAssigned")->text(),
                 QString("Assigned to: Sam Lee, Dr. Hale"));
        app->screenshot("message_detail");
        app->gateway().clearCalls();
        open(message("Read"));
        // Waiting for this call shows that the second screen has begun its work; checking for a
        // missing status call any sooner would prove nothing.
        QVERIFY(app->waitForCalls("GetClientDetail"));
        QVERIFY(app->calls("UpdateMessageStatus").isEmpty());
    }

    // Read here, the message is read in the list it came from, and the screens below (its
    // folder's unread count) learn of the change on Back.
    void aReadMessageIsReadBelowAtOnce() {
        // Kept in a variable because the screen changes this same record: the list row that a
        // caller holds turns to Read without being loaded again.
        const QVariant shared = message("Newly");
        open(shared);
        QVERIFY(app->waitForCalls("UpdateMessageStatus"));
        QTRY_COMPARE(Record::from(shared).value("Flag").toString(), QString("Read"));
        app->navigator()->popView();
        QCOMPARE(app->navigator()->activeView(), below);
        // A plain Back carries no isEdit object; the confirmed change is passed on separately, and
        // the folder list reloads its counts on it.
        QVERIFY(below->returnedChange());
    }

    // Once shown, the message neither paints nor lays out again while nothing changes.
    void theShownMessageRests() {
        open(message("Read"));
        QVERIFY(app->waitForCalls("GetClientDetail"));
        // Lets the layout that follows the client's answer finish, so it is not counted as unrest.
        // The text returned by the check below is empty when nothing moved and otherwise serves as
        // the failure message.
        QTest::qWait(200);
        const QString busy = tourstate::busyAtRest(app->frame.get(), 300, 500);
        QVERIFY2(busy.isEmpty(), qPrintable(busy));
    }

    // The menu text and the status sent are separate columns although they are equal here, since
    // one is a label and the other a value for the server.
    void holdAndCompletedPopWithAReloadOnceConfirmed_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("status");
        QTest::newRow("hold") << "Hold"
                              << "Hold";
        QTest::newRow("completed") << "Completed"
                                   << "Completed";
    }
    void holdAndCompletedPopWithAReloadOnceConfirmed() {
        QFETCH(QString, item);
        QFETCH(QString, status);
        MessageDetail* view = open(message("Read"));
        view->viewMenuItems().at(menuOf(view).indexOf(item))->trigger();
        QVERIFY(app->waitForCalls("UpdateInquiryStatus"));
        QCOMPARE(app->calls("UpdateInquiryStatus").first().arguments,
                 (QVariantList{QVariantList{3101}, status, ""}));
        // The screen closes after the server's answer, not on the click, so this has to be polled.
        QTRY_COMPARE(app->navigator()->activeView(), below);
        QVERIFY(isEditHandedBack());
        // The folder goes back along with isEdit, so the receiver can tell which one changed; Id 1
        // is the folder message() sets when trash is false.
        QCOMPARE(Record::from(Record::from(below->returnedObject()).value("selectedFolder"))
                     .value("Id")
                     .toInt(),
                 1);
    }

    void aRefusedChangeKeepsTheScreen() {
        MessageDetail* view = open(message("Read"));
        // The fault below matches any path and is meant for one request. If the client's call were
        // still to come, it could take the refusal in place of Hold.
        QVERIFY(app->waitForCalls("GetClientDetail"));
        app->fixture->server().injectFault("*", StandinFault::notSuccess(1));
        view->viewMenuItems().at(menuOf(view).indexOf("Hold"))->trigger();
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(app->navigator()->activeView(), view);
        QVERIFY(!view->isEdit());
        // The loader may not exist or may be hidden; both mean that the busy state has ended after
        // the refusal.
        QVERIFY(!view->findChild<QWidget*>("loaderMessage") ||
                !view->findChild<QWidget*>("loaderMessage")->isVisible());
        GalleryTestApp::closeAlerts();
        // Leaving by Back after the refusal must not report an edit, or the list would reload for
        // a change that never happened.
        app->navigator()->popView();
        QCoreApplication::processEvents();
        QVERIFY(!isEditHandedBack());
    }

    // The folder's trash mark decides both the wording and the operation: from the archive the
    // removal is permanent and has its own call.
    void deleteAsksByFolderAndRemoves_data() {
        QTest::addColumn<bool>("trash");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("operation");
        QTest::newRow("inbox") << false << "Are you sure you want to remove this message?"
                               << "RemoveMessage";
        QTest::newRow("archive") << true
                                 << "Are you sure you want to remove this message permanently?"
                                 << "RemoveMessageFromTrash";
    }
    void deleteAsksByFolderAndRemoves() {
        QFETCH(bool, trash);
        QFETCH(QString, question);
        QFETCH(QString, operation);
        MessageDetail* view = open(message("Read", false, trash));
        view->viewMenuItems().last()->trigger();
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->findChild<QLabel*>("alertText")->text(), question);
        GalleryTestApp::answerAlert("NO");
        // Gives a wrongly started removal time to close the screen before the check that it is
        // still showing.
        QTest::qWait(50);
        QCOMPARE(app->navigator()->activeView(), view);
        view->viewMenuItems().last()->trigger();
        QVERIFY(GalleryTestApp::waitForAlert());
        GalleryTestApp::answerAlert("YES");
        QVERIFY(app->waitForCalls(operation));
        // The message's own Id is sent, in a list, unlike Hold and Completed, which send the
        // inquiry's id.
        QCOMPARE(app->calls(operation).first().arguments, (QVariantList{0, QVariantList{2801}}));
        QTRY_COMPARE(app->navigator()->activeView(), below);
        QVERIFY(isEditHandedBack());
    }

    // The two draft items differ by type alone: Send passes TYPE_DRAFT, while Edit passes
    // TYPE_NEW. The composer has nothing else to tell them apart by, as both get the same record.
    void theComposerGetsTheTypeAndTheClientAndItsAnswerDecides_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("type");
        QTest::newRow("reply") << "Read"
                               << "Reply" << MessageDetail::TYPE_REPLY;
        QTest::newRow("resend") << "Sent"
                                << "Resend" << MessageDetail::TYPE_RESEND;
        QTest::newRow("send a draft") << "Draft"
                                      << "Send" << MessageDetail::TYPE_DRAFT;
        QTest::newRow("edit a draft") << "Draft"
                                      << "Edit" << MessageDetail::TYPE_NEW;
    }
    void theComposerGetsTheTypeAndTheClientAndItsAnswerDecides() {
        QFETCH(QString, flag);
        QFETCH(QString, item);
        QFETCH(int, type);
        const QVariant data = message(flag);
        MessageDetail* view = open(data);
        // message() sets no clientInfo, so the client's name expected below can come only from
        // this call's answer.
        QVERIFY(app->waitForCalls("GetClientDetail"));
        view->viewMenuItems().at(menuOf(view).indexOf(item))->trigger();
        QCOMPARE(opened.value(0).name, QString("SentKindpost"));
        const Record sent = Record::from(opened.value(0).data);
        QCOMPARE(sent, Record::from(data)); // the list's own row
        QCOMPARE(sent.value("type").toInt(), type);
        QCOMPARE(Record::from(sent.value("clientInfo")).value("FullName").toString(),
                 QString("Anna Berg"));
        popWith(app->navigator(), true); // sent: the detail is built anew
        // The earlier view pointer is no longer used after the return, since the screen was
        // replaced. The edit must survive that rebuild and still reach the view below.
        app->navigator()->popView();
        QCoreApplication::processEvents();
        QVERIFY(isEditHandedBack());
    }

    void theBodyIsShownSanitisedAndLoadsNothing() {
        const QVariant data = message("Read");
        Record::from(data).set(
            "Message", "<div style=\"color:red\" onclick=\"steal()\"><p>Look at <a "
                       "href=\"https://example.com/rex\" onmouseover=\"x()\">the photos</a> and <a "
                       "href=\"javascript:alert(1)\">this</a>.</p><img src=\"" +
                           app->fixture->server().baseAddress() +
                           "/avatar/photos/tracker.png\"/><img src=\"file:///etc/passwd\"/>"
                           "<script>document.location='http://evil.example'</script>"
                           "<style>p{display:none}</style></div>");
        app->fixture->server().clearRequests();
        MessageDetail* view = open(data);
        auto* body = view->findChild<toolkit::SafeHtmlViewer*>("txtMessage");
        // The cleaned HTML is checked directly from the static function and the shown text from
        // the viewer, as the viewer's own HTML would contain markup added by Qt.
        const QString html = MessageDetail::bodyHtml(data);
        QVERIFY(!html.contains("script", Qt::CaseInsensitive));
        QVERIFY(!html.contains("img", Qt::CaseInsensitive));
        QVERIFY(!html.contains("onclick") && !html.contains("style"));
        // Compares the complete tag: the handler is gone while the https target is kept.
        QVERIFY(html.contains("<a href=\"https://example.com/rex\">the photos</a>"));
        // The link loses its javascript target but its text remains, so the sentence still reads
        // whole.
        QVERIFY(html.contains("<a>this</a>"));
        QVERIFY(body->toPlainText().contains("Look at the photos and this."));
        // The script's content has to disappear with its tags; otherwise its code would be shown
        // as text.
        QVERIFY(!body->toPlainText().contains("evil"));
        // An image would be fetched after the screen is shown, so the test waits before it looks
        // through the requests.
        QTest::qWait(200);
        for (const StandinRequest& request : app->fixture->server().requests())
            QVERIFY2(!request.path.contains("tracker"), qPrintable(request.path));
        app->screenshot("message_detail_sanitised");
    }

    void assignedUsersReadAsAList_data() {
        QTest::addColumn<QVariant>("users");
        QTest::addColumn<QString>("text");
        QTest::newRow("two") << QVariant(
                                    QVariantList{record({{"Name", "A"}}), record({{"Name", "B"}})})
                             << "A, B";
        // A member who has left is listed under a general wording in place of the name, at the
        // same position in the list.
        QTest::newRow("a member who left")
            << QVariant(
                   QVariantList{record({{"Name", "Sam Lee"}}), record({{"Name", "Dr. Former"}})})
            << "Sam Lee, Former staff member";
        // An invalid value and an empty list both give an empty string, so callers need no check
        // of their own.
        QTest::newRow("none") << QVariant() << "";
        QTest::newRow("empty") << QVariant(QVariantList{}) << "";
    }
    void assignedUsersReadAsAList() {
        QFETCH(QVariant, users);
        QFETCH(QString, text);
        QCOMPARE(MessageDetail::assignedUsers(users), text);
    }
};

QTEST_MAIN(TestMessageDetail)
#include "tst_MessageDetail.moc"
