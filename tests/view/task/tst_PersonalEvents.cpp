#include "StandinPaths.h"
#include "TaskScreenTests.h"
#include "helper/DateUtils.h"
#include "helper/Utility.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/component/ButtonBar.h"
#include "helper/component/DateTimePicker.h"
#include "helper/component/TimePicker.h"
#include "helper/component/TimePickerPopup.h"
#include "helper/viewerbase/PagedListController.h"
#include "services/ServicesModule.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/task/AddEvent.h"
#include "view/task/PersonalEventDetail.h"
#include "view/task/PersonalEventItemRenderer.h"
#include "view/task/PersonalEventView.h"
#include "vo/PaginationParam.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using taskscreens::click;
using taskscreens::record;
using taskscreens::stepTime;

namespace {
// A row built by hand, so a detail or a row text can be tested without relying on loaded data. The
// edit test expects 1401, both times and the type to come back unchanged in the saved event.
QVariant eventRow(const QString& type = QStringLiteral("Professional")) {
    return record({{"AppointmentId", 1401},
                   {"Note", "Staff meeting"},
                   {"Description", "Monthly staff meeting"},
                   {"StartDate", "12/31/2026 10:00:00"},
                   {"EndDate", "12/31/2026 12:30:00"},
                   {"EventType", type},
                   {"EventTypeString", type}});
}

// The sent event, from the arguments the service spreads it into.
QVariantMap sentEvent(const GatewayCall& call) {
    // Positions 1 and 5 to 9 hold the fields compared here. value() gives an invalid QVariant for
    // a missing position, so a shorter argument list fails a comparison instead of asserting.
    const QVariantList in = call.arguments;
    return {{"appointmentId", in.value(1)},   {"appointmentType", in.value(5)},
            {"appointmentDate", in.value(6)}, {"appointmentEndDate", in.value(7)},
            {"description", in.value(8)},     {"appointmentNote", in.value(9)}};
}

QStringList notes(const toolkit::ArrayCollection* rows) {
    QStringList list;
    for (const QVariant& row : rows->toList())
        list << Record::from(row).value("Note").toString();
    return list;
}
} // namespace

class TestPersonalEvents : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // Returns once the first request has been seen, not once its rows are in. Callers therefore
    // retry on the row count or the state before they touch the rows.
    PersonalEventView* openList() {
        auto* view = app->navigator()->pushView<PersonalEventView>();
        app->waitForCalls("GetPersonalEventByRange");
        return view;
    }
    // Pending events run first so that the maximum scroll position is read from an up to date
    // list. The short wait afterwards gives a request for the next page time to start.
    static void scrollToEnd(PersonalEventView* view) {
        auto* list = view->findChild<toolkit::ListView*>("list");
        QCoreApplication::processEvents();
        list->setVerticalScrollPosition(list->maxScrollPosition());
        QTest::qWait(100);
    }

private slots:
    // Qt Test runs this before each test function and each data row, so call counts start from a
    // fresh app.
    void init() { app = taskscreens::start({}); }
    void cleanup() { taskscreens::stop(app); }

    void aDayOf25EventsPagesInThreeSteps() {
        auto* view = openList();
        // Start and end of the range are the same date, since the list shows one day. The fifth
        // argument is the paging record, which is checked further down.
        QCOMPARE(app->calls("GetPersonalEventByRange").last().arguments.mid(0, 4),
                 (QVariantList{54, "jdoe", "12/31/2026", "12/31/2026"}));
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(view->currentState(), QString("default"));
        app->screenshot("event_list");
        // The page number doubles as the expected call count, because opening the list already
        // made call 1.
        for (int page = 2; page <= 3; ++page) {
            scrollToEnd(view);
            QVERIFY(app->waitForCalls("GetPersonalEventByRange", page));
            const auto asked = app->calls("GetPersonalEventByRange")
                                   .last()
                                   .arguments.value(4)
                                   .value<PaginationParam>();
            QCOMPARE(asked.PageIndex, page);
            QCOMPARE(asked.PageSize, 10);
            // Rows are appended: page 2 gives min(25, 20) = 20, page 3 gives min(25, 30) = 25, so
            // the last page adds five.
            QTRY_COMPARE(view->paging()->rows()->length(), qMin(25, page * 10));
        }
        // A call that must not happen can't be waited for, so the test lets a fixed time pass and
        // then counts.
        scrollToEnd(view);
        QTest::qWait(200);
        QCOMPARE(app->calls("GetPersonalEventByRange").size(), 3); // no fourth page
        // The next day shows its first page alone.
        click(view, "btnNext");
        QVERIFY(app->waitForCalls("GetPersonalEventByRange", 4));
        QCOMPARE(app->calls("GetPersonalEventByRange").last().arguments.value(2),
                 QVariant("01/01/2027"));
        QCOMPARE(app->calls("GetPersonalEventByRange")
                     .last()
                     .arguments.value(4)
                     .value<PaginationParam>()
                     .PageIndex,
                 1);
        // Ten rows and not 35: the new day replaces the 25 loaded ones instead of adding to them.
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
    }

    void aDayWithoutEventsSaysSo() {
        // The handler has to be in place before the list opens, because opening it sends the
        // request at once.
        app->gateway().addOperation(ServicesModule::sourceOf("AppointmentEventService"),
                                    "GetPersonalEventByRange", [](const GatewayCall&) {
                                        // Starting from the success record keeps the answer a
                                        // valid success, so the empty state comes from the missing
                                        // rows and not from an error.
                                        Record envelope =
                                            Record::from(ServicesModule::successRecord());
                                        envelope.set("Result", QVariantList{});
                                        envelope.set("PageCount", 0);
                                        return QVariant::fromValue(envelope);
                                    });
        auto* view = openList();
        QTRY_COMPARE(view->currentState(), QString("empty"));
        QVERIFY(view->findChild<QLabel*>("emptyDay")->isVisible());
        app->screenshot("event_list_empty");
    }

    void theTypeFilterWorksOnTheLoadedRows() {
        auto* view = openList();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        // The count is taken before the first filter click and compared at the end, which proves
        // that none of the three buttons asked the server again.
        const int asked = app->calls("GetPersonalEventByRange").size();
        click(view, "btnPersonal");
        for (const QVariant& row : view->paging()->rows()->toList())
            QCOMPARE(Record::from(row).value("EventType").toString(), QString("Personal"));
        // The loop above passes on an empty list too, so this line makes sure the filter left
        // something to check.
        QVERIFY(view->paging()->rows()->length() > 0);
        click(view, "btnProfessional");
        for (const QVariant& row : view->paging()->rows()->toList())
            QCOMPARE(Record::from(row).value("EventType").toString(), QString("Professional"));
        click(view, "btnAll");
        // All ten rows are back without a reload, so a filter hides rows and doesn't drop them
        // from the loaded set.
        QCOMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(app->calls("GetPersonalEventByRange").size(), asked);
    }

    // Of these three types only Personal is shown under its own name; Professional and Other both
    // read Public.
    void aRowShowsTimesSummaryAndKind_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("second");
        QTest::newRow("personal") << "Personal"
                                  << "Personal";
        QTest::newRow("professional") << "Professional"
                                      << "Public";
        QTest::newRow("other") << "Other"
                               << "Public";
    }
    void aRowShowsTimesSummaryAndKind() {
        QFETCH(QString, type);
        QFETCH(QString, second);
        // The first line doesn't depend on the type: 10:00:00 and 12:30:00 become 10:00 AM and
        // 12:30 PM, followed by the note.
        QCOMPARE(PersonalEventItemRenderer::firstLine(eventRow(type)),
                 QString("10:00 AM - 12:30 PM - Staff meeting"));
        QCOMPARE(PersonalEventItemRenderer::secondLine(eventRow(type)), second);
    }

    void deleteAsksAndCountsOnlyWhenConfirmed() {
        auto* list = openList();
        QTRY_COMPARE(list->paging()->rows()->length(), 10);
        // Kept from before the delete, because its note and id are still needed once the list has
        // been reloaded without it.
        const QVariant row = list->paging()->rows()->getItemAt(0);
        // The signal is emitted directly, so the test needs no pixel position of the row.
        emit list->findChild<toolkit::ListView*>("list")->itemClicked(0, row);
        QCoreApplication::processEvents();
        auto* detail = qobject_cast<PersonalEventDetail*>(app->navigator()->activeView());
        QVERIFY(detail);
        app->screenshot("event_detail");
        click(detail, "btnDelete");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Are you sure you want to delete " +
                                           Record::from(row).value("Note").toString() + "?");
        QCOMPARE(Alert::alert->title(), QString("Confirmation"));
        GalleryTestApp::answerAlert("NO");
        QVERIFY(app->calls("DeletePersonalEvent").isEmpty());
        // Injected after the NO answer, so that the first confirmed delete meets the refusal. It
        // is used up by that one request, and the second YES goes through.
        app->fixture->server().injectFault(StandinPaths::Practice + "/gateway.aspx",
                                           StandinFault::notSuccess(1));
        click(detail, "btnDelete");
        GalleryTestApp::answerAlert("YES");
        QVERIFY(app->waitForCalls("DeletePersonalEvent"));
        QVERIFY(GalleryTestApp::waitForAlert());
        // After a refusal the loader strip must be gone and the detail still on top, or the user
        // could not try again.
        QVERIFY(!LoaderMessage::strip());
        QCOMPARE(app->navigator()->activeView(), detail);
        GalleryTestApp::closeAlerts();
        click(detail, "btnDelete");
        GalleryTestApp::answerAlert("YES");
        // The refused delete was sent as well, so the successful one is call number two.
        QVERIFY(app->waitForCalls("DeletePersonalEvent", 2));
        QCOMPARE(app->calls("DeletePersonalEvent").last().arguments.value(1),
                 Record::from(row).value("AppointmentId"));
        // Back on the list, page 1 of the day again, without the deleted event.
        QTRY_COMPARE(app->navigator()->activeView(), list);
        QVERIFY(app->waitForCalls("GetPersonalEventByRange", 2));
        QTRY_VERIFY(!notes(list->paging()->rows()).contains(Record::from(row).value("Note")));
    }

    void anEditSavedClosesTheDetailTooAndBackKeepsIt() {
        auto* list = openList();
        QTRY_COMPARE(list->paging()->rows()->length(), 10);
        // Opened by name with the hand-made row, so the values expected in the editor are fixed.
        app->navigator()->pushView("PersonalEventDetail", eventRow());
        QCoreApplication::processEvents();
        auto* detail = app->navigator()->activeView();
        click(detail, "btnEdit");
        auto* editor = qobject_cast<AddEvent*>(app->navigator()->activeView());
        QVERIFY(editor);
        QVERIFY(editor->isEdit());
        QCOMPARE(editor->startDate(), QDateTime(QDate(2026, 12, 31), QTime(10, 0)));
        QCOMPARE(editor->endDate(), QDateTime(QDate(2026, 12, 31), QTime(12, 30)));
        // Entry 1 of the type bar stands for Professional, the type of the row; the save below
        // sends that same type back.
        QCOMPARE(editor->findChild<ButtonBar*>("btType")->selectedIndex(), 1);
        app->screenshot("event_editor");
        app->navigator()->popView(); // back: nothing sent, the detail stays
        // Gives the detail time to close if it wrongly took the plain back step for a save.
        QTest::qWait(100);
        QCOMPARE(app->navigator()->activeView(), detail);
        click(detail, "btnEdit");
        // Fetched again because the second click on edit opens a new editor; the pointer from
        // before the pop must not be used any more.
        editor = qobject_cast<AddEvent*>(app->navigator()->activeView());
        click(editor, "btnSave");
        QVERIFY(app->waitForCalls("UpdatePersonalEvent"));
        // Saved without touching a field, so the sent event must equal the row: same id, type,
        // start and end.
        const QVariantMap sent = sentEvent(app->calls("UpdatePersonalEvent").last());
        QCOMPARE(sent["appointmentId"].toInt(), 1401);
        QCOMPARE(sent["appointmentType"].toString(), QString("Professional"));
        QCOMPARE(sent["appointmentDate"].toString(), QString("12/31/2026 10:00:00"));
        QCOMPARE(sent["appointmentEndDate"].toString(), QString("12/31/2026 12:30:00"));
        QCOMPARE(Utility::stringToDateTime(sent["appointmentEndDate"].toString()),
                 QDateTime(QDate(2026, 12, 31), QTime(12, 30)));
        // One save takes two views off the stack, the editor and the detail. The second range call
        // is the refresh of the list.
        QTRY_COMPARE(app->navigator()->activeView(), list);
        QVERIFY(app->waitForCalls("GetPersonalEventByRange", 2));
    }

    void aNewEventStartsAtEightAndTheEndFollowsTheStart() {
        // A plain view lies underneath, so that the editor has something to pop back to and its
        // returned object can be read there.
        app->navigator()->pushView<toolkit::View>();
        auto* editor = app->navigator()->pushView<AddEvent>();
        QCoreApplication::processEvents();
        QVERIFY(!editor->isEdit());
        QCOMPARE(editor->startDate(), QDateTime(QDate(2026, 12, 31), QTime(8, 0)));
        QCOMPARE(editor->endDate(), QDateTime(QDate(2026, 12, 31), QTime(9, 0)));
        // Refusals: the first empty field, then an end before the start.
        click(editor, "btnSave");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), QString("Summary can't be empty"));
        GalleryTestApp::closeAlerts();
        // Three spaces count as a summary: the check doesn't trim, and the refusal moves on to the
        // description.
        editor->findChild<QLineEdit*>("txSummary")->setText("   ");
        click(editor, "btnSave");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), QString("Description can't be empty"));
        GalleryTestApp::closeAlerts();
        editor->findChild<QTextEdit*>("txDescription")->setPlainText("Own time");
        // Two hours back takes the end from 9:00 to 7:00, one hour before the 8:00 start.
        stepTime(editor->findChild<DateTimePicker*>("dtEnd")->txTime(), -2, 0);
        click(editor, "btnSave");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), QString("The end can't be before the start"));
        GalleryTestApp::closeAlerts();
        // Three refusals so far and not one request: these checks run before anything is sent.
        QVERIFY(app->calls("UpdatePersonalEvent").isEmpty());
        // A start picked moves the end one hour after it, into the next day here.
        stepTime(editor->findChild<DateTimePicker*>("dtStart")->txTime(), 15, 30);
        QCOMPARE(editor->startDate(), QDateTime(QDate(2026, 12, 31), QTime(23, 30)));
        QCOMPARE(editor->endDate(), QDateTime(QDate(2027, 1, 1), QTime(0, 30)));
        // A refused save keeps the input; a confirmed one pops with the refresh.
        app->fixture->server().injectFault(StandinPaths::Practice + "/gateway.aspx",
                                           StandinFault::notSuccess(1));
        click(editor, "btnSave");
        QVERIFY(app->waitForCalls("UpdatePersonalEvent"));
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(!LoaderMessage::strip());
        QCOMPARE(editor->findChild<QLineEdit*>("txSummary")->text(), QString("   "));
        GalleryTestApp::closeAlerts();
        click(editor, "btnSave");
        QVERIFY(app->waitForCalls("UpdatePersonalEvent", 2));
        const QVariantMap sent = sentEvent(app->calls("UpdatePersonalEvent").last());
        // Id 0 goes out for an event that doesn't exist yet, and Personal is the type when none
        // was picked.
        QCOMPARE(sent["appointmentId"].toInt(), 0);
        QCOMPARE(sent["appointmentType"].toString(), QString("Personal"));
        QCOMPARE(sent["appointmentDate"].toString(), QString("12/31/2026 23:30:00"));
        // Only the plain view is left, and it holds the refresh mark that a list in its place
        // would act on.
        QTRY_COMPARE(app->navigator()->length(), 1);
        QCOMPARE(app->navigator()->activeView()->returnedObject().toString(),
                 PersonalEventView::REQUIRE_REFRESH);
    }
};

QTEST_MAIN(TestPersonalEvents)
#include "tst_PersonalEvents.moc"
