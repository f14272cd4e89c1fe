/*
 * Qt Test cases that open one patient's medical history and visit lists against a gateway with
 * scripted answers, and check both what is sent and what the rows show. A test puts its own
 * answers in place first and opens the screen second, because opening already asks for page 1.
 * From then on it acts as a user would, by ticking, pressing and scrolling, and reads the requests
 * back from app->calls and the rows from the view's paging. Replies come in later through the
 * event loop, so a check that depends on one waits for it.
 */
#include "../dashboard/DashboardTestSupport.h"
#include "OpenedScreens.h"
#include "PatientSectionTest.h"
#include "helper/datacollection/LazyArrayCollection.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "services/ServicesModule.h"
#include "toolkit/ListView.h"
#include "view/record/petinfo/medicalhistory/MedicalHistoryRendererComponent.h"
#include "view/record/petinfo/medicalhistory/MedicalHistoryView.h"
#include "view/record/petinfo/soap/SoapDetailView.h"
#include "view/record/petinfo/soap/SoapRendererComponent.h"
#include "view/record/petinfo/soap/SoapView.h"
#include "vo/PaginationParam.h"

#include <QLabel>
#include <QLineEdit>

using dashboardtest::field;
using dashboardtest::fieldOfEach;
using patienttest::pageReply;
using patienttest::patientSection;
using patienttest::press;
using patienttest::record;
using patienttest::scrollToEnd;
using patienttest::tapListRow;

namespace {
// Builds one history row as the server would send it. The service id also goes into the
// description, so treatment(2, ...) reads "Service 2".
QVariant treatment(int serviceId, const QString& status) {
    return record({{"HospitalId", 54},
                   {"ServiceId", serviceId},
                   {"AnimalId", 201},
                   {"Status", status},
                   {"Date", "2026-11-02"},
                   {"Description", QString("Service %1").arg(serviceId)}});
}

// The place of the page argument differs by operation: 3 in GetTreatmentRecord, 6 in
// FilterTreatmentRecord. A position past the end gives a default PaginationParam instead of an
// out-of-range access.
int pageOf(const GatewayCall& call, int position) {
    return call.arguments.value(position).value<PaginationParam>().PageIndex;
}

// Reads the rows the list holds at this moment, in list order. Rows hidden by the pending filter
// are not among them, which lets the tests tell a hidden record from a shown one.
QStringList statuses(LazyArrayCollection* rows) {
    QStringList texts;
    for (int i = 0; i < rows->length(); ++i)
        texts << Record::from(rows->getItemAt(i)).value("Status").toString();
    return texts;
}
} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each of them and around
// each data row. The tests therefore share the app member but no calls, rows or alerts.
class TestPatientReviewLists : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // Needs the app that init started. Scripts for the first request must be in place before this
    // is called.
    template <typename T> T* open(const QVariant& data = patientSection()) {
        return patienttest::openOver<T>(*app, data);
    }
    // The handler runs for each call of the operation, so one handler can answer differently by
    // page. Whatever it captures must live as long as the app may call it.
    void script(const QString& operation, AmfGateway::Handler answer) {
        app->script("TreatmentService", operation, std::move(answer));
    }
    // Row names the renderer type expected at that index. The index counts the rows now shown, so
    // the same record can have another index once the filter is lifted.
    template <typename Row> static bool tick(toolkit::ListView* list, int index) {
        return dashboardtest::tapPart<Row>(list, index, "checkStatus");
    }

private slots:
    // Starting anew here is what makes exact call counts such as "1" meaningful in the tests. If
    // the check fails, Qt Test skips the test function itself.
    void init() {
        app = patienttest::startApp();
        QVERIFY(app->fixture->isRunning());
    }
    // Runs after a failed test as well, since a failed QVERIFY merely returns from the test
    // function.
    void cleanup() { patienttest::stopApp(app); }

    void historyAsksChronologicalPagesAndShowsPendingFirst() {
        auto* view = open<MedicalHistoryView>();
        QVERIFY(app->waitForCalls("GetTreatmentRecord"));
        const QVariantList arguments = app->calls("GetTreatmentRecord").first().arguments;
        // Hospital, animal and sort order come ahead of the page argument, which is compared by
        // itself as its own type.
        QCOMPARE(arguments.mid(0, 3), (QVariantList{54, 201, "Chronological"}));
        QCOMPARE(arguments.value(3).value<PaginationParam>(), (PaginationParam{1, 10}));
        QTRY_COMPARE(view->currentState(), PagedListController::DEFAULT);
        QVERIFY(view->paging()->rows()->length() > 0);
        QVERIFY(!statuses(view->paging()->rows()).contains("Reviewed"));
        app->screenshot("medical_history");

        // The reviewed rows are there as soon as the press returns, and the call count is still 1.
        // So the button lifts a filter over rows already loaded and does not ask the server again.
        press(view, "btShow");
        QVERIFY(statuses(view->paging()->rows()).contains("Reviewed"));
        QCOMPARE(app->calls("GetTreatmentRecord").size(), 1);

        // Reaching the end of the list is what triggers the request for page 2.
        scrollToEnd(view->list());
        QVERIFY(app->waitForCalls("GetTreatmentRecord", 2));
        QCOMPARE(pageOf(app->calls("GetTreatmentRecord").at(1), 3), 2);
    }

    // Both records of page 1 are reviewed and so hidden, which leaves no row to scroll. The list
    // has to go on by itself: page 1 adds 0 visible rows, page 2 adds 1, and the final length is
    // 1.
    void aPageTheFilterHidesAsksForTheNext() {
        script("GetTreatmentRecord", [](const GatewayCall& call) {
            // Both replies announce two pages, so after page 1 the list knows that another one is
            // left.
            if (pageOf(call, 3) == 1)
                return pageReply({treatment(1, "Reviewed"), treatment(2, "Reviewed")}, 2);
            return pageReply({treatment(3, "Pending")}, 2);
        });
        auto* view = open<MedicalHistoryView>();
        QVERIFY(app->waitForCalls("GetTreatmentRecord", 2));
        QTRY_COMPARE(view->paging()->rows()->length(), 1);
        QCOMPARE(view->currentState(), PagedListController::DEFAULT);
    }

    // Each row here runs the test below once, with the value read back by QFETCH under the same
    // column name.
    void markingChangesStatusOnlyOnceTheServerAccepts_data() {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }
    // Both runs take the same steps up to the request, and only the server's answer differs. An
    // accepted mark moves the record out of the pending list, while a refused one leaves status
    // and tick as they were.
    void markingChangesStatusOnlyOnceTheServerAccepts() {
        QFETCH(bool, accepted);
        script("GetTreatmentRecord", [](const GatewayCall&) {
            return pageReply({treatment(1, "Pending"), treatment(2, "Pending")}, 1);
        });
        // Captured by value, because the handler is kept and called later from the app.
        script("UpdateMultipleTreatmentStatus",
               [accepted](const GatewayCall&) { return pageReply({}, 0, accepted); });
        auto* view = open<MedicalHistoryView>();
        QTRY_COMPARE(view->paging()->rows()->length(), 2);
        auto* strip = view->findChild<QWidget*>("btContainer");
        // The strip with the mark buttons stays hidden until a row is ticked.
        QVERIFY(!strip->isVisible());
        // Row 1 is the second record sent, so the request below has to name ServiceId 2.
        QVERIFY(tick<MedicalHistoryRendererComponent>(view->list(), 1));
        QVERIFY(strip->isVisible());
        app->screenshot("medical_history_strip");
        press(view, "btnMark");
        QVERIFY(app->waitForCalls("UpdateMultipleTreatmentStatus"));
        // The first argument is a list with one entry for each record to change, each carrying its
        // own ids, user and new status.
        const QVariantList items =
            app->calls("UpdateMultipleTreatmentStatus").first().arguments.value(0).toList();
        QCOMPARE(items.size(), 1);
        QCOMPARE(field(items.first(), "ServiceId"), QVariant(2));
        QCOMPARE(field(items.first(), "HospitalId"), QVariant(54));
        QCOMPARE(field(items.first(), "AnimalId"), QVariant(201));
        QCOMPARE(field(items.first(), "UserName"), QVariant("jdoe"));
        QCOMPARE(field(items.first(), "Status"), QVariant("Reviewed"));
        // A fixed wait, not a QTRY check: in the refused run the statuses are expected to stay the
        // same, so a retrying check would pass at once, before the reply had a chance to change
        // anything.
        QTest::qWait(100);
        if (accepted) {
            // The marked record leaves the pending view.
            QCOMPARE(view->paging()->rows()->length(), 1);
            // The ticked row has left the list, so no tick remains and the strip goes away with
            // it.
            QVERIFY(!strip->isVisible());
        } else {
            QVERIFY(GalleryTestApp::waitForAlert());
            QVERIFY(Alert::alert->text().contains("The records are locked"));
            GalleryTestApp::answerAlert();
            QCOMPARE(statuses(view->paging()->rows()), (QStringList{"Pending", "Pending"}));
            // The tick outlives the refusal, so the user can try again without choosing the record
            // a second time.
            QVERIFY(Record::from(view->paging()->rows()->getItemAt(1)).value("selected").toBool());
        }
    }

    // Unmark works on records that are both ticked and reviewed. The first half ticks a pending
    // record only and gets a message; the second half ticks one of each kind and sends just the
    // reviewed one.
    void unmarkTakesOnlyReviewedRecordsThatAreShown() {
        script("GetTreatmentRecord", [](const GatewayCall&) {
            return pageReply({treatment(1, "Pending"), treatment(2, "Reviewed")}, 1);
        });
        auto* view = open<MedicalHistoryView>();
        // Two records were sent but one is shown: the reviewed one is behind the filter.
        QTRY_COMPARE(view->paging()->rows()->length(), 1);
        QVERIFY(tick<MedicalHistoryRendererComponent>(view->list(), 0));
        press(view, "btnUnmark");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Please select your medical records");
        QCOMPARE(Alert::alert->title(), "Information");
        GalleryTestApp::answerAlert();
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(0)).value("selected").toBool());

        // All records: the reviewed one is sent as "Pending", the ticked pending one stays.
        press(view, "btShow");
        // With the filter lifted, index 1 is the reviewed record with ServiceId 2. Row 0 still has
        // its tick from before, so both rows are ticked when the button is pressed.
        QVERIFY(tick<MedicalHistoryRendererComponent>(view->list(), 1));
        press(view, "btnUnmark");
        QVERIFY(app->waitForCalls("UpdateMultipleTreatmentStatus"));
        const QVariantList items =
            app->calls("UpdateMultipleTreatmentStatus").first().arguments.value(0).toList();
        QCOMPARE(fieldOfEach(items, "ServiceId"), (QVariantList{2}));
        QCOMPARE(fieldOfEach(items, "Status"), (QVariantList{"Pending"}));
        // Row 0 was pending all along; row 1 turns from "Reviewed" to "Pending" once the reply is
        // in, hence the retrying check.
        QTRY_COMPARE(statuses(view->paging()->rows()), (QStringList{"Pending", "Pending"}));
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(0)).value("selected").toBool());
    }

    void markWithNothingTickedSendsNothing() {
        auto* view = open<MedicalHistoryView>();
        QTRY_COMPARE(view->currentState(), PagedListController::DEFAULT);
        // Without a tick the strip is hidden, so it is shown by hand to reach the button's own
        // check for an empty selection.
        view->findChild<QWidget*>("btContainer")->show();
        press(view, "btnMark");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Please select your medical records");
        QCOMPARE(app->calls("UpdateMultipleTreatmentStatus").size(), 0);
    }

    // The text sent with a search belongs to that search until the next press of the button.
    // Reading the box again for page 2 would mix the results of two searches in one list.
    void laterPagesOfASearchSendThatSearchsText() {
        // Each page is full with ten rows, and the ids come from the page number: 100 to 109 on
        // page 1, 200 to 209 on page 2. No id repeats across pages.
        script("FilterTreatmentRecord", [](const GatewayCall& call) {
            QVariantList rows;
            for (int i = 0; i < 10; ++i)
                rows << treatment(pageOf(call, 6) * 100 + i, "Pending");
            return pageReply(rows, 3);
        });
        auto* view = open<MedicalHistoryView>();
        // The plain request made on opening is let through first, so that the count of 1 checked
        // further down stands for this request alone.
        QVERIFY(app->waitForCalls("GetTreatmentRecord"));
        auto* text = view->findChild<QLineEdit*>("txtSearch");
        text->setText("dental");
        press(view, "btnSearch");
        QVERIFY(app->waitForCalls("FilterTreatmentRecord"));
        const QVariantList first = app->calls("FilterTreatmentRecord").first().arguments;
        QCOMPARE(first.mid(0, 6), (QVariantList{54, 201, "dental", "", "", "Chronological"}));
        QCOMPARE(first.value(6).value<PaginationParam>(), (PaginationParam{1, 10}));
        QTRY_COMPARE(view->paging()->rows()->length(), 10);

        // Changes the box without pressing the button, then scrolls for page 2.
        text->setText("typed after");
        scrollToEnd(view->list());
        QVERIFY(app->waitForCalls("FilterTreatmentRecord", 2));
        const QVariantList second = app->calls("FilterTreatmentRecord").at(1).arguments;
        QCOMPARE(second.value(2), QVariant("dental"));
        QCOMPARE(pageOf(app->calls("FilterTreatmentRecord").at(1), 6), 2);
        // Leaves time for a stray plain request to arrive before the count is taken; the list must
        // go on paging through the search operation.
        QTest::qWait(100);
        QCOMPARE(app->calls("GetTreatmentRecord").size(), 1);
        QVERIFY(view->isSearch());

        // An empty search stays a search, from page 1, with an empty text.
        text->clear();
        press(view, "btnSearch");
        const int before = int(app->calls("FilterTreatmentRecord").size());
        QVERIFY(app->waitForCalls("FilterTreatmentRecord", before + 1));
        const GatewayCall empty = app->calls("FilterTreatmentRecord").last();
        QCOMPARE(empty.arguments.value(2), QVariant(""));
        QCOMPARE(pageOf(empty, 6), 1);
        // Ten rows, not the earlier pages plus ten: a new search replaces what was loaded.
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
    }

    void theDetailPartOpensTheRecordAndTheTickDoesNot() {
        ScreenStandIn::registerAs("MedicalHistoryDetailView");
        auto* view = open<MedicalHistoryView>();
        QTRY_VERIFY(view->paging()->rows()->length() > 0);
        QVERIFY(tick<MedicalHistoryRendererComponent>(view->list(), 0));
        QCOMPARE(openedScreens().size(), 0);
        auto* row = dashboardtest::rowComponent<MedicalHistoryRendererComponent>(view->list(), 0);
        auto* part = row->findChild<QWidget*>("detailPart");
        QTest::mouseClick(part, Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_COMPARE(openedScreens().size(), 1);
        // The screen is handed the record of the tapped row, compared by content.
        QCOMPARE(Record::from(openedScreens().first().data),
                 Record::from(view->paging()->rows()->getItemAt(0)));
        // Back on the list: nothing asked again, the tick kept.
        app->navigator()->popView();
        QTest::qWait(100);
        QCOMPARE(app->calls("GetTreatmentRecord").size(), 1);
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(0)).value("selected").toBool());
    }

    // The row's arrow opens what the row's lines open.
    void theArrowOpensTheRecordToo() {
        ScreenStandIn::registerAs("MedicalHistoryDetailView");
        auto* view = open<MedicalHistoryView>();
        QTRY_VERIFY(view->paging()->rows()->length() > 0);
        auto* row = dashboardtest::rowComponent<MedicalHistoryRendererComponent>(view->list(), 0);
        auto* arrow = row->findChild<QWidget*>("arrow");
        QVERIFY(arrow && arrow->isVisible());
        // A widget with this attribute gets no clicks from a real pointer. It is checked
        // separately because the click below is sent straight to the arrow and would not prove
        // that a user's tap reaches it.
        QVERIFY(!arrow->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
        QTRY_COMPARE(openedScreens().size(), 1);
        QCOMPARE(Record::from(openedScreens().first().data),
                 Record::from(view->paging()->rows()->getItemAt(0)));
    }

    // The visit in the reply carries hospital 77 and animal 5, while the screen was opened for 54
    // and 201. The ids in the mark request show that they come from the screen's patient and not
    // from the row.
    void visitsAskByPageAndMarkWithTheScreensPatient() {
        script("GetMedicalRecord", [](const GatewayCall&) {
            Record reply = Record::from(ServicesModule::successRecord());
            reply.set("Result", QVariantList{record({{"SOAPId", 901},
                                                     {"HospitalId", 77},
                                                     {"AnimalId", 5},
                                                     {"Status", "Pending"},
                                                     {"SOAPDate", "2026-11-02"}})});
            // This reply gives its page count as TotalPage and has no PageCount, yet pageCount()
            // below has to be 1.
            reply.remove("PageCount");
            reply.set("TotalPage", 1);
            return QVariant::fromValue(reply);
        });
        auto* view = open<SoapView>();
        QVERIFY(app->waitForCalls("GetMedicalRecord"));
        const QVariantList arguments = app->calls("GetMedicalRecord").first().arguments;
        QCOMPARE(arguments.mid(0, 2), (QVariantList{54, 201}));
        QCOMPARE(arguments.value(2).value<PaginationParam>(), (PaginationParam{1, 10}));
        QTRY_COMPARE(view->paging()->rows()->length(), 1);
        QCOMPARE(view->paging()->pageCount(), 1);

        // Nothing is ticked yet, so the press ends in a message.
        press(view, "btnMark");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Please select SOAP");
        GalleryTestApp::answerAlert();
        QVERIFY(tick<SoapRendererComponent>(view->list(), 0));
        app->screenshot("visit_soap_strip");
        press(view, "btnMark");
        QVERIFY(app->waitForCalls("UpdateMultipleMedicalTreatmentStatus"));
        // The value() steps give an invalid QVariant when an entry is absent, so a malformed
        // request fails the comparisons below and does not crash the test.
        const QVariant item = app->calls("UpdateMultipleMedicalTreatmentStatus")
                                  .first()
                                  .arguments.value(0)
                                  .toList()
                                  .value(0);
        QCOMPARE(field(item, "HospitalId"), QVariant(54));
        QCOMPARE(field(item, "AnimalId"), QVariant(201));
        // The keys differ from those of the history request: the SOAPId is sent as MedicalId, and
        // the user goes under Username, not UserName.
        QCOMPARE(field(item, "MedicalId"), QVariant(901));
        QCOMPARE(field(item, "Username"), QVariant("jdoe"));
        QCOMPARE(field(item, "Status"), QVariant("Reviewed"));
        // The only visit is now reviewed and leaves the list, which goes from 1 row to 0.
        QTRY_COMPARE(view->paging()->rows()->length(), 0);
    }

    // The visit has one list that is null, two that are missing and one with an entry. After
    // conversion the first three read as lists of no entries and the last keeps its entry.
    void theConverterMakesEveryEntryListAList() {
        const QVariant visit = record({{"SOAPId", 1},
                                       {"SOAPDate", "2026-11-02"},
                                       {"ObjectiveCheck", QVariant()},
                                       {"PlanList", QVariantList{record({{"Code", "Recheck"}})}}});
        Record reply = Record::from(ServicesModule::successRecord());
        reply.set("Result", QVariantList{visit});
        // The converter is run over its own result as well, since a second pass must neither fail
        // nor lose entries.
        const QVariant once = SoapView::medicalConverter(QVariant::fromValue(reply));
        const QVariant twice = SoapView::medicalConverter(once);
        const Record converted =
            Record::from(Record::from(twice).value("Result").toList().value(0));
        for (const char* list : {"ObjectiveCheck", "AssessmentList", "ProblemList"})
            QCOMPARE(converted.value(list).toList().size(), 0);
        QCOMPARE(converted.value("PlanList").toList().size(), 1);
        // TempDate is made from the SOAPDate text and can be read as a date.
        QCOMPARE(converted.value("TempDate").toDateTime().date(), QDate(2026, 11, 2));
    }

    void aVisitOpensItsDetailWithItsEntries() {
        toolkit::ViewRegistry::add<SoapDetailView>("SoapDetailView");
        auto* view = open<SoapView>();
        QTRY_VERIFY(view->paging()->rows()->length() > 0);
        app->screenshot("visit_soap");
        tapListRow(view->list(), 0);
        QTRY_VERIFY(qobject_cast<SoapDetailView*>(app->navigator()->activeView()));
        auto* detail = qobject_cast<SoapDetailView*>(app->navigator()->activeView());
        QStringList objective;
        for (QLabel* label : detail->findChild<QWidget*>("objectiveList")->findChildren<QLabel*>())
            objective << label->text();
        // Each objective entry gives two labels, its name and its value, so two entries make four
        // texts.
        QCOMPARE(objective, (QStringList{"Temperature", "101.5 F", "Heart", "Normal rhythm"}));
        QCOMPARE(detail->findChild<QWidget*>("planList")->findChild<QLabel*>()->text(),
                 "Recheck  Recheck in 2 weeks  Plan");
        // A plan line joins code, notes and use with two spaces, and a null note becomes "N/A" so
        // that the line keeps its three parts.
        QCOMPARE(SoapDetailView::planLine(
                     record({{"Code", "X"}, {"Notes", QVariant()}, {"UseFor", "Plan"}})),
                 "X  N/A  Plan");
        // The detail hands back "noRefresh", and after the pop the list still has its single
        // request.
        QCOMPARE(detail->returnObject(), QVariant("noRefresh"));
        app->screenshot("visit_soap_detail");
        app->navigator()->popView();
        QTest::qWait(100);
        QCOMPARE(app->calls("GetMedicalRecord").size(), 1);
    }
};

// Supplies main with a QApplication and runs the slots above. The moc output has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPatientReviewLists)
#include "tst_PatientReviewLists.moc"
