#include "../ScreenTourOpenings.h"
#include "../notes/NotesTestApp.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/search/SearchCatalog.h"
#include "view/search/labwork/LabworkDetail.h"

#include <QLabel>

using namespace notestest;

namespace {
// Reads the names in provider order. A row without a renderer yields "?", so the comparison fails
// with a readable list instead of following a null pointer.
QStringList shownNames(toolkit::ListView* list) {
    QStringList names;
    for (int i = 0; i < list->dataProvider()->length(); ++i) {
        QWidget* row = list->rendererAt(i);
        names << (row ? row->findChild<QLabel*>("lblName")->text() : QString("?"));
    }
    return names;
}
} // namespace

class TestLabworkDetail : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // Gives null when the active view is not a LabworkDetail. The event pass lets the push settle
    // before the active view is read.
    LabworkDetail* open() {
        app->navigator()->pushView("LabworkDetail", screentour::searchLabRow());
        QCoreApplication::processEvents();
        auto* screen = qobject_cast<LabworkDetail*>(app->navigator()->activeView());
        return screen;
    }
    toolkit::ListView* listOf(LabworkDetail* screen) {
        return screen->findChild<toolkit::ListView*>("list");
    }
    // Call this before open() to shape the first load, or after the first load and before the
    // screen is uncovered again to shape the second.
    void answerWith(const QVariant& answer) {
        app->gateway().addResult(ServicesModule::sourceOf("VevadizService"),
                                 "GetParamResultByTestAndPet", answer);
    }

private slots:
    void init() {
        app = std::make_unique<GalleryTestApp>();
        QVERIFY(app->fixture->isRunning());
        SearchCatalog::registerScreens();
        standIn({"Below", "Above"});
        app->navigator()->pushView("Below");
        QCoreApplication::processEvents();
    }
    void cleanup() {
        GalleryTestApp::closeAlerts();
        app.reset();
    }

    void theResultsShowSortedByOrderWithoutPending() {
        LabworkDetail* screen = open();
        QVERIFY(screen);
        QVERIFY(app->waitForCalls("GetParamResultByTestAndPet"));
        const QVariantList sent = app->calls("GetParamResultByTestAndPet").last().arguments;
        QCOMPARE(sent, (QVariantList{54, 501, 9001}));
        QCOMPARE(screen->title(), QString("Chemistry panel"));
        QCOMPARE(screen->selectedDate(), QString("2026/12/20 09:15"));
        QCOMPARE(screen->findChild<QLabel*>("lblDate")->text(), QString("Ordered: 12/20/2026"));
        toolkit::ListView* list = listOf(screen);
        // Polls because waitForCalls only shows that the request went out; the rows arrive later
        // with the answer.
        QTRY_COMPARE(list->dataProvider()->length(), 4);
        // Order "2" before "10"; the pending phosphorus result is left out.
        QCOMPARE(shownNames(list), (QStringList{"Calcium", "Sodium", "Chloride", "Potassium"}));
        // A range written as the unit becomes the range.
        QVERIFY(
            list->rendererAt(3)->findChild<QLabel*>("lblRange")->text().startsWith("3.5 - 7.2"));
        app->screenshot("search_lab_detail");
    }

    // A search row carries no loaded tests and no patient: no picker, links or reviewed flag.
    void aSearchRowShowsItsResultsAlone() {
        LabworkDetail* screen = open();
        QVERIFY(screen);
        QTRY_COMPARE(listOf(screen)->dataProvider()->length(), 4);
        QCOMPARE(screen->objectDetail()->length(), 0);
        for (const char* name : {"cbTests", "lblPatient", "lblClient", "lblTelp", "lblReviewed"}) {
            // isVisibleTo tells whether the widget would show if the screen did, so the check does
            // not pass merely because a window above it is hidden. The name serves as the failure
            // message, which tells the five widgets apart.
            auto* widget = screen->findChild<QWidget*>(name);
            QVERIFY2(widget && !widget->isVisibleTo(screen), name);
        }
    }

    void poppingHandsBackNoload() {
        LabworkDetail* screen = open();
        QVERIFY(screen);
        QVERIFY(app->waitForCalls("GetParamResultByTestAndPet"));
        app->navigator()->popView();
        QCoreApplication::processEvents();
        QVERIFY(!qobject_cast<LabworkDetail*>(app->navigator()->activeView()));
        // The value the popped screen hands back is read from the view it uncovers, here "Below".
        QCOMPARE(app->navigator()->activeView()->returnedObject().toString(), QString("noload"));
    }

    void everyActivationAsksAgain() {
        LabworkDetail* screen = open();
        QVERIFY(app->waitForCalls("GetParamResultByTestAndPet"));
        app->navigator()->pushView("Above");
        QCoreApplication::processEvents();
        app->navigator()->popView();
        QCoreApplication::processEvents();
        QVERIFY(app->navigator()->activeView() == screen);
        // Two calls in total: one from open() and one from the return after "Above" is popped.
        QVERIFY(app->waitForCalls("GetParamResultByTestAndPet", 2));
        QTRY_COMPARE(listOf(screen)->dataProvider()->length(), 4);
    }

    void aFailedAnswerKeepsTheRowsAndSaysSo_data() {
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("fault") << fault();
        QTest::newRow("refused") << envelope(QVariantList{}, false);
    }
    void aFailedAnswerKeepsTheRowsAndSaysSo() {
        QFETCH(QVariant, answer);
        LabworkDetail* screen = open();
        QVERIFY(app->waitForCalls("GetParamResultByTestAndPet"));
        QTRY_COMPARE(listOf(screen)->dataProvider()->length(), 4);
        // Set only once four rows are showing, so that the failure meets a filled list. The push
        // and pop below then trigger the second request, which gets this answer.
        answerWith(answer);
        app->navigator()->pushView("Above");
        QCoreApplication::processEvents();
        app->navigator()->popView();
        QVERIFY(app->waitForCalls("GetParamResultByTestAndPet", 2));
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(Alert::alert->text().contains("lab results"));
        // Counted after the alert has appeared, so the failure has already been handled when the
        // rows are checked.
        QCOMPARE(listOf(screen)->dataProvider()->length(), 4);
    }

    void aTestWithOnlyPendingResultsShowsNone() {
        answerWith(envelope(QVariantList{record(
            {{"Order", 1}, {"Name", "T4"}, {"ExactValue", "Pending"}, {"TextValue", "Pending"}})}));
        LabworkDetail* screen = open();
        QVERIFY(app->waitForCalls("GetParamResultByTestAndPet"));
        // The list is empty both before and after this answer, so there is no change to poll for.
        // The fixed wait gives the answer time to arrive before the checks.
        QTest::qWait(100);
        QCOMPARE(listOf(screen)->dataProvider()->length(), 0);
        QVERIFY(!Alert::alert);
    }

    void theOrderDateReadsYearMonthDay_data() {
        QTest::addColumn<QVariant>("ordered");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date and time") << QVariant("2026/12/20 09:15") << "12/20/2026";
        QTest::newRow("date") << QVariant("2025/01/05") << "01/05/2025";
        QTest::newRow("other text") << QVariant("yesterday") << "yesterday";
        QTest::newRow("not a text") << QVariant(QDateTime::currentDateTimeUtc()) << "";
        QTest::newRow("missing") << QVariant() << "";
    }
    // Text in year/month/day order comes out as month/day/year with the time dropped, so
    // "2026/12/20 09:15" gives "12/20/2026". Other text passes through unchanged, while a date
    // object or a missing value gives an empty string.
    void theOrderDateReadsYearMonthDay() {
        QFETCH(QVariant, ordered);
        QTEST(LabworkDetail::orderDateText(ordered), "shown");
    }
};

QTEST_MAIN(TestLabworkDetail)
#include "tst_LabworkDetail.moc"
