/*
 * Drives the task menu, the day list and the row that draws one task inside a running test app.
 * Each test gets a fresh app from init(), may replace the GetGlobalTask answer, opens a screen,
 * clicks or emits the signal a tap would raise, and then checks requests, rows and opened screens.
 * An answer has to be registered before the list opens, because opening sends the first request.
 * The first day shown is 12/31/2026, so one step forward crosses the year. Rows arrive after the
 * request is counted, so tests poll for them.
 */
#include "../FrameTestApp.h"
#include "StandinPaths.h"
#include "TaskScreenTests.h"
#include "helper/DateUtils.h"
#include "helper/component/DayStepper.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/ScreenClock.h"
#include "platform/amf/Record.h"
#include "services/ServicesModule.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/ScreenCatalog.h"
#include "view/apptools/MenuRows.h"
#include "view/task/Task.h"
#include "view/task/TaskItemRendererComp.h"
#include "view/task/TelumaTaskView.h"

#include <QLabel>
#include <QPushButton>

namespace {
using taskscreens::click;
using taskscreens::record;

// Log of the screens opened, with the data each was given. Tests look at the last entry, and the
// menu test also counts the entries from zero.
QList<OpenedScreen>& opened = openedScreens();

// A row as the service sends it: dates are month-first text, the description holds markup, and
// fields such as AssignedDateObject are absent because the list has to add them. Callers can put
// the day in the subject to tell whose answer is on screen.
QVariant task(int id, const QString& subject, const QString& status, const QString& day) {
    return record({{"TaskId", id},
                   {"HospitalId", 54},
                   {"Subject", subject},
                   {"Task", "<p>Call <b>back</b></p>"},
                   {"Status", status},
                   {"AssignedDate", day + " 9:00:00 AM"},
                   {"DueDate", day + " 10:00:00 AM"},
                   {"IsRecurring", false},
                   {"RecurringId", 0},
                   {"TaskObjectId", 0}});
}

QStringList subjects(const toolkit::ArrayCollection* rows) {
    QStringList list;
    for (const QVariant& row : rows->toList())
        list << Record::from(row).value("Subject").toString();
    return list;
}
} // namespace

class TestTaskScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // Answers GetGlobalTask with three tasks named after the day asked, or none on a
    // day listed in `emptyDays`.
    void answerByDay(const QStringList& emptyDays = {}) {
        // Argument 2 is the first day of the range asked, as in 54, 8, 12/31/2026, 12/31/2026. The
        // empty days are captured by value because the handler runs after answerByDay() has
        // returned.
        app->gateway().addOperation(ServicesModule::sourceOf("TaskService"), "GetGlobalTask",
                                    [emptyDays](const GatewayCall& call) {
                                        const QString day = call.arguments.value(2).toString();
                                        Record envelope =
                                            Record::from(ServicesModule::successRecord());
                                        QVariantList rows;
                                        if (!emptyDays.contains(day))
                                            rows = {task(1, day + " new", "New", day),
                                                    task(2, day + " pending", "Pending", day),
                                                    task(3, day + " done", "Completed", day)};
                                        envelope.set("Result", rows);
                                        return QVariant::fromValue(envelope);
                                    });
    }

    // Returns once the request is counted, not once its rows are listed, so callers go on with
    // QTRY checks. The number is a running total for the app, not the calls still to come.
    TelumaTaskView* openList(int calls = 1) {
        auto* view = app->navigator()->pushView<TelumaTaskView>();
        app->waitForCalls("GetGlobalTask", calls);
        return view;
    }

private slots:
    void init() {
        app = taskscreens::start(
            {"TelumaTaskDetail", "PersonalEventView", "AddTaskView", "AddEvent"});
    }
    void cleanup() { taskscreens::stop(app); }

    // The menu is rebuilt each time it is shown again.
    ::Task* menu() {
        // The pause lets a push or pop finish before the active view is read. The cast gives null
        // if another screen is active.
        QTest::qWait(50);
        return qobject_cast<::Task*>(app->navigator()->activeView());
    }
    // Chooses an entry of the screen's menu as a finger would.
    void chooseMenuItem(const QString& objectName) {
        // Called for its pause alone, so that a menu screen just returned to is in place before
        // the entry is looked up.
        menu();
        FrameTestApp::chooseMenuItem(app->navigator(), objectName);
    }
    // Qt Test runs only slots that take no parameters and return void, so this helper and menu()
    // are not taken for tests although they sit among them. Events are processed at the end so
    // that the opened screen is logged before the caller looks.
    void chooseRow(int index) {
        ::Task* shown = menu();
        emit shown->list()->itemClicked(index, shown->listMenu()->getItemAt(index));
        QCoreApplication::processEvents();
    }

    void menuOpensTheListsAndTheEditors() {
        app->navigator()->pushView<::Task>();
        ::Task* shown = menu();
        QVERIFY(shown);
        QCOMPARE(shown->title(), QString("Task"));
        QCOMPARE(shown->listMenu()->length(), 2);
        QCOMPARE(Record::from(shown->listMenu()->getItemAt(0)).value("label").toString(),
                 QString("Task"));
        QCOMPARE(Record::from(shown->listMenu()->getItemAt(1)).value("label").toString(),
                 QString("Personal Event"));
        app->screenshot("task_menu");
        // The list itself is the built screen; the others stand in.
        toolkit::ViewRegistry::add("TelumaTaskView",
                                   [] { return new ScreenStandIn("TelumaTaskView"); });
        for (int round = 0; round < 2; ++round) {
            chooseRow(0);
            QCOMPARE(opened.size(), round + 1);
            QCOMPARE(opened.last().name, QString("TelumaTaskView"));
            app->navigator()->popView();
        }
        chooseRow(1);
        QCOMPARE(opened.last().name, QString("PersonalEventView"));
        app->navigator()->popView();
        // Adding is the first of the bar's one menu, beside no other button.
        QCOMPARE(menu()->actionContent(), QList<QWidget*>{menu()->menuButton()});
        QStringList items;
        for (QAction* item : menu()->viewMenuItems())
            items << item->text();
        QCOMPARE(items.indexOf("Add Event"), items.indexOf("Add Task") + 1);
        // Guards the comparison above: with Add Task absent, indexOf gives -1, and -1 + 1 = 0
        // would match an Add Event in first place.
        QCOMPARE(items.count("Add Task"), 1);
        chooseMenuItem("addTaskItem");
        QCOMPARE(opened.last().name, QString("AddTaskView"));
        QVERIFY(!opened.last().data.isValid());
        app->navigator()->popView();
        chooseMenuItem("addEventItem");
        QCOMPARE(opened.last().name, QString("AddEvent"));
    }

    void listsTheDayConvertedWithACopyBeforeEachSeriesRow() {
        // A series row that the server numbers within series 77.
        app->gateway().addOperation(
            ServicesModule::sourceOf("TaskService"), "GetGlobalTask", [](const GatewayCall& call) {
                const QString day = call.arguments.value(2).toString();
                // This one served row must become two list rows. The original ends up with its own
                // TaskId, 1504, as RecurringId, while the served 77 is found in RecurringFieldId
                // of the copy.
                Record series = Record::from(task(1504, "Check controlled drug log", "New", day));
                series.set("IsRecurring", true);
                series.set("RecurringId", 77);
                Record envelope = Record::from(ServicesModule::successRecord());
                envelope.set("Result", QVariantList{task(1, day + " new", "New", day),
                                                    QVariant::fromValue(series)});
                return QVariant::fromValue(envelope);
            });
        auto* view = openList();
        const auto calls = app->calls("GetGlobalTask");
        QCOMPARE(calls.last().arguments.mid(0, 4),
                 (QVariantList{54, 8, "12/31/2026", "12/31/2026"}));
        QTRY_COMPARE(view->currentState(), QString("default"));
        // The series row: its midnight copy comes right before it.
        const QVariantList rows = view->taskList()->toList();
        // Stays -1 if nothing matches. Both rows of the pair carry TaskId 1504, so only the
        // exception flag tells the original from its copy. The later check wants more than 0
        // because the copy is read at series - 1.
        int series = -1;
        for (int i = 0; i < rows.size(); ++i) {
            const Record row = Record::from(rows[i]);
            if (row.value("TaskId").toInt() == 1504 && !row.value("IsRecurringException").toBool())
                series = i;
        }
        QVERIFY(series > 0);
        const Record copy = Record::from(rows[series - 1]);
        QCOMPARE(copy.value("TaskId").toInt(), 1504);
        QVERIFY(copy.value("IsRecurringException").toBool());
        QCOMPARE(copy.value("RecurringFieldId").toString(), QString("77"));
        QCOMPARE(DateUtils::toDate(copy.value("AssignedDate")).time().hour(), 0);
        QCOMPARE(Record::from(rows[series]).value("RecurringId").toInt(), 1504);
        for (const QVariant& value : rows) {
            // The served rows hold none of the three fields checked here, so finding them on every
            // row, the copy included, shows that the conversion reached it.
            const Record row = Record::from(value);
            QVERIFY(row.value("AssignedDateObject").toDateTime().isValid());
            QVERIFY(row.contains("StringAssign"));
            QVERIFY(row.contains("CategoryName"));
        }
        app->screenshot("task_list");
    }

    void listsEachSampleTaskOnce() {
        // No answer is registered, so the app's own sample tasks are listed. A series row's copy
        // shares its TaskId, so a series row in the sample for this day would fail the test.
        auto* view = openList();
        QTRY_COMPARE(view->currentState(), QString("default"));
        QStringList shown;
        for (const QVariant& row : view->taskList()->toList())
            shown << Record::from(row).value("TaskId").toString();
        // An empty list would pass the next comparison as 0 against 0.
        QVERIFY(!shown.isEmpty());
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
    }

    void stepsDaysAcrossTheYearAndShowsEmptyDays() {
        // The path is 12/31 with rows, 01/01 empty, 01/02 with rows, then back over 01/01 to
        // 12/31, which makes five requests in all.
        answerByDay({"01/01/2027"});
        auto* view = openList();
        QTRY_COMPARE(view->currentState(), QString("default"));
        click(view, "btnNext");
        QVERIFY(app->waitForCalls("GetGlobalTask", 2));
        QCOMPARE(app->calls("GetGlobalTask").last().arguments.mid(2, 2),
                 (QVariantList{"01/01/2027", "01/01/2027"}));
        QTRY_COMPARE(view->currentState(), QString("empty"));
        QCOMPARE(view->taskList()->length(), 0);
        app->screenshot("task_list_empty");
        click(view, "btnNext");
        QVERIFY(app->waitForCalls("GetGlobalTask", 3));
        QTRY_COMPARE(view->currentState(), QString("default"));
        QCOMPARE(subjects(view->taskList()).first(), QString("01/02/2027 new"));
        click(view, "btnPrevious");
        click(view, "btnPrevious");
        QVERIFY(app->waitForCalls("GetGlobalTask", 5));
        // value(0) gives an empty string while the list has no rows, where first() would assert,
        // so it can be polled.
        QTRY_COMPARE(subjects(view->taskList()).value(0), QString("12/31/2026 new"));
    }

    void statusFilterKeepsApplyingAfterANewDay() {
        answerByDay();
        auto* view = openList();
        QTRY_COMPARE(view->taskList()->length(), 3);
        auto* status = view->findChild<MultiSelectComponent*>("cmbStatus");
        // Index 0 lifts the filter; 1 to 3 each leave one row of the three. Going from done
        // straight to new works only if the filter is applied to the day's whole answer and not to
        // the rows still shown.
        const QList<QPair<int, QString>> picks{
            {3, "12/31/2026 done"}, {2, "12/31/2026 new"}, {1, "12/31/2026 pending"}};
        for (const auto& [index, subject] : picks) {
            status->setSelectedIndex(index);
            emit status->change(status->selectedItem());
            QCOMPARE(subjects(view->taskList()), QStringList{subject});
        }
        status->setSelectedIndex(3);
        emit status->change(status->selectedItem());
        click(view, "btnNext");
        QVERIFY(app->waitForCalls("GetGlobalTask", 2));
        QTRY_COMPARE(subjects(view->taskList()), QStringList{"01/01/2027 done"});
        status->setSelectedIndex(0);
        emit status->change(status->selectedItem());
        QCOMPARE(view->taskList()->length(), 3);
    }

    void anAnswerForADayNoLongerShownIsDropped() {
        answerByDay();
        // Holds back one answer by 700 ms. It hits the first day, since the next request names
        // 01/01/2027 and does not match.
        app->fixture->server().injectFault(
            "*", StandinFault::delay(700, 1).onBodyContaining("12/31/2026"));
        auto* view = app->navigator()->pushView<TelumaTaskView>();
        // Gives the first request time to go out before Next is clicked, so that the slow answer
        // belongs to a day already left.
        QTest::qWait(100);
        click(view, "btnNext");
        QVERIFY(app->waitForCalls("GetGlobalTask", 2));
        QTRY_COMPARE(subjects(view->taskList()).value(0), QString("01/01/2027 new"));
        QTest::qWait(900); // the first day's late answer has come and gone
        QCOMPARE(subjects(view->taskList()).value(0), QString("01/01/2027 new"));
        QCOMPARE(view->currentDate().date(), QDate(2027, 1, 1));
    }

    void aRefusedDayAlertsAndCanBeAskedAgain() {
        answerByDay();
        auto* view = openList();
        QTRY_COMPARE(view->taskList()->length(), 3);
        // Set after the first day has loaded, so the single refusal falls on the request for
        // 01/01/2027. The first day, the refusal and the retry make the three calls awaited below.
        app->fixture->server().injectFault(StandinPaths::Practice + "/gateway.aspx",
                                           StandinFault::notSuccess(1));
        click(view, "btnNext");
        QVERIFY(GalleryTestApp::waitForAlert());
        GalleryTestApp::closeAlerts();
        // The rows shown stay; the retry asks the same day again.
        QCOMPARE(view->taskList()->length(), 3);
        auto* retry = view->findChild<QPushButton*>("btnRetry");
        QTRY_VERIFY(retry->isVisible());
        click(view, "btnRetry");
        QVERIFY(app->waitForCalls("GetGlobalTask", 3));
        QTRY_COMPARE(subjects(view->taskList()).value(0), QString("01/01/2027 new"));
        QVERIFY(!retry->isVisible());
    }

    void aTapOpensTheDetailAndARefreshReloads() {
        answerByDay();
        auto* view = openList();
        QTRY_COMPARE(view->taskList()->length(), 3);
        const QVariant row = view->taskList()->getItemAt(1);
        emit view->findChild<toolkit::ListView*>("list")->itemClicked(1, row);
        QCoreApplication::processEvents();
        QCOMPARE(opened.last().name, QString("TelumaTaskDetail"));
        QVERIFY(toolkit::ArrayCollection::sameRow(opened.last().data, row));
        QCOMPARE(Record::from(row).value("CurrentDate").toDateTime().date(), QDate(2026, 12, 31));
        app->navigator()->popView();
        // A reload would need a moment to show up in the count, so the check for a single call
        // comes after a pause.
        QTest::qWait(100);
        QCOMPARE(app->calls("GetGlobalTask").size(), 1); // back without a change
        emit view->findChild<toolkit::ListView*>("list")->itemClicked(0, row);
        QCoreApplication::processEvents();
        auto* detail = app->navigator()->activeView();
        // Set before popView(), because the list acts on the result when it is shown again.
        // Without one, as in the first return above, it sends no request.
        detail->setReturnObject(TelumaTaskView::REQUIRE_REFRESH);
        app->navigator()->popView();
        QVERIFY(app->waitForCalls("GetGlobalTask", 2));
    }

    void rowShowsTimesSubjectStatusAndPlainDescription() {
        // The row stands alone and is fed an already converted record, with QDateTime values
        // instead of text: 14:15 and 15:15 become 2:15 PM - 3:15 PM. In the description the tags
        // are dropped and the line break becomes a space, giving Call back soon.
        TaskItemRendererComp row;
        Record data =
            Record::fromMap({{"Subject", "Call"},
                             {"Task", "<p>Call <b>back</b>\nsoon</p>"},
                             {"Status", "Pending"},
                             {"AssignedDateObject", QDateTime(QDate(2026, 5, 12), QTime(14, 15))},
                             {"DueDateObject", QDateTime(QDate(2026, 5, 12), QTime(15, 15))}});
        row.setData(QVariant::fromValue(data));
        QCOMPARE(row.findChild<QLabel*>("lblTime")->text(), QString("2:15 PM - 3:15 PM"));
        QCOMPARE(row.findChild<QLabel*>("lblDetail")->text(), QString("Call back soon"));
        QCOMPARE(row.findChild<QLabel*>("lblDetail")->textFormat(), Qt::PlainText);
        QCOMPARE(row.shownStatusPicture(), QString("task_hold"));
        // Open is not among the statuses that task rows are given above, and it gets the same
        // picture as Completed.
        const QList<QPair<QString, QString>> statuses{{"New", "task_new"},
                                                      {"Pending", "task_hold"},
                                                      {"Completed", "task_done"},
                                                      {"Open", "task_done"}};
        for (const auto& [status, picture] : statuses)
            QCOMPARE(QString(TaskItemRendererComp::statusPicture(status)), picture);
    }
};

// The class is declared in a .cpp file, so the generated .moc has to be included after it for its
// slots to be found and run.
QTEST_MAIN(TestTaskScreens)
#include "tst_TaskScreens.moc"
