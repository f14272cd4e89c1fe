#include "StandinPaths.h"
#include "TaskScreenTests.h"
#include "helper/DateUtils.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/component/ButtonBar.h"
#include "helper/viewerbase/ScreenClock.h"
#include "platform/amf/Record.h"
#include "services/ServicesModule.h"
#include "toolkit/ArrayCollection.h"
#include "view/ScreenCatalog.h"
#include "view/task/TaskReplyItemRenderer.h"
#include "view/task/TelumaTaskDetail.h"
#include "view/task/TelumaTaskReply.h"
#include "view/task/TelumaTaskView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using taskscreens::click;
using taskscreens::record;

// A reference to the shared list, so entries added by the recorders show up here. last() needs at
// least one entry, so it is read only after a click that opens a screen.
QList<OpenedScreen>& opened = openedScreens();

// A row as the day's list hands it over.
QVariant taskRow(int petId, const QString& status = QStringLiteral("New")) {
    return record({{"TaskId", 1501},
                   {"HospitalId", 54},
                   {"Subject", "Call Anna Berg about Rex"},
                   {"Task", "Discuss the <b>lab results</b>."},
                   {"Status", status},
                   {"AssignedUsers", QVariantList{record({{"Name", "Dr. Hale"}, {"UniqueId", 8}}),
                                                  record({{"Name", "Nobody"}, {"UniqueId", 0}})}},
                   {"CategoryName", "Callback"},
                   {"AssignedDateObject", QDateTime(QDate(2026, 12, 31), QTime(9, 0))},
                   {"DueDateObject", QDateTime(QDate(2026, 12, 31), QTime(10, 0))},
                   {"TaskObjectId", petId},
                   {"Username", "jdoe"}});
}
} // namespace

class TestTaskDetailScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // The detail over a stand-in for the list, so that what it hands back can be read.
    TelumaTaskDetail* openDetail(const QVariant& row) {
        // Without a view below, nothing could receive the returned object once the detail is
        // popped.
        app->navigator()->pushView<toolkit::View>();
        auto* detail = app->navigator()->pushView<TelumaTaskDetail>(row);
        QCoreApplication::processEvents();
        return detail;
    }
    // Reads from the view on top, so it makes sense only after the detail has been popped.
    QVariant handedBack() const { return app->navigator()->activeView()->returnedObject(); }

    static QString labelText(QWidget* view, const char* name) {
        auto* label = view->findChild<QLabel*>(QString::fromLatin1(name));
        // A label that isn't found gives a text with its name, so the comparison fails readably
        // instead of crashing on a null pointer.
        return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }
    // Refuses one gateway request, whichever comes next. Call it directly before the click under
    // test and after earlier requests have been seen.
    void injectRefusal() {
        app->fixture->server().injectFault(StandinPaths::Practice + "/gateway.aspx",
                                           StandinFault::notSuccess(1));
    }

private slots:
    // These two names are opened as recorders, so a click on edit or on the patient can be checked
    // without the real screens.
    void init() { app = taskscreens::start({"AddTaskView", "PetInfo"}); }
    void cleanup() { taskscreens::stop(app); }

    void assignedUsersLeaveOutUserZero_data() {
        QTest::addColumn<QVariantList>("users");
        QTest::addColumn<QString>("text");
        const QVariant zero = record({{"Name", "Nobody"}, {"UniqueId", 0}});
        const QVariant hale = record({{"Name", "Dr. Hale"}, {"UniqueId", 8}});
        const QVariant lee = record({{"Name", "Sam Lee"}, {"UniqueId", 10}});
        QTest::newRow("only user 0") << QVariantList{zero} << "(No user assigned)";
        QTest::newRow("none") << QVariantList{} << "(No user assigned)";
        QTest::newRow("two and user 0") << QVariantList{hale, zero, lee} << "Dr. Hale, Sam Lee";
        // The row carries a name for user 44, yet the label says Former staff member, so the name
        // in the row alone doesn't decide what is shown.
        const QVariant former = record({{"Name", "Dr. Former"}, {"UniqueId", 44}});
        QTest::newRow("a member who left")
            << QVariantList{lee, former} << "Sam Lee, Former staff member";
    }
    void assignedUsersLeaveOutUserZero() {
        QFETCH(QVariantList, users);
        QFETCH(QString, text);
        // The users of the standard row are replaced and the pet id is 0, so no patient request
        // interferes.
        Record row = Record::from(taskRow(0));
        row.set("AssignedUsers", users);
        auto* detail = openDetail(QVariant::fromValue(row));
        QCOMPARE(labelText(detail, "lblAssigned"), text);
    }

    void statusBarShowsTheStoredStatus_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("entry");
        QTest::newRow("New") << "New" << 0;
        QTest::newRow("Pending") << "Pending" << 1;
        QTest::newRow("Completed") << "Completed" << 2;
        // Open has no entry of its own: the bar selects entry 2, the one for Completed, while the
        // label still shows the stored word.
        QTest::newRow("Open") << "Open" << 2;
    }
    void statusBarShowsTheStoredStatus() {
        QFETCH(QString, status);
        QFETCH(int, entry);
        auto* detail = openDetail(taskRow(0, status));
        QCOMPARE(detail->findChild<ButtonBar*>("btStatus")->selectedIndex(), entry);
        QCOMPARE(labelText(detail, "lblStatus"), status);
    }

    void loadsThePatientAndKeepsTheMarkup() {
        // Held in a variable because the detail works on this same record, and the test reads it
        // again after the load.
        const QVariant row = taskRow(201);
        auto* detail = openDetail(row);
        QVERIFY(app->waitForCalls("GetPetById"));
        // Hospital and patient id come from the row: 54 and 201.
        QCOMPARE(app->calls("GetPetById").last().arguments, (QVariantList{54, "jdoe", 201}));
        QTRY_COMPARE(detail->currentState(), TelumaTaskDetail::WITH_PET);
        auto* patient = detail->findChild<QPushButton*>("btnPatient");
        QCOMPARE(patient->text(), QString("Anna Berg - Rex"));
        // The tags are stripped for display only.
        QCOMPARE(labelText(detail, "lblDescription"), QString("Discuss the lab results."));
        // The shared row gains the patient and keeps its markup for an edit.
        QCOMPARE(Record::from(Record::from(row).value("PetInfo")).value("AnimalId").toInt(), 201);
        QCOMPARE(Record::from(row).value("Task").toString(),
                 QString("Discuss the <b>lab results</b>."));
        app->screenshot("task_detail_patient");
        QTest::mouseClick(patient, Qt::LeftButton);
        QCOMPARE(opened.last().name, QString("PetInfo"));
        // The patient screen gets a small record with the patient and hospital ids, not the task
        // row.
        QCOMPARE(Record::from(opened.last().data).value("petId").toInt(), 201);
        QCOMPARE(Record::from(opened.last().data).value("hospitalId").toInt(), 54);
    }

    void aTaskWithoutPatientLoadsNone() {
        auto* detail = openDetail(taskRow(0));
        // A fixed wait, since the test has to show that no patient request follows.
        QTest::qWait(200);
        QVERIFY(app->calls("GetPetById").isEmpty());
        QCOMPARE(detail->currentState(), TelumaTaskDetail::DEFAULT);
        QVERIFY(!detail->findChild<QPushButton*>("btnPatient")->isVisible());
    }

    void aStatusChangeCountsWhenTheServerConfirms() {
        auto* detail = openDetail(taskRow(0));
        auto* bar = detail->findChild<ButtonBar*>("btStatus");
        click(detail, "btnStatusCompleted");
        QVERIFY(app->waitForCalls("ChangeTaskStatus"));
        QCOMPARE(app->calls("ChangeTaskStatus").last().arguments,
                 (QVariantList{54, "jdoe", 1501, "Completed"}));
        // The label changes after the answer, so it is retried; the call alone proves only that
        // the request went out.
        QTRY_COMPARE(labelText(detail, "lblStatus"), QString("Completed"));
        // The mark is set while the detail is still open, so that any way of leaving it later
        // tells the list to reload.
        QCOMPARE(detail->returnObject().toString(), TelumaTaskView::REQUIRE_REFRESH);
        // A refused change says so and puts the bar back on the status the task has.
        injectRefusal();
        click(detail, "btnStatusPending");
        QVERIFY(app->waitForCalls("ChangeTaskStatus", 2));
        QVERIFY(GalleryTestApp::waitForAlert());
        // The click had moved the bar to entry 1. It returns to 2, which matches the Completed
        // that the server confirmed before.
        QCOMPARE(bar->selectedIndex(), 2);
        QCOMPARE(labelText(detail, "lblStatus"), QString("Completed"));
        // The bar must accept input again after a refusal, or the status could not be changed any
        // more.
        QVERIFY(bar->isEnabled());
        GalleryTestApp::closeAlerts();
        app->navigator()->popView();
        // The later refusal doesn't take back the mark from the first, confirmed change.
        QCOMPARE(handedBack().toString(), TelumaTaskView::REQUIRE_REFRESH);
    }

    void backWithoutAChangeHandsBackNothing() {
        openDetail(taskRow(0));
        app->navigator()->popView();
        // An invalid value tells the list that nothing changed.
        QVERIFY(!handedBack().isValid());
    }

    void archiveAsksAndClosesOnlyWhenConfirmed() {
        auto* detail = openDetail(taskRow(0));
        click(detail, "btnArchive");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), QString("Confirmation"));
        QCOMPARE(Alert::alert->text(), QString("Are you sure you want to archive this task?"));
        GalleryTestApp::answerAlert("NO");
        // Time for a request to go out if NO were taken for a yes.
        QTest::qWait(100);
        QVERIFY(app->calls("SetArchiveTask").isEmpty());
        // Refused: the strip goes, the alert says why, the detail stays.
        injectRefusal();
        click(detail, "btnArchive");
        GalleryTestApp::answerAlert("YES");
        QVERIFY(app->waitForCalls("SetArchiveTask"));
        QCOMPARE(app->calls("SetArchiveTask").last().arguments, (QVariantList{54, 1501, true}));
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(!LoaderMessage::strip());
        QCOMPARE(app->navigator()->activeView(), detail);
        GalleryTestApp::closeAlerts();
        click(detail, "btnArchive");
        GalleryTestApp::answerAlert("YES");
        // Counts the refused request too, so the confirmed one is the second.
        QVERIFY(app->waitForCalls("SetArchiveTask", 2));
        QTRY_VERIFY(app->navigator()->activeView() != detail);
        QCOMPARE(handedBack().toString(), TelumaTaskView::REQUIRE_REFRESH);
        QVERIFY(!LoaderMessage::strip());
    }

    void aSavedEditClosesTheDetailToo() {
        const QVariant row = taskRow(0);
        auto* detail = openDetail(row);
        click(detail, "btnEdit");
        QCOMPARE(opened.last().name, QString("AddTaskView"));
        // The editor must get the very row the detail shows, not just one with equal values on
        // screen.
        QVERIFY(toolkit::ArrayCollection::sameRow(opened.last().data, row));
        app->navigator()->popView(); // the editor's back button: the detail stays
        QTest::qWait(100);
        QVERIFY(app->navigator()->activeView() == detail);
        click(detail, "btnEdit");
        // Plays the part of a successful save, since the recorder doesn't save anything itself.
        app->navigator()->activeView()->setReturnObject(TelumaTaskView::REQUIRE_REFRESH);
        app->navigator()->popView();
        // On its return to the top, the detail sees the mark, closes itself and passes the mark on
        // to the view below.
        QTRY_VERIFY(app->navigator()->activeView() != detail);
        QCOMPARE(handedBack().toString(), TelumaTaskView::REQUIRE_REFRESH);
    }

    void repliesListTheLatestFirstAndSendWhatIsTyped() {
        auto* detail = openDetail(taskRow(0));
        click(detail, "btnReplies");
        auto* replies = qobject_cast<TelumaTaskReply*>(app->navigator()->activeView());
        QVERIFY(replies);
        QCOMPARE(replies->title(), QString("Task Reply"));
        QVERIFY(app->waitForCalls("GetTaskComment"));
        QCOMPARE(app->calls("GetTaskComment").last().arguments, (QVariantList{54, 1501}));
        QTRY_VERIFY(replies->replies()->length() >= 4);
        // Invalid until the first reply has been read, which is why the comparison is skipped for
        // that one.
        QDateTime previous;
        for (const QVariant& reply : replies->replies()->toList()) {
            const QDateTime added = DateUtils::toDate(Record::from(reply).value("DateAdded"));
            // A date that can't be read would spoil the order check, so it fails here first.
            QVERIFY(added.isValid());
            if (previous.isValid())
                QVERIFY(added <= previous);
            previous = added;
        }
        QVERIFY(!LoaderMessage::strip());
        app->screenshot("task_replies");
        // An empty reply goes out too, and the list loads again.
        click(replies, "btnSend");
        QVERIFY(app->waitForCalls("AddTaskComment"));
        QCOMPARE(app->calls("AddTaskComment").last().arguments, (QVariantList{1501, "jdoe", ""}));
        // The reload is seen before the refusal is injected below, so that the refusal falls on
        // the next reply and not on loading the list.
        QVERIFY(app->waitForCalls("GetTaskComment", 2));
        // A refused reply keeps the text.
        auto* line = replies->findChild<QLineEdit*>("txtReply");
        line->setText("Owner called back");
        injectRefusal();
        click(replies, "btnSend");
        QVERIFY(app->waitForCalls("AddTaskComment", 2));
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(line->text(), QString("Owner called back"));
        QVERIFY(!LoaderMessage::strip());
        GalleryTestApp::closeAlerts();
        click(replies, "btnSend");
        // Third send: the empty reply, the refused one and this one.
        QVERIFY(app->waitForCalls("AddTaskComment", 3));
        QTRY_COMPARE(line->text(), QString());
        // The new reply is at index 0 after the reload, in line with the latest coming first.
        QTRY_COMPARE(Record::from(replies->replies()->getItemAt(0)).value("Comment").toString(),
                     QString("Owner called back"));
    }

    // A task nobody has answered says so instead of a blank list.
    void aTaskWithoutRepliesSaysSo() {
        // Scripted before the view is pushed, because the replies are requested as soon as it
        // opens.
        app->script("BSClientTaskService", "GetTaskComment", [](const GatewayCall&) {
            Record reply = Record::from(ServicesModule::successRecord());
            reply.set("Result", QVariantList{});
            return QVariant::fromValue(reply);
        });
        // These two ids are enough to open the replies directly, without a detail below.
        auto* replies = app->navigator()->pushView<TelumaTaskReply>(
            record({{"taskId", 1599}, {"hospitalId", 54}}));
        QVERIFY(app->waitForCalls("GetTaskComment"));
        auto* notice = replies->findChild<QLabel*>("noReplies");
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QString("No replies yet."));
        app->screenshot("task_replies_none");
    }

    void aReplyRowNamesWhenAndWho() {
        const QVariant reply = record(
            {{"DateAdded", "12/30/2026 4:05:00 PM"}, {"Username", "dhale"}, {"Comment", "Sent"}});
        // The heading drops the seconds, so 4:05:00 PM becomes 4:05 PM, and it leaves out the
        // comment text.
        QCOMPARE(TaskReplyItemRenderer::headingOf(reply), QString("12/30/2026 4:05 PM - dhale"));
    }
};

QTEST_MAIN(TestTaskDetailScreens)
#include "tst_TaskDetailScreens.moc"
