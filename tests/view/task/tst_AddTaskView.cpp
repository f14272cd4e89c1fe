/*
 * Fills in and saves the task form, for new tasks and for edits, and checks the arguments the
 * gateway received. open() pushes the form over an empty view and waits until its lists are
 * loaded; a test then sets fields and calls saveAndRead(), which presses Save and has sentTask()
 * turn the logged arguments back into a task. The current patient lives in the ModelLocator
 * singleton, so a test that depends on it sets it before open(). The default dates come from the
 * fixed clock that init() sets through taskscreens::start().
 */
#include "StandinPaths.h"
#include "TaskScreenTests.h"
#include "helper/DateUtils.h"
#include "helper/Utility.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/component/ButtonBar.h"
#include "helper/component/DateChooser.h"
#include "helper/component/DateSelectComponent.h"
#include "helper/component/DateTimePicker.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/component/TimePicker.h"
#include "helper/component/TimePickerPopup.h"
#include "helper/component/combobox/MultiSelectChooser.h"
#include "helper/component/combobox/MultiSelectComboBox.h"
#include "view/task/AddTaskView.h"
#include "view/task/TelumaTaskView.h"
#include "vo/schedule/AddTaskNewVo.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

using taskscreens::click;
using taskscreens::record;
using taskscreens::stepTime;

namespace {
QVariant categoryRow(const char* name) {
    return record({{"Name", QString::fromLatin1(name)}});
}

// A task row as the detail hands it to the editor.
Record editedRow(bool recurring) {
    // Several values are chosen to differ from what the form would fill in by itself. The patient
    // is 202 while tests make 201 the current one, user 44 is not among the hospital's users, and
    // the dates are in 12-hour form. The rule is present even when recurring is false, so it is
    // IsRecurring that has to decide the layout.
    return Record::fromMap(
        {{"TaskId", 1505},
         {"HospitalId", 54},
         {"Status", "Pending"},
         {"Subject", "Order heartworm tests"},
         {"Task", "Stock is <b>low</b>."},
         {"Categories", QVariantList{categoryRow("Lab"), categoryRow("Pharmacy")}},
         {"CategoryName", "Lab, Pharmacy"},
         {"AssignedUsers", QVariantList{record({{"Name", "Dr. Ortiz"}, {"UniqueId", 9}}),
                                        record({{"Name", "Dr. Former"}, {"UniqueId", 44}})}},
         {"IsRecurring", recurring},
         {"RecurringRule", "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH;COUNT=10;"},
         {"AssignedDate", "12/30/2026 3:00:00 PM"},
         {"DueDate", "12/30/2026 4:00:00 PM"},
         {"TaskObjectId", 202}});
}

// The task as the server received it, from the arguments the service spreads it into.
AddTaskNewVo sentTask(const GatewayCall& call, bool update) {
    // The service passes the task as a plain argument list, so a value is known by its position
    // only. petId, for example, is at index 2 of UpdateTask and at index 4 of AddTask. A change in
    // the order of either call must be repeated in these lists. Fields a call does not carry, such
    // as taskId in AddTask, keep their defaults.
    const QVariantList in = call.arguments;
    const QStringList names =
        update ? QStringList{"hospitalId",     "taskId",      "petId",
                             "taskCategories", "taskSubject", "taskDescription",
                             "assignDate",     "dueDate",     "taskStatus",
                             "rule",           "isRecuring",  "exDate",
                             "assignedUser",   "recurringId"}
               : QStringList{"hospitalId", "userName",       "replyForTaskId", "uniqueId",
                             "petId",      "taskCategories", "taskSubject",    "taskDescription",
                             "assignDate", "dueDate",        "rule",           "isRecuring",
                             "exDate",     "assignedUser",   "recurringId"};
    AddTaskNewVo task;
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray name = names[i].toLatin1();
        // Skipped but kept in the list, so that the names after it stay on their positions.
        if (name == "userName")
            continue;
        // The assigned users go through their setter; the other values are written by property
        // name. A name that matches no property gives index -1, and the write then does nothing
        // and leaves the default, so the spelling has to match the class, isRecuring included.
        if (name == "assignedUser")
            task.setAssignedUser(in.value(i));
        else
            QMetaProperty(AddTaskNewVo::staticMetaObject.property(
                              AddTaskNewVo::staticMetaObject.indexOfProperty(name)))
                .writeOnGadget(&task, in.value(i));
    }
    return task;
}
} // namespace

class TestAddTaskView : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // The empty view gives the form something to return to, and tests read the returned value
    // there. The users call shows that loading is under way; after it, the end of the busy strip
    // is awaited for up to 5 seconds.
    AddTaskView* open(const QVariant& data = {}) {
        app->navigator()->pushView<toolkit::View>(); // the list below
        auto* view = app->navigator()->pushView<AddTaskView>(data);
        app->waitForCalls("GetUsersByHospital");
        // This function returns a value, so QVERIFY, which returns nothing, can't be used here. A
        // timeout is only reported as a warning, and the test goes on.
        if (!QTest::qWaitFor([] { return !LoaderMessage::strip(); }, 5000))
            qWarning("the busy strip stays");
        return view;
    }
    // Gives null when no child has both the name and the type asked for. Most callers use the
    // result at once, so a renamed widget shows up as a crash rather than a failed comparison.
    template <typename T> static T* field(QWidget* view, const char* name) {
        return view->findChild<T*>(QString::fromLatin1(name));
    }
    // Ticks the entries of a multi-select field through its chooser.
    static void tick(QWidget* view, const char* name, const QList<int>& rows) {
        auto* combo = field<MultiSelectComboBox>(view, name);
        combo->openPicker();
        // The chooser is a static pointer that is set while a picker is open. It is needed below
        // for its Set button.
        QVERIFY(MultiSelectChooser::chooser);
        for (int row : rows) {
            const QVariant item = combo->dataProvider()->getItemAt(row);
            // The mark is set on a temporary copy of the row. It reaches the list only because
            // copies of a Record share their fields; with deep copies nothing would be ticked.
            Record(Record::from(item)).set("selected", true);
        }
        QTest::mouseClick(MultiSelectChooser::chooser->btnSet(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Sets a time field through its pop-up: hour and minute steps, then Set.
    AddTaskNewVo saveAndRead(AddTaskView* view, int calls = 1, const char* operation = "AddTask") {
        click(view, "btnSave");
        // QVERIFY returns without a value, which this function can't do, so it runs in a lambda
        // called on the spot. A timeout still fails the test, but the lines below run all the
        // same.
        [&] { QVERIFY(app->waitForCalls(operation, calls)); }();
        // calls is the total expected so far, and the newest call is the one read. The operation
        // name also selects the argument order for sentTask().
        return sentTask(app->calls(operation).last(), QByteArray(operation) == "UpdateTask");
    }

private slots:
    void init() { app = taskscreens::start({}); }
    void cleanup() { taskscreens::stop(app); }

    void aNewTaskTakesTheCurrentPatientAndSendsTheForm() {
        // The patient's hospital, 77, differs from the signed-in one, 54, on purpose. The
        // categories are loaded for 54, while the saved task must carry 77.
        ModelLocator::getInstance()->setpetInfo(record(
            {{"Name", "Mimi"}, {"OwnerName", "Anna Berg"}, {"AnimalId", 202}, {"HospitalId", 77}}));
        auto* view = open();
        QCOMPARE(view->title(), QString("Add Task"));
        QCOMPARE(field<QPushButton>(view, "btnPatient")->text(), QString("Anna Berg - Mimi"));
        QCOMPARE(app->calls("GetTaskCategory").last().arguments, (QVariantList{54}));
        field<QLineEdit>(view, "txtSubject")->setText("Weigh Mimi");
        field<QTextEdit>(view, "txtDescription")->setPlainText("Before <b>lunch</b>");
        // The rows are ticked as 2, then 0, but the values are sent in list order: Callback before
        // Pharmacy, and user 8 before 10.
        tick(view, "cmbCategory", {2, 0});
        tick(view, "cmbUsers", {2, 0});
        app->screenshot("add_task_default");
        const AddTaskNewVo task = saveAndRead(view);
        QCOMPARE(task.hospitalId, 77);
        QCOMPARE(task.petId, 202.0);
        QCOMPARE(task.uniqueId, 8.0);
        QCOMPARE(task.replyForTaskId, 0.0);
        QCOMPARE(task.taskCategories.toList(), (QVariantList{"Callback", "Pharmacy"}));
        QCOMPARE(task.assignedUser().toList(), (QVariantList{8, 10}));
        QCOMPARE(task.taskSubject, QString("Weigh Mimi"));
        QCOMPARE(task.taskDescription, QString("Before <b>lunch</b>"));
        QVERIFY(!task.isRecuring);
        QVERIFY(task.rule.isEmpty());
        // One 24-hour form that reads back as the same moment.
        QCOMPARE(task.assignDate, QString("12/31/2026 08:15:00"));
        // The form starts with the clock's 8:15 as the assigned time and puts the due time one
        // hour later.
        QCOMPARE(task.dueDate, QString("12/31/2026 09:15:00"));
        // Two parsers exist for this text, and both must read the same moment from it. Without AM
        // or PM, the hour has to be in 24-hour form.
        QCOMPARE(Utility::stringToDateTime(task.dueDate),
                 QDateTime(QDate(2026, 12, 31), QTime(9, 15)));
        QCOMPARE(DateUtils::toDate(task.dueDate), QDateTime(QDate(2026, 12, 31), QTime(9, 15)));
        // The form closes itself once the save is answered, so this waits until only the view
        // below is left. The value handed to that view tells it to load again.
        QTRY_VERIFY(app->navigator()->length() == 1);
        QCOMPARE(app->navigator()->activeView()->returnedObject().toString(),
                 TelumaTaskView::REQUIRE_REFRESH);
    }

    void withoutAPatientTheTaskGoesToTheCurrentHospital() {
        // Signing in may already have set a current patient, so it is cleared here. Without one,
        // petId goes out as 0 and the hospital is the signed-in one.
        ModelLocator::getInstance()->setpetInfo({});
        auto* view = open();
        tick(view, "cmbCategory", {0});
        const AddTaskNewVo task = saveAndRead(view);
        QCOMPARE(task.petId, 0.0);
        QCOMPARE(task.hospitalId, 54);
    }

    void anEditKeepsWhatTheUserDidNotTouch() {
        // Rex, 201, is current while the task belongs to 202. A form that took the current patient
        // on an edit would send 201 and fail below.
        ModelLocator::getInstance()->setpetInfo(
            record({{"Name", "Rex"}, {"AnimalId", 201}, {"HospitalId", 54}}));
        Record row = editedRow(false);
        auto* view = open(QVariant::fromValue(row));
        QVERIFY(view->isEdit());
        QCOMPARE(view->title(), QString("Edit Task"));
        // Both categories, the known user only, the text without its markup, the task's own
        // patient; the markup goes back as it came.
        QCOMPARE(field<MultiSelectComboBox>(view, "cmbCategory")->selectedItems().size(), 2);
        QCOMPARE(field<QTextEdit>(view, "txtDescription")->toPlainText(), QString("Stock is low."));
        QCOMPARE(field<DateTimePicker>(view, "dtAssign")->selectedDate(),
                 QDateTime(QDate(2026, 12, 30), QTime(15, 0)));
        const AddTaskNewVo task = saveAndRead(view, 1, "UpdateTask");
        QCOMPARE(task.taskId, 1505);
        QCOMPARE(task.taskStatus, QString("Pending"));
        QCOMPARE(task.taskCategories.toList(), (QVariantList{"Lab", "Pharmacy"}));
        // User 44 is on the row but not in the list loaded for the hospital, so it is neither
        // ticked nor sent. Only 9 remains.
        QCOMPARE(task.assignedUser().toList(), (QVariantList{9}));
        QCOMPARE(task.petId, 202.0);
        QCOMPARE(task.hospitalId, 54);
        QCOMPARE(task.taskDescription, QString("Stock is <b>low</b>."));
        // The row's 3:00:00 PM was read as 15:00 and is written back in 24-hour form, still the
        // same moment.
        QCOMPARE(task.assignDate, QString("12/30/2026 15:00:00"));
        QCOMPARE(task.dueDate, QString("12/30/2026 16:00:00"));
    }

    // The user edits the text, not its tags: what they change goes as they wrote it.
    void anEditedDescriptionGoesAsWritten() {
        Record row = editedRow(false);
        row.set("Subject", "Order <i>heartworm</i> tests");
        row.set("Task", "<b>Call</b> each owner &amp; note it <i>in the chart</i>.");
        auto* view = open(QVariant::fromValue(row));
        QCOMPARE(field<QLineEdit>(view, "txtSubject")->text(), QString("Order heartworm tests"));
        auto* description = field<QTextEdit>(view, "txtDescription");
        QCOMPARE(description->toPlainText(), QString("Call each owner & note it in the chart."));
        // Only the description is changed. It goes out as plain text, with & left as it is and not
        // turned back into &amp;, while the untouched subject keeps its tags. The choice is made
        // for each field on its own.
        description->setPlainText("Call each owner & note it in the chart today.");
        const AddTaskNewVo task = saveAndRead(view, 1, "UpdateTask");
        QCOMPARE(task.taskSubject, QString("Order <i>heartworm</i> tests"));
        QCOMPARE(task.taskDescription, QString("Call each owner & note it in the chart today."));
    }

    void anEditOfATaskWithoutPatientSendsNone() {
        ModelLocator::getInstance()->setpetInfo(
            record({{"Name", "Rex"}, {"AnimalId", 201}, {"HospitalId", 54}}));
        Record row = editedRow(false);
        // 0 means that the task has no patient. The current patient, 201, must not be filled in
        // for it, and the hospital is still 54.
        row.set("TaskObjectId", 0);
        auto* view = open(QVariant::fromValue(row));
        const AddTaskNewVo task = saveAndRead(view, 1, "UpdateTask");
        QCOMPARE(task.petId, 0.0);
        QCOMPARE(task.hospitalId, 54);
    }

    // Each part of the rule sets one control: WEEKLY picks the second frequency button, and
    // COUNT=10 checks rbAfter and fills the count. The row's two dates supply the start and end
    // times. Saved untouched, the rule must come out in the same order with its closing semicolon,
    // so nothing is lost on the way.
    void aRecurringEditReadsTheRuleBackAndWritesItAgain() {
        auto* view = open(QVariant::fromValue(editedRow(true)));
        QCOMPARE(view->currentState(), AddTaskView::WEEKLY);
        QCOMPARE(field<ButtonBar>(view, "btFrequency")->selectedIndex(), 1);
        QCOMPARE(field<QLineEdit>(view, "txtCount")->text(), QString("10"));
        QVERIFY(field<QRadioButton>(view, "rbAfter")->isChecked());
        QCOMPARE(field<TimePicker>(view, "txStart")->value().time(), QTime(15, 0));
        QCOMPARE(field<TimePicker>(view, "txEnd")->value().time(), QTime(16, 0));
        app->screenshot("add_task_weekly");
        const AddTaskNewVo task = saveAndRead(view, 1, "UpdateTask");
        QVERIFY(task.isRecuring);
        QCOMPARE(task.rule, QString("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH;COUNT=10;"));
        QCOMPARE(task.assignDate, QString("12/30/2026 15:00:00"));
        QCOMPARE(task.dueDate, QString("12/30/2026 16:00:00"));
    }

    void eachFrequencyShowsTheChoicesItsRuleReads_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("weekdays");
        QTest::addColumn<bool>("repeatBy");
        QTest::newRow("daily") << "btnDaily" << false << false;
        QTest::newRow("weekly") << "btnWeekly" << true << false;
        QTest::newRow("monthly") << "btnMonthly" << false << true;
    }
    // The recurring layout has to be on before a frequency is pressed. The weekday choice belongs
    // to weekly and the repeat-by choice to monthly; the count is shown for all three.
    void eachFrequencyShowsTheChoicesItsRuleReads() {
        QFETCH(QString, button);
        QFETCH(bool, weekdays);
        QFETCH(bool, repeatBy);
        auto* view = open();
        click(view, "btnRecurring");
        // The byte array is a temporary that lives until click() returns, so the pointer into it
        // stays valid for the whole call.
        click(view, button.toLatin1().constData());
        QCOMPARE(field<QWidget>(view, "cmbWeekdays")->isVisible(), weekdays);
        QCOMPARE(field<QWidget>(view, "repeatByRow")->isVisible(), repeatBy);
        QVERIFY(field<QWidget>(view, "txtCount")->isVisible());
        // The one-time form shows none of them.
        click(view, "btnOneTime");
        QVERIFY(!field<QWidget>(view, "recurrenceSection")->isVisible());
        QVERIFY(field<QWidget>(view, "dtDue")->isVisible());
    }

    void theRecurrenceLayoutsFollowTheBars() {
        auto* view = open();
        click(view, "btnRecurring");
        QCOMPARE(view->currentState(), AddTaskView::DAILY);
        QCOMPARE(field<QLabel>(view, "lblIntervalUnit")->text(), QString("day"));
        // The unit agrees with the interval: every 3 days.
        field<MultiSelectComponent>(view, "cmbInterval")->setSelectedIndex(2);
        QCOMPARE(field<QLabel>(view, "lblIntervalUnit")->text(), QString("days"));
        // Index 0 is an interval of 1, as index 2 was 3. Going back to it makes the unit singular
        // again and gives the INTERVAL=1 expected in the rule at the end.
        field<MultiSelectComponent>(view, "cmbInterval")->setSelectedIndex(0);
        app->screenshot("add_task_daily");
        click(view, "btnMonthly");
        QCOMPARE(view->currentState(), AddTaskView::MONTHLY);
        QCOMPARE(field<QLabel>(view, "lblIntervalUnit")->text(), QString("month"));
        QVERIFY(field<QRadioButton>(view, "rbDayOfMonth")->isVisible());
        auto* scroll = view->findChild<QScrollArea*>("taskFormScroll");
        QTest::qWait(700);
        scroll->ensureWidgetVisible(field<QLineEdit>(view, "txtCount"));
        app->screenshot("add_task_monthly");
        click(view, "btnOneTime");
        QCOMPARE(view->currentState(), AddTaskView::DEFAULT);
        // Switching to one-time and back keeps the frequency chosen before: the form returns to
        // monthly, not to the daily layout it opened with.
        click(view, "btnRecurring");
        QCOMPARE(view->currentState(), AddTaskView::MONTHLY);
        tick(view, "cmbCategory", {0});
        const AddTaskNewVo task = saveAndRead(view);
        // The day of the month comes from the fixed clock, the 31st. No end was chosen, so the
        // rule has no COUNT part.
        QCOMPARE(task.rule, QString("FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=31;"));
    }

    void linkedTimesMoveTogether() {
        auto* view = open();
        auto* assign = field<DateTimePicker>(view, "dtAssign");
        auto* due = field<DateTimePicker>(view, "dtDue");
        // 8:15 plus 2 hours and 15 minutes: due follows one hour later.
        stepTime(assign->txTime(), 2, 15);
        QCOMPARE(assign->selectedDate(), QDateTime(QDate(2026, 12, 31), QTime(10, 30)));
        QCOMPARE(due->selectedDate(), QDateTime(QDate(2026, 12, 31), QTime(11, 30)));
        // The link works one way. Due goes from 11:30 to 12:30, and the assigned time stays at
        // 10:30.
        stepTime(due->txTime(), 1, 0);
        QCOMPARE(assign->selectedDate(), QDateTime(QDate(2026, 12, 31), QTime(10, 30)));
        // Recurring: the start day moves both times to its date; the end follows the start.
        click(view, "btnRecurring");
        auto* start = field<TimePicker>(view, "txStart");
        auto* end = field<TimePicker>(view, "txEnd");
        field<DateSelectComponent>(view, "dtStartsOn")->openPicker();
        QVERIFY(DateChooser::chooser);
        DateChooser::chooser->setDate(QDateTime(QDate(2027, 1, 31), QTime(0, 0)));
        QTest::mouseClick(DateChooser::chooser->findChild<QPushButton*>("btnSet"), Qt::LeftButton);
        // Only the date is taken from the chosen day, whose own time is midnight. The start is
        // still 8:15 although the one-time field was moved to 10:30, so the two layouts keep
        // separate times.
        QCOMPARE(start->value(), QDateTime(QDate(2027, 1, 31), QTime(8, 15)));
        QCOMPARE(end->value(), QDateTime(QDate(2027, 1, 31), QTime(9, 15)));
        stepTime(start, 15, 15); // 23:30: the end runs into the next day
        QCOMPARE(end->value(), QDateTime(QDate(2027, 2, 1), QTime(0, 30)));
    }

    // setup is a list of steps separated by commas, and message is the alert expected after Save.
    // The first case does nothing at all; the others tick a category, so that the missing category
    // is not what stops them.
    void refusalsKeepTheFormAndSendNothing_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("no category") << ""
                                     << "Choose at least one category";
        QTest::newRow("due before assigned") << "category,dueEarlier"
                                             << "The due date can't be before the assigned date";
        QTest::newRow("weekly without a weekday") << "category,recurring,weekly"
                                                  << "Choose at least one weekday";
        QTest::newRow("empty count") << "category,recurring,after"
                                     << "The number of repetitions must be at least 1";
        QTest::newRow("count 0") << "category,recurring,after,0"
                                 << "The number of repetitions must be at least 1";
    }
    void refusalsKeepTheFormAndSendNothing() {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        auto* view = open();
        // An empty setup gives an empty list. The steps run in the order of the conditions below,
        // not in that of the text: recurring must come first, since the weekly button and the
        // count belong to that layout.
        const QStringList steps = setup.split(',', Qt::SkipEmptyParts);
        if (steps.contains("category"))
            tick(view, "cmbCategory", {0});
        // Two hours back from the default 9:15 gives 7:15, which is before the assigned 8:15.
        if (steps.contains("dueEarlier"))
            stepTime(field<DateTimePicker>(view, "dtDue")->txTime(), -2, 0);
        if (steps.contains("recurring"))
            click(view, "btnRecurring");
        // No weekday is chosen when the weekly layout comes up, so pressing Save straight away is
        // enough for the refusal.
        if (steps.contains("weekly"))
            click(view, "btnWeekly");
        // This asks for an end after a number of repetitions but leaves the count empty. An empty
        // count and a typed 0 get the same message.
        if (steps.contains("after"))
            click(view, "rbAfter");
        if (steps.contains("0"))
            QTest::keyClicks(field<QLineEdit>(view, "txtCount"), "0");
        field<QLineEdit>(view, "txtSubject")->setText("Kept");
        click(view, "btnSave");
        // The alert must be there as soon as the click returns. The form is checked before
        // anything is sent, so there is no answer to wait for.
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), message);
        QCOMPARE(Alert::alert->title(), QString("Information"));
        GalleryTestApp::closeAlerts();
        // Leaves time for a call sent after the alert to be logged before the log is checked.
        QTest::qWait(50);
        QVERIFY(app->calls("AddTask").isEmpty());
        QCOMPARE(field<QLineEdit>(view, "txtSubject")->text(), QString("Kept"));
    }

    void theCountTakesDigitsOnly() {
        auto* view = open();
        auto* count = field<QLineEdit>(view, "txtCount");
        // The semicolon and the equals sign separate the parts of a recurrence rule, so they must
        // not get into the count. Of the five keys typed, only 1 and 2 stay.
        QTest::keyClicks(count, "1;=2a");
        QCOMPARE(count->text(), QString("12"));
    }

    void aRefusedSaveSaysWhyAndStays() {
        auto* view = open();
        tick(view, "cmbCategory", {1});
        field<QLineEdit>(view, "txtSubject")->setText("Kept");
        // Set after open() has loaded the lists. The fault is meant for one call, so set any
        // earlier it would be used up by a loading call and the save would go through.
        app->fixture->server().injectFault(StandinPaths::Practice + "/gateway.aspx",
                                           StandinFault::notSuccess(1));
        click(view, "btnSave");
        QVERIFY(app->waitForCalls("AddTask"));
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(!LoaderMessage::strip());
        QCOMPARE(app->navigator()->activeView(), view);
        QCOMPARE(field<QLineEdit>(view, "txtSubject")->text(), QString("Kept"));
        // Save has to be usable again, so that the user can repeat it with the text still in the
        // form.
        QVERIFY(field<QPushButton>(view, "btnSave")->isEnabled());
        GalleryTestApp::closeAlerts();
        app->navigator()->popView(); // back: no value for the list below
        // Leaving by back gives the view below an invalid value, unlike a successful save, which
        // asks it to refresh.
        QVERIFY(!app->navigator()->activeView()->returnedObject().isValid());
    }

    void aFailedListLoadCanBeAskedAgain() {
        // Here the fault must come before the push, because the form sends its loading calls when
        // it opens.
        app->fixture->server().injectFault(StandinPaths::Practice + "/gateway.aspx",
                                           StandinFault::amfFault(1));
        app->navigator()->pushView<AddTaskView>();
        QVERIFY(GalleryTestApp::waitForAlert());
        GalleryTestApp::closeAlerts();
        auto* view = app->navigator()->activeView();
        QTRY_VERIFY(!LoaderMessage::strip());
        auto* retry = field<QPushButton>(view, "btnRetry");
        QTRY_VERIFY(retry->isVisible());
        click(view, "btnRetry");
        // Four categories show that the second load filled the field. The retry button has done
        // its work by then and must be hidden again.
        QTRY_COMPARE(field<MultiSelectComboBox>(view, "cmbCategory")->dataProvider()->length(), 4);
        QVERIFY(!retry->isVisible());
    }
};

QTEST_MAIN(TestAddTaskView)
#include "tst_AddTaskView.moc"
