#include "../MailTestApp.h"
#include "gateway/AmfGateway.h"
#include "helper/viewerbase/ConfirmedChange.h"
#include "model/ModelLocator.h"
#include "toolkit/ListView.h"
#include "view/halverns/clientmessage/KindpostDetailFolder.h"
#include "view/halverns/clientmessage/KindpostFolder.h"
#include "view/halverns/clientmessage/KindpostFolderRows.h"

#include <QAction>
#include <QLabel>

using namespace mailtest;

namespace {
// With sub left out the folder has a null SubFolder, which means it has no sub-folders and a tap
// leads straight to its messages.
QVariant folder(int id, const QString& title, const QVariant& sub = {}) {
    return record({{"Id", id}, {"Title", title}, {"NewCount", 0}, {"SubFolder", sub}});
}
} // namespace

class TestKindpostFolder : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    // The view underneath the tested screen, filled in by openOver. It stays owned by the
    // application, so it is valid until cleanup.
    toolkit::View* below = nullptr;

    KindpostFolder* open() {
        auto* view = openOver<KindpostFolder>(*app, below, "KindpostFolder");
        // QVERIFY returns without a value on failure, which would not compile in a function that
        // returns a pointer, hence the lambda. A failed wait is recorded, but the view is still
        // returned. The wait covers the call and not the rows, so callers poll for those.
        [&] { QVERIFY(app->waitForCalls("GetMessageFolder")); }();
        return view;
    }
    QStringList titles(KindpostFolderRows* rows) {
        QStringList texts;
        for (const QVariant& title : fieldOfRows(rows->rows(), "Title"))
            texts << title.toString();
        return texts;
    }

    // Hospital 55 has folders of its own; 54 keeps the sample's.
    void answerHospital55() {
        // The handler runs long after this method has returned, so it copies the pointer instead
        // of referring to the local variable.
        StandinServer* server = &app->fixture->server();
        app->gateway().addOperation(
            ServicesModule::sourceOf("SurveyBackendMessageServices"), "GetMessageFolder",
            [=](const GatewayCall& call) {
                // The first argument is the hospital key. Any other key falls through to the
                // sample's answer below, so one handler serves both sides of a switch.
                if (call.arguments.value(0).toInt() == 55)
                    return envelope(QVariantList{folder(91, "Front Desk"), folder(92, "Billing")});
                return ServicesModule::answerAndKeepChanges(
                    *server, "services/SurveyBackendMessageServices", {"GetMessageFolder"}, call);
            });
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so folders, calls
    // and the selected hospital never carry over from one row to the next.
    void init() {
        app = start({"Kindpost", "SentKindpost", "SendSurveyGlobal"});
        QVERIFY(app->fixture->isRunning());
    }
    void cleanup() { stop(app); }

    void theFoldersListWithTheFirstOnesSubFoldersAndTheTrashAsArchive() {
        KindpostFolder* view = open();
        const GatewayCall call = app->calls("GetMessageFolder").first();
        QCOMPARE(call.arguments, (QVariantList{54, 0}));
        // Appointments and Trash here are the first folder's children, listed right under it. The
        // child titled Trash keeps its title, while the top-level trash appears at the end as
        // Archive.
        QTRY_COMPARE(titles(view->folders()), (QStringList{"Inbox", "Appointments", "Trash", "Sent",
                                                           "Drafts", "Pharmacy", "Archive"}));
        // Top-level rows carry no isChild value at all, which is why an invalid QVariant is
        // expected for them and not false. Rows 1 and 2 are the children of row 0.
        const QVariantList children = fieldOfRows(view->folders()->rows(), "isChild");
        QCOMPARE(children.mid(0, 4), (QVariantList{QVariant(), true, true, QVariant()}));
        QCOMPARE(view->currentState(), QString("default"));
        app->screenshot("kindpost_folders");
    }

    // No folder shows as chosen before the user has tapped one.
    void noFolderShowsSelectedAtFirst() {
        KindpostFolder* view = open();
        QTRY_COMPARE(view->folders()->rows()->length(), 7);
        // Gives a selection made in a queued event the chance to happen; without this the check
        // could pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(view->folders()->list()->selectedIndex(), -1);
        // The renderers are asked as well as the list, since a row could be drawn as selected
        // while the index is still -1.
        for (toolkit::ItemRenderer* row : view->folders()->list()->visibleRenderers())
            QVERIFY2(!row->isSelected(), qPrintable(QString::number(row->itemIndex())));
    }

    // Row numbers count the listed sub-folders. Inbox has two of them in rows 1 and 2, so Sent,
    // with Id 2, is row 3. Null and empty SubFolder values are separate rows because both must
    // count as having none.
    void aTapOpensTheSubFoldersOrTheMessages_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("folderId");
        QTest::newRow("first folder with sub-folders") << 0 << "KindpostDetailFolder" << 1;
        QTest::newRow("listed sub-folder") << 1 << "Kindpost" << 11;
        QTest::newRow("no sub-folders (null)") << 3 << "Kindpost" << 2;
        QTest::newRow("no sub-folders (empty)") << 4 << "Kindpost" << 3;
        QTest::newRow("archive") << 6 << "Kindpost" << 4;
    }
    void aTapOpensTheSubFoldersOrTheMessages() {
        QFETCH(int, row);
        QFETCH(QString, screen);
        QFETCH(int, folderId);
        KindpostFolder* view = open();
        QTRY_COMPARE(view->folders()->rows()->length(), 7);
        tapRow(view->folders()->list(), row);
        QCOMPARE(view->folders()->folderIndex(), row);
        toolkit::View* shown = app->navigator()->activeView();
        // The messages screen is noted in opened, while the sub-folder screen is really shown and
        // gives its own data. value(0) yields a default entry if nothing was opened, so a failure
        // shows as a mismatch and not as a crash.
        const QVariant data = screen == "Kindpost" ? opened.value(0).data : shown->data();
        if (screen == "Kindpost")
            QCOMPARE(opened.value(0).name, screen);
        else
            QVERIFY(qobject_cast<KindpostDetailFolder*>(shown));
        QCOMPARE(Record::from(data).value("Id").toInt(), folderId);
    }

    // The text row matters because QVariant("true").toBool() is true: a check by conversion alone
    // would reload, so the type has to be bool as well.
    void onlyTrueHandedBackReloadsTheFolders_data() {
        QTest::addColumn<QVariant>("handedBack");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("text") << QVariant("true") << false;
        QTest::newRow("nothing") << QVariant() << false;
    }
    void onlyTrueHandedBackReloadsTheFolders() {
        QFETCH(QVariant, handedBack);
        QFETCH(bool, reloads);
        KindpostFolder* view = open();
        QTRY_COMPARE(view->folders()->rows()->length(), 7);
        tapRow(view->folders()->list(), 3);
        // Drops the call made on opening, so that the expected count is exactly 1 or 0.
        app->gateway().clearCalls();
        popWith(app->navigator(), handedBack);
        QCOMPARE(app->navigator()->activeView(), view);
        // That a call does not come cannot be polled for, so the test gives it a fixed time to
        // appear.
        QTest::qWait(150);
        QCOMPARE(app->calls("GetMessageFolder").size(), reloads ? 1 : 0);
        // The tapped row stays chosen after the return, whether or not the folders were loaded
        // again.
        QCOMPARE(view->folders()->list()->selectedIndex(), 3);
    }

    // Back from a change the server confirmed above (a message read): the counts follow.
    void aConfirmedChangeAboveReloadsTheFolders() {
        KindpostFolder* view = open();
        QTRY_COMPARE(view->folders()->rows()->length(), 7);
        // A plain view hands nothing back, so the reload can be caused by nothing but the change
        // noted on it. The note has to be made before the pop, while the view still exists.
        toolkit::View* above = app->navigator()->pushView<toolkit::View>();
        app->gateway().clearCalls();
        ConfirmedChange::note(above);
        app->navigator()->popView();
        QCOMPARE(app->navigator()->activeView(), view);
        QVERIFY(app->waitForCalls("GetMessageFolder"));
    }

    void anEmptyOrRefusedAnswerKeepsTheRowsAndEndsTheBusyState_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("no folders") << false;
        QTest::newRow("refused") << true;
    }
    void anEmptyOrRefusedAnswerKeepsTheRowsAndEndsTheBusyState() {
        QFETCH(bool, refused);
        // The first answer is empty or refused, the next one the sample's.
        StandinServer* server = &app->fixture->server();
        // The handler is copied and cannot change its captures, so the count sits behind a shared
        // pointer that all copies use.
        auto calls = std::make_shared<int>(0);
        app->script(
            "SurveyBackendMessageServices", "GetMessageFolder", [=](const GatewayCall& call) {
                // The second argument of envelope says whether the call succeeded. Both variants
                // carry an empty list, so the flag alone separates "no folders" from a refusal.
                if (++*calls == 1)
                    return envelope(QVariantList{}, !refused);
                return ServicesModule::answerAndKeepChanges(
                    *server, "services/SurveyBackendMessageServices", {"GetMessageFolder"}, call);
            });
        KindpostFolder* view = open();
        QTest::qWait(100);
        QCOMPARE(view->currentState(), QString("default"));
        QCOMPARE(view->folders()->rows()->length(), 0);
        // An empty list is a valid answer and raises no alert; a refusal does.
        QCOMPARE(bool(Alert::alert), refused);
        auto* retry = view->findChild<QPushButton*>("btnRetry");
        if (refused) {
            QVERIFY(Alert::alert->findChild<QLabel*>());
            app->screenshot("kindpost_folders_refused");
            GalleryTestApp::closeAlerts();
            QVERIFY(retry && retry->isVisible());
            // The retry is the second call, which passes the counter's check and gets the sample's
            // answer, so seven rows appear.
            QTest::mouseClick(retry, Qt::LeftButton);
            QTRY_COMPARE(view->folders()->rows()->length(), 7);
        }
    }

    void theSubFolderScreenListsTheChildrenWithoutAsking() {
        const QVariant parent =
            folder(5, "Pharmacy", QVariantList{folder(51, "Refills"), folder(52, "Trash")});
        // A Record taken from a QVariant shares its fields with it, so this write through a
        // temporary reaches parent and travels with it to the screen.
        Record::from(parent).set("children", Record::from(parent).value("SubFolder"));
        auto* view = openOver<KindpostDetailFolder>(*app, below, "KindpostDetailFolder", parent);
        QCOMPARE(view->title(), QString("Pharmacy"));
        // The folder's own messages come first: a folder with sub-folders keeps mail too.
        QCOMPARE(titles(view->folders()), (QStringList{"Pharmacy", "Refills", "Trash"}));
        app->screenshot("kindpost_subfolders");
        // Row 0 is the parent folder itself, so its tap opens Id 5, although a folder with
        // children opens this very screen when tapped in the main list.
        tapRow(view->folders()->list(), 0);
        QCOMPARE(opened.value(0).name, QString("Kindpost"));
        QCOMPARE(Record::from(opened.value(0).data).value("Id").toInt(), 5);
        popWith(app->navigator(), true);
        tapRow(view->folders()->list(), 2);
        QCOMPARE(opened.value(1).name, QString("Kindpost"));
        QCOMPARE(Record::from(opened.value(1).data).value("Id").toInt(), 52);
        popWith(app->navigator(), true);
        // Both returns handed back true, which makes the main list reload. This screen keeps its
        // rows and selection and asks the server for nothing.
        QCOMPARE(view->folders()->list()->selectedIndex(), 2);
        QVERIFY(app->calls("GetMessageFolder").isEmpty());
    }

    // After a switch the list holds the new hospital's folders only, whatever screen of the
    // mailbox was on top, and a tapped folder is one of them.
    void aHospitalSwitchListsTheNewHospitalsFolders_data() {
        QTest::addColumn<bool>("fromSubFolders");
        QTest::newRow("folder list on top") << false;
        QTest::newRow("sub-folder screen on top") << true;
    }
    void aHospitalSwitchListsTheNewHospitalsFolders() {
        QFETCH(bool, fromSubFolders);
        // Has to be in place before the screen opens; hospital 54 is then answered by the
        // handler's fallback.
        answerHospital55();
        KindpostFolder* view = open();
        QTRY_COMPARE(view->folders()->rows()->length(), 7);
        if (fromSubFolders) {
            tapRow(view->folders()->list(), 0);
            QVERIFY(qobject_cast<KindpostDetailFolder*>(app->navigator()->activeView()));
        }
        app->gateway().clearCalls();
        ModelLocator::getInstance()->setHOSPITAL_KEY(55);
        // With the sub-folder screen on top, the switch has to close it, as it shows folders of
        // the hospital just left.
        QTRY_COMPARE(app->navigator()->activeView(), view);
        QTRY_COMPARE(titles(view->folders()), (QStringList{"Front Desk", "Billing"}));
        // The switch may load the folders once and no more, and with the new key.
        QCOMPARE(app->calls("GetMessageFolder").size(), 1);
        QCOMPARE(app->calls("GetMessageFolder").first().arguments.value(0).toInt(), 55);
        QCOMPARE(view->currentState(), QString("default"));
        tapRow(view->folders()->list(), 1);
        QCOMPARE(opened.value(0).name, QString("Kindpost"));
        QCOMPARE(Record::from(opened.value(0).data).value("Id").toInt(), 92);
    }

    void anAnswerSentBeforeASwitchIsDropped() {
        answerHospital55();
        // The first hospital's call itself comes late, on the wire when the switch drops it.
        StandinFault late = StandinFault::delay(500, 1);
        // Limits the delay to requests that name this operation, so other calls neither wait nor
        // use up the fault.
        late.bodyContains = "GetMessageFolder";
        for (const QString& path : AmfGateway::paths())
            app->fixture->server().injectFault(path, late);
        auto* view = openOver<KindpostFolder>(*app, below, "KindpostFolder");
        // The first call must be on its way before the key changes, otherwise there would be no
        // old answer to drop.
        QTRY_COMPARE(app->calls("GetMessageFolder").size(), 1);
        ModelLocator::getInstance()->setHOSPITAL_KEY(55);
        QTRY_COMPARE(titles(view->folders()), (QStringList{"Front Desk", "Billing"}));
        QTRY_COMPARE(app->calls("GetMessageFolder").size(), 2);
        // The wait is longer than the 500 ms delay; a shorter one would let the test pass before
        // the old answer could overwrite the list.
        QTest::qWait(700); // the first hospital's late answer has come by now
        QCOMPARE(titles(view->folders()), (QStringList{"Front Desk", "Billing"}));
        QVERIFY(!Alert::alert);
    }

    void theMenuStartsWithANewMessageAndSendsTheBuiltInSurvey() {
        KindpostFolder* view = open();
        QStringList items;
        for (QAction* item : view->viewMenuItems())
            items << item->objectName();
        QCOMPARE(items,
                 (QStringList{"newMessageItem", "selectHospitalItem", "searchItem", "addTaskItem",
                              "addNoteItem", "sendSurveyItem", "aboutItem", "logoutItem"}));
        view->viewMenuItems().first()->trigger();
        QCOMPARE(opened.value(0).name, QString("SentKindpost"));
        // An invalid QVariant tells the composer that there is no message to answer or edit.
        QVERIFY(!opened.value(0).data.isValid());
        app->navigator()->popView();
        QCoreApplication::processEvents();
        // Without a hospital the survey item does nothing.
        view->viewMenuItems().at(5)->trigger();
        // Index 5 is sendSurveyItem. The one entry is the composer opened above; a survey screen
        // would have made it two.
        QCOMPARE(opened.size(), 1);
    }
};

QTEST_MAIN(TestKindpostFolder)
#include "tst_KindpostFolder.moc"
