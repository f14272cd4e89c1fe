// CTest cases: archiveWalk groupTestsShareRows failedUpdateKeepsStatuses resultDetail association
// associationKinds searchFlattening
#include "../../TourStateChecks.h"
#include "../../dashboard/DashboardTestSupport.h"
#include "../../record/RecordTestApp.h"
#include "helper/viewerbase/PagedListController.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/dailyoverview/DailyOverviewCatalog.h"
#include "view/halverns/dailyoverview/labwork/LabParameterList.h"
#include "view/halverns/dailyoverview/labwork/SearchAssociatedLabworkDetail.h"
#include "view/halverns/dailyoverview/labwork/SearchResultAssociatedPetItemRenderer.h"
#include "view/halverns/dailyoverview/labwork/UnassociatedLabIetmRenderer.h"
#include "view/halverns/dailyoverview/labwork/UnassociatedLabworkView.h"
#include "view/halverns/dailyoverview/labwork/UnassociatedListLabworkView.h"
#include "view/halverns/dailyoverview/labwork/ViewUnassociatedLabworkDetail.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using dashboardtest::field;
using dashboardtest::fieldOfEach;

namespace {
const QString List = QStringLiteral("GetTestByUnassociatedPet");
const QString Update = QStringLiteral("UpdateMultipleVevAdizStatus");
const QString Params = QStringLiteral("GetParamResultByTestAndPet");

// Wraps the fields in a Record inside a QVariant, the form in which openAssociation hands a result
// to the screen it pushes.
QVariant labRow(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}
} // namespace

// The unassociated lab list, a group's tests, the result screens and the association with a
// patient, driven through their widgets against the stand-in.
class TestUnassociatedLabwork : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    // Gives null after ten seconds instead of asserting, because QVERIFY cannot return from a
    // function that has a result; each caller checks the pointer. The wait is for exactly 10 rows,
    // the page size asked for, so sample data with a shorter first page would end in null.
    UnassociatedLabworkView* openList() {
        auto* view = t->app->push<UnassociatedLabworkView>();
        if (!QTest::qWaitFor([&] { return view->paging()->rows()->length() == 10; }, 10000))
            return nullptr;
        return view;
    }
    // Pending events are run first, so that a push or pop just triggered has taken effect. The
    // cast gives null when another screen is active, which makes the caller's QVERIFY a check of
    // the screen's type as well.
    template <typename Screen> Screen* active() {
        QCoreApplication::processEvents();
        return qobject_cast<Screen*>(t->app->navigator()->activeView());
    }
    // A QVERIFY in a helper leaves only the helper: after a missed tap the test is marked as
    // failed but runs on, so later failures may just follow from this one.
    static void tick(toolkit::ListView* list, int row) {
        QVERIFY(dashboardtest::tapPart<UnassociatedLabIetmRenderer>(list, row, "chkSelected"));
    }
    // Unlike tick, this runs the events after the tap, so that the screen opened by the arrow is
    // the active one when the helper returns.
    static void arrow(toolkit::ListView* list, int row) {
        QVERIFY(dashboardtest::tapPart<UnassociatedLabIetmRenderer>(list, row, "btnGo"));
        QCoreApplication::processEvents();
    }
    // A stand-in record screen that keeps what it was opened with.
    static void registerRecordScreens() {
        // resultDetail reads the data of the view pushed under these names, so a plain View is
        // enough; the names have to be registered before a link that opens them is clicked.
        toolkit::ViewRegistry::add<toolkit::View>(QStringLiteral("PetInfo"));
        toolkit::ViewRegistry::add<toolkit::View>(QStringLiteral("ClientRecord"));
    }
    // Pushes the screen by name, without the walk through list and card, so that a test can choose
    // the result's fields freely. The name must be registered, which init does; a failed cast
    // gives null.
    SearchAssociatedLabworkDetail* openAssociation(const QVariant& result) {
        auto* view = qobject_cast<SearchAssociatedLabworkDetail*>(
            t->app->navigator()->pushView(QStringLiteral("SearchAssociatedLabworkDetail"), result));
        QCoreApplication::processEvents();
        return view;
    }
    // The wait ends as soon as there is a row. It therefore suits the first search on a screen
    // only: rows left from an earlier search would end it before the new answer is in.
    void searchAll(SearchAssociatedLabworkDetail* view, int kind) {
        view->findChild<QComboBox*>("cmbSearchKind")->setCurrentIndex(kind);
        QTest::mouseClick(view->findChild<QPushButton*>("btnSearch"), Qt::LeftButton);
        QTRY_VERIFY(view->patients()->length() > 0);
    }
    // An alert has to be up right after the tap, be it the question or a refusal. The helper
    // leaves it open, and the caller reads and answers it.
    void associateRow(SearchAssociatedLabworkDetail* view, int row) {
        QVERIFY(dashboardtest::tapPart<SearchResultAssociatedPetItemRenderer>(view->patientList(),
                                                                              row, "btnAssociate"));
        QVERIFY(Alert::alert);
    }

private slots:
    // Runs before each test function and again before each data row. The cache is reached through
    // a static call and does not belong to the app, so it is emptied before the new app is built;
    // entries of an earlier row could otherwise change the calls counted here.
    void init() {
        strandkit::GlobalTaskCache::clearAll();
        t = std::make_unique<RecordTestApp>();
        DailyOverviewCatalog::registerScreens();
    }
    // Qt Test calls this after a failed test too. Without it the assignment in init would build
    // the new app while the old one is still alive, since the old pointer is released only after
    // make_unique has returned.
    void cleanup() { t.reset(); }

    // An empty alert marks a row that expects an update with exactly testIds. A text in alert
    // marks a row that must end with that message and without a call.
    void archiveWalk_data() {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<bool>("archive");
        QTest::addColumn<QVariantList>("testIds");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<bool>("emptyGroup");
        // Rows: 0 test 541; 1 a group of 542, 543 and the archived 544; 2 the group of one,
        // listed as its test 545; 3 test 546, or a group without tests the server sent.
        QTest::newRow("a ticked group archives its unarchived tests")
            << QList<int>{1} << true << QVariantList{542, 543} << QString() << false;
        // The mirror of the row above with the same group ticked: 542 and 543 already have the
        // wanted status, so 544 alone is sent.
        QTest::newRow("a ticked group unarchives its archived tests")
            << QList<int>{1} << false << QVariantList{544} << QString() << false;
        // The ticks are set in the order 2, 0, 1, but the ids follow the list: row 0 gives 541,
        // row 1 gives 542 and 543, row 2 gives 545.
        QTest::newRow("tests and groups in list order")
            << QList<int>{2, 0, 1} << true << QVariantList{541, 542, 543, 545} << QString()
            << false;
        // The ticked group brings no test ids at all, so the result is the same message as for no
        // suitable item, not an update with an empty list.
        QTest::newRow("an empty group has nothing to change")
            << QList<int>{3} << true << QVariantList{} << "Please check your item to archive"
            << true;
        // Rows 0 and 2 stand for tests 541 and 545, both unarchived, which leaves nothing to send
        // although two rows are ticked.
        QTest::newRow("unarchiving unarchived tests")
            << QList<int>{0, 2} << false << QVariantList{} << "Please check your item to unarchive"
            << false;
    }
    void archiveWalk() {
        QFETCH(QList<int>, ticked);
        QFETCH(bool, archive);
        QFETCH(QVariantList, testIds);
        QFETCH(QString, alert);
        QFETCH(bool, emptyGroup);
        if (emptyGroup) {
            // The sample data holds no empty group; the screen must still cope with one.
            StandinServer& server = t->fixture->server();
            const QString file = QStringLiteral("services/VevadizService");
            // Qt's JSON classes are values: each object taken out here is a copy, and changing it
            // leaves the one it came from as it was.
            QJsonObject data = server.data(file).toObject();
            QJsonObject operations = data.value("operations").toObject();
            QJsonObject list = operations.value(List).toObject();
            QJsonObject answer = list.value("result").toObject();
            QJsonArray rows = answer.value("Result").toArray();
            // Index 3 must exist, as replace does not extend the array. The new row has an empty
            // Test array and carries neither TestId nor Status.
            rows.replace(3, QJsonObject{{"HospitalId", 54},
                                        {"PetId", 9104},
                                        {"PetName", "Cooper"},
                                        {"Test", QJsonArray{}}});
            // Each changed copy is put back into its parent, from the innermost outwards; leaving
            // out one of these steps would lose the new row.
            answer.insert("Result", rows);
            list.insert("result", answer);
            operations.insert(List, list);
            data.insert("operations", operations);
            // Has to happen before openList, which loads the page that the row is part of.
            server.setData(file, data);
        }
        UnassociatedLabworkView* view = openList();
        QVERIFY(view);
        QCOMPARE(view->title(), "Unassociated Labwork");
        const QVariantList args = t->calls(List).first().arguments;
        // The two flags at the end of this slice are the ones the show switch turns to true in
        // groupTestsShareRows. The paging object is the fifth argument, and its index counts from
        // 1.
        QCOMPARE(args.mid(0, 4), QVariantList({54, 10, false, false}));
        QCOMPARE(field(args.value(4), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(4), "PageSize").toInt(), 10);
        const QVariantList rows = view->paging()->rows()->toList();
        QCOMPARE(Record::from(rows.value(2)).value("TestId").toInt(), 545);
        // A group with mixed statuses counts as unarchived: 544 is archived, but 542 and 543 are
        // not.
        QCOMPARE(Record::from(rows.value(1)).value("Status").toString(), "UnArchived");
        // In the data row with the empty group this row was sent without a Status, and it must
        // still read as unarchived.
        QCOMPARE(Record::from(rows.value(3)).value("Status").toString(), "UnArchived");

        for (int row : ticked)
            tick(view->list(), row);
        t->app->screenshot("UnassociatedLabworkView");
        // One button per direction; the ticks are the same for both, and the screen picks the
        // tests whose status would change.
        QTest::mouseClick(view->findChild<QPushButton*>(archive ? "btnMark" : "btnUnmark"),
                          Qt::LeftButton);
        if (!alert.isEmpty()) {
            // Checked without waiting: the message comes from the click itself, not from an answer
            // of the server.
            QVERIFY(Alert::alert);
            QCOMPARE(Alert::alert->text(), alert);
            QCOMPARE(Alert::alert->title(), "Information");
            // Gives a call sent by mistake the time to be recorded; checked at once, the list of
            // calls could be empty just because it is too early.
            QTest::qWait(100);
            QVERIFY(t->calls(Update).isEmpty());
            return;
        }
        QVERIFY(t->waitForCalls(Update));
        const QVariant sent = t->calls(Update).first().arguments.value(0);
        // Comparing the whole list proves the order and also that no test beyond the expected ones
        // was sent.
        QCOMPARE(fieldOfEach(sent, "TestId"), testIds);
        // The new status is sent, not the one the test had. These loops would pass on an empty
        // list, but the comparison of the ids has ruled that out, since testIds is filled in each
        // data row that gets here.
        for (const QVariant& status : fieldOfEach(sent, "Status"))
            QCOMPARE(status.toString(), archive ? "Archived" : "UnArchived");
        for (const QVariant& user : fieldOfEach(sent, "Username"))
            QCOMPARE(user.toString(), "jdoe");
        QCOMPARE(fieldOfEach(sent, "HospitalId").value(0).toInt(), 54);
        // Page 1 again, unticked.
        QVERIFY(t->waitForCalls(List, 2));
        // The bar with the mark buttons is visible while something is ticked. It is polled,
        // because the second call is recorded before its answer has replaced the rows.
        QTRY_VERIFY(!view->findChild<QWidget*>("btContainer")->isVisible());
    }

    // The list and the group's screen work on the same records, so a change made in the group has
    // to be seen in the list without asking the server again. The last part checks the flags sent
    // by the show switch.
    void groupTestsShareRows() {
        UnassociatedLabworkView* view = openList();
        QVERIFY(view);
        arrow(view->list(), 1);
        auto* group = active<UnassociatedListLabworkView>();
        QVERIFY(group);
        QCOMPARE(group->title(), "Unassociated Labwork Detail");
        // All three tests are listed, the archived 544 too.
        QCOMPARE(group->list()->dataProvider()->length(), 3);
        // Row 0 of the group is test 542, the one id expected in the update below.
        tick(group->list(), 0);
        t->app->screenshot("UnassociatedListLabworkView");
        QTest::mouseClick(group->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls(Update));
        QCOMPARE(fieldOfEach(t->calls(Update).first().arguments.value(0), "TestId"),
                 QVariantList({542}));
        // Back on the list, which did not reload; its group holds the new status.
        QTRY_COMPARE(t->app->navigator()->activeView(), view);
        // The single call is the one from openList; a second would mean that coming back reloaded
        // the page.
        QCOMPARE(t->calls(List).size(), 1);
        const Record luna = Record::from(view->paging()->rows()->toList().value(1));
        QCOMPARE(Record::from(luna.value("Test").toList().value(0)).value("Status").toString(),
                 "Archived");
        // With 542 archived now and 544 from the start, 543 alone is left, and one unarchived test
        // is enough to keep the group unarchived.
        QCOMPARE(luna.value("Status").toString(), "UnArchived");

        // The show switch starts again from page 1 with archived results, and back.
        QTest::mouseClick(view->findChild<QPushButton*>("btShow"), Qt::LeftButton);
        // waitForCalls counts from the start of the test: one call from opening the list and one
        // from this click. The switch back below therefore waits for the third.
        QVERIFY(t->waitForCalls(List, 2));
        QCOMPARE(t->calls(List).last().arguments.mid(2, 2), QVariantList({true, true}));
        // Polled, because the call is recorded before the archived rows are in the list.
        QTRY_COMPARE(Record::from(view->paging()->rows()->toList().value(0)).value("Status"),
                     QVariant("Archived"));
        QTest::mouseClick(view->findChild<QPushButton*>("btShow"), Qt::LeftButton);
        QVERIFY(t->waitForCalls(List, 3));
        QCOMPARE(t->calls(List).last().arguments.mid(2, 2), QVariantList({false, false}));
    }

    // The new status may be written into the shared records only once the server has accepted it.
    // A refused update has to leave the status, the tick and the open screen as they were.
    void failedUpdateKeepsStatuses() {
        UnassociatedLabworkView* view = openList();
        QVERIFY(view);
        arrow(view->list(), 1);
        auto* group = active<UnassociatedListLabworkView>();
        QVERIFY(group);
        // Scripted after both screens are open and before the click, so that the update is the
        // call that meets the fault.
        t->scriptFault("BSVevAdizService", Update, "The lab server is away");
        tick(group->list(), 1);
        QTest::mouseClick(group->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        // The pointer is tested first, since this expression is evaluated again and again before
        // there is an alert.
        QTRY_VERIFY(Alert::alert && Alert::alert->text().contains("The lab server is away"));
        QCOMPARE(t->app->navigator()->activeView(), group);
        const Record test = Record::from(group->list()->dataProvider()->toList().value(1));
        // Row 1 of the group is test 543, which was unarchived before the attempt.
        QCOMPARE(test.value("Status").toString(), "UnArchived");
        // With the tick kept, the user can press the button again without choosing anew.
        QVERIFY(test.value("selected").toBool());
    }

    // Walks from the list over the card to the result's parameters, on to the patient and back,
    // then repeats the start with a row that lacks the patient's data.
    void resultDetail() {
        registerRecordScreens();
        UnassociatedLabworkView* view = openList();
        QVERIFY(view);
        arrow(view->list(), 0);
        toolkit::View* card = t->app->navigator()->activeView();
        QCOMPARE(card->title(), "Unassociated Labwork Detail");
        t->app->screenshot("UnassociatedLabDetail");
        QTest::mouseClick(card->findChild<QPushButton*>("btnViewResult"), Qt::LeftButton);
        auto* result = active<ViewUnassociatedLabworkDetail>();
        QVERIFY(result);
        QCOMPARE(result->title(), "Chemistry panel");
        QVERIFY(t->waitForCalls(Params));
        // Hospital, test and patient of row 0; the same 9101 must turn up below as the patient
        // that the link opens.
        QCOMPARE(t->calls(Params).first().arguments, QVariantList({54, 541, 9101}));
        QTRY_COMPARE(result->parameters()->rows()->length(), 4);
        // Sorted by order, pending left out, the unit's range taken as the bounds.
        QCOMPARE(FrameTestApp::rowTexts(result->parameters()->list(), "Name"),
                 QStringList({"Glucose", "Lipemia", "Potassium", "Comment"}));
        // The rows are taken by position, which relies on the order just compared: Lipemia is at 1
        // and Potassium at 2.
        const Record potassium = Record::from(result->parameters()->rows()->toList().value(2));
        QCOMPARE(potassium.value("MinimumValue").toString(), "3.5");
        QCOMPARE(potassium.value("MaximumValue").toString(), "7.2");
        // The text in the unit was the range, so once it has become the bounds 3.5 and 7.2 no unit
        // is left to show.
        QCOMPARE(potassium.value("Unit").toString(), "");
        QCOMPARE(potassium.value("stat").toString(), "high");
        const Record lipemia = Record::from(result->parameters()->rows()->toList().value(1));
        // For a parameter without a measured value the list shows a dash, and the finding stands
        // in the comment.
        QCOMPARE(lipemia.value("Value").toString(), "-");
        QCOMPARE(lipemia.value("Comment").toString(), "Moderate");
        t->app->screenshot("ViewUnassociatedLabworkDetail");

        // The patient line opens the result's patient; coming back asks again.
        QTest::mouseClick(result->findChild<QPushButton*>("lblPatient"), Qt::LeftButton);
        QCoreApplication::processEvents();
        toolkit::View* pet = t->app->navigator()->activeView();
        // The record screens are opened with petId and hospitalId, spelled differently from the
        // PetId and HospitalId of the server's rows.
        QCOMPARE(Record::from(pet->data()).value("petId").toInt(), 9101);
        QCOMPARE(Record::from(pet->data()).value("hospitalId").toInt(), 54);
        t->app->navigator()->popView();
        // The second call in total, caused by the result screen becoming active again.
        QVERIFY(t->waitForCalls(Params, 2));
        QCOMPARE(result->returnObject(), QVariant("noload"));

        // Without the patient information the line opens nothing.
        t->app->navigator()->popView();
        // Two pops are needed, from the result to the card and from the card to the list; the
        // arrow below taps a row of that list.
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        arrow(view->list(), 3);
        QTest::mouseClick(
            t->app->navigator()->activeView()->findChild<QPushButton*>("btnViewResult"),
            Qt::LeftButton);
        result = active<ViewUnassociatedLabworkDetail>();
        QVERIFY(result);
        // Both sides are checked: the link is disabled, and a click on it leaves the result screen
        // active.
        QVERIFY(!result->findChild<QPushButton*>("lblPatient")->isEnabled());
        QTest::mouseClick(result->findChild<QPushButton*>("lblPatient"), Qt::LeftButton);
        QCOMPARE(t->app->navigator()->activeView(), result);
    }

    // The whole path of a lab result to a patient: search by text, question, refusal by the user,
    // consent, confirmation and the screen closing itself.
    void association() {
        registerRecordScreens();
        UnassociatedLabworkView* list = openList();
        QVERIFY(list);
        arrow(list->list(), 0);
        QTest::mouseClick(
            t->app->navigator()->activeView()->findChild<QPushButton*>("btnAssociate"),
            Qt::LeftButton);
        auto* view = active<SearchAssociatedLabworkDetail>();
        QVERIFY(view);
        QCOMPARE(view->title(), "Chemistry panel");
        QTest::keyClicks(view->findChild<QLineEdit*>("txtSearch"), "Berg");
        searchAll(view, 1);
        // Hospital, user, an empty text, the typed text and the kind; index 1 of the box is
        // expected to arrive as "option1".
        QCOMPARE(t->calls("DoOptionalSearch").first().arguments,
                 QVariantList({54, "jdoe", "", "Berg", "option1"}));
        // A loop over no rows would prove nothing, but searchAll has already waited for at least
        // one.
        for (const QVariant& row : view->patients()->toList())
            QCOMPARE(Record::from(row).value("resultFrom").toString(),
                     SearchAssociatedLabworkDetail::PET_HANDLER);

        // Cancel sends nothing; OK links the result to the chosen patient.
        associateRow(view, 0);
        // Read once before the alerts, because both the question and the confirmation must carry
        // this name.
        const QString name =
            Record::from(view->patients()->toList().value(0)).value("Name").toString();
        QCOMPARE(Alert::alert->text(),
                 "Are you sure you want to associate the lab results for Max with " + name +
                     "'s account?");
        t->app->screenshot("SearchAssociatedLabworkDetail-question");
        FrameTestApp::answerAlert("CANCEL");
        // As nothing is expected to arrive, the wait only gives a wrongly sent call the chance to
        // show up.
        QTest::qWait(100);
        QVERIFY(t->calls("UpdateLabAssociatedPet").isEmpty());
        associateRow(view, 0);
        FrameTestApp::answerAlert("OK");
        QVERIFY(t->waitForCalls("UpdateLabAssociatedPet"));
        const QVariant animal = Record::from(view->patients()->toList().value(0)).value("AnimalId");
        // 9101 is the patient the laboratory reported, animal the one chosen from the search;
        // swapping the two would link the wrong records.
        QCOMPARE(t->calls("UpdateLabAssociatedPet").first().arguments,
                 QVariantList({54, 9101, animal}));
        // Waits for the start of the text and not for just any alert, since the question may still
        // be the current one while the call is under way.
        QTRY_VERIFY(Alert::alert && Alert::alert->text().startsWith("Lab results for Max"));
        QCOMPARE(Alert::alert->text(),
                 "Lab results for Max were associated with " + name + "'s account.");
        FrameTestApp::answerAlert("OK");
        QTRY_VERIFY(t->app->navigator()->activeView() != view);
    }

    // The patient list is never blank: before a search it says what to do, after a search
    // that found nobody it says so.
    void theAssociationListSaysWhyItIsEmpty() {
        SearchAssociatedLabworkDetail* view = openAssociation(labRow({}));
        QVERIFY(view);
        auto* notice = view->patientList()->findChild<QLabel*>("noData");
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(notice->text().contains("Search"));
        // A successful answer without a single group, which is how a search that finds nobody
        // looks on the wire.
        t->script("SearchServices", "DoOptionalSearch",
                  [](const GatewayCall&) { return RecordTestApp::envelope(QVariantList{}); });
        QTest::keyClicks(view->findChild<QLineEdit*>("txtSearch"), "Nobody");
        QTest::mouseClick(view->findChild<QPushButton*>("btnSearch"), Qt::LeftButton);
        // The notice was visible before the search too, so its visibility says nothing about the
        // answer. The typed word in its text does.
        QTRY_VERIFY(notice->text().contains("Nobody"));
        QVERIFY(notice->isVisible());
        QCOMPARE(view->patients()->length(), 0);
        t->app->screenshot("SearchAssociatedLabworkDetail-nobody");
    }

    // Both kinds run through the same steps and differ in the operation that must receive the
    // link.
    void associationKinds_data() {
        QTest::addColumn<bool>("radiology");
        QTest::addColumn<QString>("operation");
        QTest::newRow("lab result") << false << "UpdateLabAssociatedPet";
        QTest::newRow("radiology study") << true << "UpdateRadiologyAssociatedPet";
    }
    void associationKinds() {
        QFETCH(bool, radiology);
        QFETCH(QString, operation);
        QVariantMap fields{{"HospitalId", 54},
                           {"PetId", 7001},
                           {"PetName", "Kiki"},
                           {"TestName", "Thorax two views"},
                           {"TestDate", "2026/12/20"}};
        // The study is marked by IsRadiology and has no TestId; the lab result has a TestId and no
        // mark.
        if (radiology)
            fields["IsRadiology"] = true;
        else
            fields["TestId"] = 504;
        SearchAssociatedLabworkDetail* view = openAssociation(labRow(fields));
        QVERIFY(view);
        // The row holds the date with the year first, 2026/12/20, and the label shows it as month,
        // day, year.
        QCOMPARE(view->findChild<QLabel*>("lblDate")->text(), "12/20/2026");
        // Long enough for the lab result's one call to be recorded, and for a wrong one to show up
        // in the case of the study.
        QTest::qWait(200);
        // A study has no parameters to ask for.
        QCOMPARE(t->calls(Params).size(), radiology ? 0 : 1);
        searchAll(view, 0);
        // The parameters' panel is never left blank, also for a study that has none.
        QCOMPARE(tourstate::blankListScreen(view), QString());
        // Bella's record refuses: the server's message, and the screen stays.
        int bella = -1;
        // Bella is found by her AnimalId, as her place in the answer depends on the sample data.
        // The -1 stays if she is missing, and the check below stops the test before it is used as
        // a row.
        const QVariantList patients = view->patients()->toList();
        for (int i = 0; i < patients.size(); ++i)
            if (Record::from(patients[i]).value("AnimalId").toInt() == 203)
                bella = i;
        QVERIFY(bella >= 0);
        associateRow(view, bella);
        FrameTestApp::answerAlert("OK");
        QVERIFY(t->waitForCalls(operation));
        // The question was an alert as well; the title tells the server's refusal from it.
        QTRY_VERIFY(Alert::alert && Alert::alert->title() == "Error");
        QVERIFY(Alert::alert->text().contains("closed"));
        FrameTestApp::answerAlert("OK");
        QCOMPARE(t->app->navigator()->activeView(), view);
        // The arguments are the same for both kinds: hospital, the result's PetId and the AnimalId
        // of the chosen row.
        QCOMPARE(t->calls(operation).first().arguments, QVariantList({54, 7001, 203}));

        // A patient of another hospital is never linked.
        t->script("SearchServices", "DoOptionalSearch", [](const GatewayCall&) {
            // Otto belongs to hospital 77 while the result belongs to 54, and this difference
            // alone must stop the association.
            return RecordTestApp::envelope(QVariantList{RecordTestApp::record(
                {{"ServiceHandler", SearchAssociatedLabworkDetail::PET_HANDLER},
                 {"Result", QVariantList{RecordTestApp::record(
                                {{"AnimalId", 880}, {"HospitalId", 77}, {"Name", "Otto"}})}}})});
        });
        QTest::mouseClick(view->findChild<QPushButton*>("btnSearch"), Qt::LeftButton);
        // Waits for exactly one row, because the rows of the first search are still in the list
        // and would satisfy a wait for any.
        QTRY_COMPARE(view->patients()->length(), 1);
        associateRow(view, 0);
        // The error takes the place of the question, so there is no point at which the user could
        // agree.
        QCOMPARE(Alert::alert->title(), "Error");
        FrameTestApp::answerAlert("OK");
        QTest::qWait(100);
        // The one call is Bella's refused attempt from above.
        QCOMPARE(t->calls(operation).size(), 1);
    }

    // Each data row holds the groups as the search service sends them and the patient names that
    // must be left, in order.
    void searchFlattening_data() {
        QTest::addColumn<QVariantList>("groups");
        QTest::addColumn<QStringList>("patients");
        // Builds one group in the service's shape: the handler that produced it, and its rows
        // under Result.
        auto group = [](const QString& handler, const QStringList& names) {
            QVariantList rows;
            for (const QString& name : names)
                rows << RecordTestApp::record({{"Name", name}});
            return RecordTestApp::record({{"ServiceHandler", handler}, {"Result", rows}});
        };
        const QString pets = SearchAssociatedLabworkDetail::PET_HANDLER;
        const QString clients = "Orv.VeDuzovServices.Controllers.Contact.ClientService";
        const QString labs = "Orv.VeDuzovServices.Controllers.Treatment.VevAdizService";
        // Anna Berg comes from the client handler and CBC from the laboratory one, so only Rex and
        // Mimi are left.
        QTest::newRow("clients and patients: the patients")
            << QVariantList{group(clients, {"Anna Berg"}), group(pets, {"Rex", "Mimi"}),
                            group(labs, {"CBC"})}
            << QStringList{"Rex", "Mimi"};
        QTest::newRow("only clients: none")
            << QVariantList{group(clients, {"Anna Berg"})} << QStringList{};
        QTest::newRow("groups in order, an empty one adds nothing")
            << QVariantList{group(pets, {"Rex"}), group(pets, {}), group(pets, {"Bella"})}
            << QStringList{"Rex", "Bella"};
    }
    void searchFlattening() {
        QFETCH(QVariantList, groups);
        QFETCH(QStringList, patients);
        // Two steps: flatten joins the groups of the answer into one list, and patientRows keeps
        // the patients among them. Both are static, so no screen is opened.
        const QVariantList rows = SearchAssociatedLabworkDetail::patientRows(
            SearchAssociatedLabworkDetail::flatten(RecordTestApp::envelope(groups)));
        QStringList names;
        for (const QVariant& row : rows)
            names << Record::from(row).value("Name").toString();
        QCOMPARE(names, patients);
    }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included after the class, or the
// test would not link.
QTEST_MAIN(TestUnassociatedLabwork)
#include "tst_UnassociatedLabwork.moc"
