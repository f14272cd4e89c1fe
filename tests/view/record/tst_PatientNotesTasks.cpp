/*
 * Checks a patient's notes list and the tasks of a day on their screens, and calls the task
 * converter and the web address rule directly as plain functions. The screen tests open a view
 * over the patient's section, wait for the recorded request and compare the rows, then tap a row,
 * change the filter or come back from another screen. Opened screens and links are recorded, which
 * shows where a tap led. The two direct checks need no view and compare returned values.
 */
#include "../dashboard/DashboardTestSupport.h"
#include "PatientSectionTest.h"
#include "helper/component/LinkOpener.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/datacollection/LazyArrayCollection.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/amf/Record.h"
#include "services/ServicesModule.h"
#include "toolkit/ListView.h"
#include "toolkit/UrlOpener.h"
#include "view/notes/NoteItemRendererComp.h"
#include "view/record/petinfo/petnotes/PetNotesView.h"
#include "view/record/petinfo/pettask/PetTaskView.h"
#include "vo/PaginationParam.h"

#include <QLabel>

using patienttest::fieldOfRows;
using patienttest::pageReply;
using patienttest::patientSection;
using patienttest::press;
using patienttest::record;
using patienttest::tapListRow;

namespace {
// A task with all the fields the converter reads. The entries of more are put in last and win over
// the defaults.
QVariant task(int id, const QString& status, const QVariantMap& more = {}) {
    QVariantMap fields{{"TaskId", id},
                       {"HospitalId", 54},
                       {"Subject", QString("Task %1").arg(id)},
                       {"Task", "Call the owner"},
                       {"Status", status},
                       {"AssignedUsers", QVariantList{record({{"Name", "Dr. Hale"}})}},
                       {"Categories", QVariantList{record({{"Name", "Callback"}})}},
                       {"AssignedDate", "06/15/2026 9:30:15 AM"},
                       {"DueDate", "06/15/2026 10:00:00 AM"},
                       {"IsRecurring", false},
                       {"RecurringId", 0}};
    // insert replaces the value of a key that is already there, so {"RecurringId", 77} overrides
    // the 0 above.
    for (auto it = more.begin(); it != more.end(); ++it)
        fields.insert(it.key(), it.value());
    return record(fields);
}

} // namespace

class TestPatientNotesTasks : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    // Held as a pointer so that it can be created once the app runs and be gone before the app
    // stops.
    std::unique_ptr<OpenedLinks> urls;

private slots:
    void init() {
        app = patienttest::startApp();
        QVERIFY(app->fixture->isRunning());
        urls = std::make_unique<OpenedLinks>();
    }
    void cleanup() {
        // Released in the reverse order of init, while the app still exists.
        urls.reset();
        patienttest::stopApp(app);
    }

    void notesListThePatientsNotesAndOpenThem() {
        ScreenStandIn::registerAs("NotesDetail");
        ScreenStandIn::registerAs("PetInfo");
        auto* view = patienttest::openOver<PetNotesView>(*app, patientSection());
        QVERIFY(app->waitForCalls("GetAssociatedNotesByPet"));
        const GatewayCall call = app->calls("GetAssociatedNotesByPet").first();
        QCOMPARE(call.arguments.mid(0, 4), (QVariantList{54, 201, false, false}));
        // The page is asked for with index 1 and size 10, which the ten rows waited for below
        // match.
        QCOMPARE(call.arguments.value(4).value<PaginationParam>(), (PaginationParam{1, 10}));
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(Record::from(view->paging()->rows()->getItemAt(0)).value("NoteTypeString"),
                 QVariant("Patient"));
        app->screenshot("patient_notes");

        // The patient's name opens the patient, not the note.
        auto* row = dashboardtest::rowComponent<NoteItemRendererComp>(view->list(), 0);
        QVERIFY(row);
        // The click goes to the label inside the row. One opened screen, and that PetInfo, means
        // the row's own tap did not fire as well.
        QTest::mouseClick(row->findChild<QLabel*>("lblPatientName"), Qt::LeftButton);
        QTRY_COMPARE(openedScreens().size(), 1);
        QCOMPARE(openedScreens().first().name, "PetInfo");
        app->navigator()->popView();
        QTest::qWait(100);

        // Built anew on return: page 1 again.
        auto* again = qobject_cast<PetNotesView*>(app->navigator()->activeView());
        QVERIFY(again);
        QVERIFY(app->waitForCalls("GetAssociatedNotesByPet", 2));
        // The new view must fill from its own request, the second in the count, before a row can
        // be tapped.
        QTRY_COMPARE(again->paging()->rows()->length(), 10);
        tapListRow(again->list(), 1);
        QTRY_COMPARE(openedScreens().size(), 2);
        QCOMPARE(openedScreens().last().name, "NotesDetail");
        QCOMPARE(Record::from(openedScreens().last().data).value("NoteId"), QVariant(1604));
    }

    void notesOfAPatientWithoutAnyShowNoData() {
        app->script("OrvNoteService", "GetAssociatedNotesByPet",
                    [](const GatewayCall&) { return pageReply({}); });
        auto* view = patienttest::openOver<PetNotesView>(*app, patientSection());
        QTRY_COMPARE(view->currentState(), PagedListController::NO_DATA);
        // One request: an empty answer must not lead to asking for more.
        QCOMPARE(app->calls("GetAssociatedNotesByPet").size(), 1);
    }

    void theTaskConverterCopiesOnlyRecurringRowsOfASeries_data() {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QVariantList>("rows"); // TaskId and IsRecurringException of each row
        QTest::newRow("plain") << QVariantMap{} << QVariantList{1501, QVariant()};
        // A recurring row of series 77 becomes two rows with the same TaskId: first the copy
        // marked as an exception, then the row itself without the mark.
        QTest::newRow("series, recurring")
            << QVariantMap{{"RecurringId", 77}, {"IsRecurring", true}}
            << QVariantList{1501, true, 1501, QVariant()};
        QTest::newRow("series member, not recurring")
            << QVariantMap{{"RecurringId", 77}, {"IsRecurring", false}}
            << QVariantList{1501, QVariant()};
    }
    void theTaskConverterCopiesOnlyRecurringRowsOfASeries() {
        QFETCH(QVariantMap, fields);
        QFETCH(QVariantList, rows);
        // Fed with a whole reply, as the converter works on its Result list and not on single
        // tasks.
        const QVariant converted =
            PetTaskView::taskConverter(pageReply({task(1501, "New", fields)}));
        const QVariantList result = Record::from(converted).value("Result").toList();
        QVariantList shape;
        // Puts two values per row into one flat list, so one row gives two values and a copied one
        // gives four. A missing mark reads as an invalid QVariant.
        for (const QVariant& row : result)
            shape << Record::from(row).value("TaskId")
                  << Record::from(row).value("IsRecurringException");
        QCOMPARE(shape, rows);
        // The last row is the task itself in all three cases, with or without a copy before it.
        QCOMPARE(Record::from(result.last()).value("StringAssign"), QVariant("Dr. Hale"));
        if (result.size() == 2) {
            // The copy keeps the series id and shows the same times.
            QCOMPARE(Record::from(result.first()).value("RecurringId"), QVariant(77));
            // The series id 77 stays with the copy. In the row itself it is replaced by the row's
            // own TaskId, 1501.
            QCOMPARE(Record::from(result.last()).value("RecurringId"), QVariant(1501));
            // In the copy's text the hour and minute are set to zero and the seconds stay: 9:30:15
            // AM becomes 0:00:15. The date object is the same for both rows, so the real time is
            // kept there.
            QCOMPARE(Record::from(result.first()).value("AssignedDate"),
                     QVariant("06/15/2026 0:00:15"));
            QCOMPARE(Record::from(result.first()).value("AssignedDateObject"),
                     Record::from(result.last()).value("AssignedDateObject"));
        }
    }

    void aTaskWithoutUsersGetsAnEmptyList() {
        Record row = Record::from(task(1, "New"));
        // The key is taken out altogether, which is a different case from a list with no users in
        // it.
        row.remove("AssignedUsers");
        const QVariant converted =
            PetTaskView::taskConverter(pageReply({QVariant::fromValue(row)}));
        const Record result =
            Record::from(Record::from(converted).value("Result").toList().value(0));
        QCOMPARE(result.value("AssignedUsers").toList().size(), 0);
        QCOMPARE(result.value("StringAssign"), QVariant(""));
    }

    void tasksOfTheDayKeepTheChosenStatusAcrossDays() {
        // Fixes the day before the view opens. It is sent as both the start and the end of the
        // range.
        ScreenClock::setNow(QDateTime(QDate(2026, 6, 15), QTime(9, 0)));
        // The same three tasks come back for whatever day is asked, so after the change of day
        // just the kept status can narrow the list to task 2.
        app->script("TaskService", "GetTaskByPet", [](const GatewayCall&) {
            return pageReply({task(1, "New"), task(2, "Completed"), task(3, "Pending")});
        });
        auto* view = patienttest::openOver<PetTaskView>(*app, patientSection());
        QVERIFY(app->waitForCalls("GetTaskByPet"));
        QCOMPARE(app->calls("GetTaskByPet").first().arguments,
                 (QVariantList{54, 201, "06/15/2026", "06/15/2026"}));
        QTRY_COMPARE(view->taskList()->length(), 3);
        app->screenshot("patient_tasks");
        auto* status = view->findChild<MultiSelectComponent*>("cmbStatus");
        status->setSelectedIndex(3); // "Complete"
        // The signal is sent by hand, as a choice by the user would send it. The entry reads
        // "Complete", the matching task has the status "Completed".
        emit status->change(status->selectedItem());
        // Compared at once, without waiting for an answer: the filter works on the tasks already
        // loaded.
        QCOMPARE(fieldOfRows(view->taskList(), "TaskId"), (QVariantList{2}));
        press(view, "btnNext");
        QVERIFY(app->waitForCalls("GetTaskByPet", 2));
        QCOMPARE(app->calls("GetTaskByPet").last().arguments.mid(2),
                 (QVariantList{"06/16/2026", "06/16/2026"}));
        // The list showed task 2 before the second answer too, so there is no change to wait for.
        // The pause lets that answer be applied first.
        QTest::qWait(100);
        QCOMPARE(fieldOfRows(view->taskList(), "TaskId"), (QVariantList{2}));
    }

    void theTaskDetailsReturnDecidesTheReload_data() {
        QTest::addColumn<QString>("handedBack");
        QTest::addColumn<int>("calls");
        // The spelling is part of the agreement between the two screens and must stay letter for
        // letter. The 2 counts the opening and one reload.
        QTest::newRow("changed") << "requreiRefresh" << 2;
        QTest::newRow("unchanged") << "" << 1;
    }
    void theTaskDetailsReturnDecidesTheReload() {
        QFETCH(QString, handedBack);
        QFETCH(int, calls);
        ScreenStandIn::registerAs("TelumaTaskDetail");
        app->script("TaskService", "GetTaskByPet",
                    [](const GatewayCall&) { return pageReply({task(1, "New")}); });
        auto* view = patienttest::openOver<PetTaskView>(*app, patientSection());
        QTRY_COMPARE(view->taskList()->length(), 1);
        tapListRow(view->findChild<toolkit::ListView*>("list"), 0);
        QTRY_COMPARE(openedScreens().size(), 1);
        QCOMPARE(Record::from(openedScreens().first().data).value("TaskId"), QVariant(1));
        // For the unchanged case no return object is set at all, as when the user simply goes
        // back.
        if (!handedBack.isEmpty())
            app->navigator()->activeView()->setReturnObject(handedBack);
        app->navigator()->popView();
        // A fixed wait, since the unchanged case has no second request to wait for.
        QTest::qWait(200);
        QCOMPARE(int(app->calls("GetTaskByPet").size()), calls);
    }

    void webAddressesOpenOnlyAsWebPages_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("opened");
        QTest::newRow("no scheme") << "www.x.org/a"
                                   << "http://www.x.org/a";
        QTest::newRow("http kept whole") << "http://www.x.org"
                                         << "http://www.x.org";
        QTest::newRow("https") << "https://x.org/p?q=1"
                               << "https://x.org/p?q=1";
        QTest::newRow("host and port") << "www.x.org:8080/a"
                                       << "http://www.x.org:8080/a";
        // A scheme other than http or https gives an empty result, and so does the file address
        // below.
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("empty") << "  "
                               << "";
    }
    void webAddressesOpenOnlyAsWebPages() {
        QFETCH(QString, saved);
        QFETCH(QString, opened);
        QCOMPARE(LinkOpener::webAddress(saved), opened);
    }
};

QTEST_MAIN(TestPatientNotesTasks)
#include "tst_PatientNotesTasks.moc"
