// CTest cases: theHubHandsItsOwnListOn aHospitalSwitchClosesTheSurveyScreens
// aHubWithoutSurveysOpensNothing theListSortsPublishedFirstKeepingTheServersOrder
// theTakersPageOnScrolling anAnonymousTakerShowsTheStatusAlone
// aLateReplyOfTheSurveyLeftIsDropped theStatisticsReplaceOnEachPick
// theQuestionsStepWithinTheSurvey oneQuestionOrNoneBoundsTheSteps
// fromTheReportMenuItLoadsTheSurveysItself aLateAnswerOfTheQuestionLeftIsDropped
// theAlternateAnswersAreTheListHeldAtTheTap aFailedQuestionListOffersTryAgain
// aPickClearsTheSurveyLeftAtOnce aStepWaitsForTheNewQuestionsAnswers
#include "SurveyTestSupport.h"
#include "helper/chart/ChartPanel.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/hello/collections/PagedArrayCollection.h"
#include "helper/viewerbase/PagedListController.h"
#include "view/halverns/report/survey/SurveyList.h"
#include "view/halverns/report/survey/SurveyPickedList.h"
#include "view/halverns/report/survey/SurveyStatisticView.h"
#include "view/halverns/report/survey/SurveyTakerView.h"
#include "view/halverns/report/survey/SurveyView.h"
#include "view/halverns/report/surveyresult/SurveyAlternateResultView.h"
#include "view/halverns/report/surveyresult/SurveyResultView.h"

#include <QLabel>
#include <QPushButton>

using namespace surveytest;
using namespace reporttest;

namespace {

// The stand-in's surveys, published first in the server's order within each group.
const QVariantList kSorted{2901, 2903, 2906, 2908, 2910, 2912, 2902, 2904, 2905, 2907, 2909, 2911};

QVariant survey(int id, const QString& title, bool published) {
    return RecordTestApp::record({{"Id", id}, {"Title", title}, {"IsPublished", published}});
}

// The row counts in the order the picker shows, not the server's, which is why callers turn a
// survey id into a row through kSorted. choose() is not told which picker it works on, so the
// picker has to be open first.
void pick(MultiSelectComponent* picker, int row) {
    picker->openPicker();
    choose(row);
}

// Reads the id as an int, so that ids can be compared whatever number type the record holds.
int idOf(const QVariant& record) {
    return Record::from(record).value("Id").toInt();
}

// The hub's entries open screens that are registered by name, so this runs before the hub is
// pushed. Cases that push a screen by its type do without it.
void registerSurveyScreens() {
    toolkit::ViewRegistry::add<SurveyStatisticView>(QStringLiteral("SurveyStatisticView"));
    toolkit::ViewRegistry::add<SurveyTakerView>(QStringLiteral("SurveyTakerView"));
    toolkit::ViewRegistry::add<SurveyResultView>(QStringLiteral("SurveyResultView"));
    toolkit::ViewRegistry::add<SurveyAlternateResultView>(
        QStringLiteral("SurveyAlternateResultView"));
}

} // namespace

class TestSurveyResults : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    // Returns once the first survey is chosen, not merely once the hub is on screen: a tap before
    // the survey list has arrived opens nothing, so the helpers that tap an entry rely on this
    // wait.
    SurveyView* openHub() {
        registerSurveyScreens();
        auto* hub = t->app->push<SurveyView>();
        // The QtTest macros leave the function with a plain return when they fail, which does not
        // compile in a function returning a pointer. The void lambdas take that return; a failure
        // is still recorded, but the helper goes on to its next line.
        [&] { QVERIFY(t->waitForCalls("GetSurveyList")); }();
        [&] { QTRY_COMPARE(hub->currentState(), "default"); }();
        [&] { QTRY_COMPARE(hub->cmbSurvey()->selectedIndex(), 0); }();
        return hub;
    }

    // Opens an entry of the hub: 0 statistics, 1 takers, 2 questions.
    template <typename T> T* openFromHub(SurveyView* hub, int entry) {
        // The entry has to match T. With another screen's entry the cast below stays null until
        // the wait runs out.
        FrameTestApp::tapRow(hub->list(), entry);
        T* screen = nullptr;
        // Navigation may finish later than the tap, so the cast is tried again until the active
        // view is a T. On a timeout the failure is recorded and the caller gets null.
        [&] { QTRY_VERIFY((screen = qobject_cast<T*>(t->app->navigator()->activeView()))); }();
        return screen;
    }

    // Opens a screen the way a user would: the survey is picked on the hub and the screen receives
    // it from there. The id has to be in kSorted, since indexOf() gives -1 for an unknown one.
    template <typename T> T* openFor(int surveyId) {
        SurveyView* hub = openHub();
        // Survey 2902, for example, is row 6: the six published surveys come before it, although
        // its id is the second lowest.
        const int row = int(kSorted.indexOf(surveyId));
        // openHub() has already left row 0 chosen, so survey 2901 needs no pick.
        if (row != 0)
            pick(hub->cmbSurvey(), row);
        // The entry follows from the type at compile time. A type other than the statistics and
        // the takers falls through to entry 2, the questions.
        return openFromHub<T>(hub, std::is_same_v<T, SurveyStatisticView> ? 0
                                   : std::is_same_v<T, SurveyTakerView>   ? 1
                                                                          : 2);
    }

    // Each label holds the answer, a line break, the count and its share, as in "Good\n5 (28%)".
    // An empty list means that no slice is drawn.
    QStringList slices(SurveyResultView* screen) { return sliceLabels(screen->chartPanel()); }

    // Previous, Next and Alternate Answers: which can be pressed.
    static QList<bool> buttonsEnabled(SurveyResultView* screen) {
        // The order is fixed, as cases compare the whole list: {false, true, true} is the first of
        // several questions with its answers loaded.
        return {screen->btnPrevious()->isEnabled(), screen->btnNext()->isEnabled(),
                screen->btnAlternate()->isEnabled()};
    }

    // The next call of `operation` fails, or comes `delayMs` late.
    void hitNext(const QByteArray& operation, int delayMs = 0) {
        // The fault applies to one call, so a retry or the next step gets a normal reply. It has
        // to be set before the click or pick that sends the request.
        StandinFault fault =
            delayMs > 0 ? StandinFault::delay(delayMs, 1) : StandinFault::amfFault(1);
        // The fault is tied to a request by text in its body. "GetResponseByQuestion" does not
        // occur in "GetAlternateResponseByQuestion", so a fault on the answers leaves the
        // alternate answers alone.
        t->fixture->server().injectFault("*", fault.onBodyContaining(operation));
    }

    // Polls for up to ten seconds and gives false on a timeout. It is true at once when nothing is
    // loading, so the load has to be under way before the call.
    bool waitLoaded(PagedListController* paging) {
        return QTest::qWaitFor([&] { return !paging->isLoading(); }, 10000);
    }

private slots:
    void init() { t = std::make_unique<RecordTestApp>(); }
    void cleanup() { endTest(t); }

    // Follows one SurveyList object and one choice from the hub into the three screens, and checks
    // that the screens do not write their own choice back.
    void theHubHandsItsOwnListOn() {
        SurveyView* hub = openHub();
        QCOMPARE(hub->title(), "Survey Results");
        QVERIFY(hub->keptAlive());
        // 54 is the hospital the session starts with; the case on switching hospitals changes it
        // to 55.
        QCOMPARE(t->calls("GetSurveyList").first().arguments, QVariantList{54});
        QCOMPARE(FrameTestApp::rowTexts(hub->list(), "Label"),
                 QStringList({"Statistics", "Taker", "Question"}));
        // The ids equal the row numbers, which are the entries that openFromHub() taps.
        QCOMPARE(shownIds(hub->list(), "id"), QVariantList({0, 1, 2}));
        QCOMPARE(hub->cmbSurvey()->text(), "Visit satisfaction");
        t->app->screenshot("Survey_hub");

        // The takers of the survey picked last, with the hub's list itself.
        pick(hub->cmbSurvey(), 6);
        QCOMPARE(hub->cmbSurvey()->text(), "Boarding feedback");
        auto* takers = openFromHub<SurveyTakerView>(hub, 1);
        const Record given = Record::from(takers->data());
        // This compares pointers: the screen has to hold the hub's own list object, and an equal
        // copy would fail.
        QCOMPARE(given.value("surveyList").value<SurveyList*>(), hub->surveyList());
        QCOMPARE(idOf(given.value("selectedSurvey")), 2902);
        QCOMPARE(takers->cmbSurvey()->text(), "Boarding feedback");
        QCOMPARE(takers->cmbSurvey()->dataProvider(), hub->surveyList());
        // A pick there leaves the hub's choice as it was.
        QVERIFY(waitLoaded(takers->paging()));
        // Row 0 differs from the hub's row 6, so a pick that leaked back would change the text
        // checked after the pop.
        pick(takers->cmbSurvey(), 0);
        t->app->navigator()->popView();
        QTRY_COMPARE(t->app->navigator()->activeView(), hub);
        QCOMPARE(hub->cmbSurvey()->text(), "Boarding feedback");
        // Still one request after the takers were opened and picked from: a screen that is handed
        // the list does not load it again.
        QCOMPARE(t->calls("GetSurveyList").size(), 1);

        auto* results = openFromHub<SurveyResultView>(hub, 2);
        QCOMPARE(Record::from(results->data()).value("surveyList").value<SurveyList*>(),
                 hub->surveyList());
        QCOMPARE(results->cmbSurvey()->text(), "Boarding feedback");
        QVERIFY(t->waitForCalls("GetQuestionListBySurvey"));
        // The question list is asked with the survey id alone, unlike the takers and the
        // statistics, which send the hospital first.
        QCOMPARE(t->calls("GetQuestionListBySurvey").last().arguments, QVariantList{2902});
        t->app->navigator()->popView();
        QTRY_COMPARE(t->app->navigator()->activeView(), hub);
        auto* statistics = openFromHub<SurveyStatisticView>(hub, 0);
        // The third screen gets survey 2902 too, so opening and closing the other two has left the
        // hub's choice alone.
        QCOMPARE(idOf(Record::from(statistics->data()).value("selectedSurvey")), 2902);
    }

    // QtTest calls the function with the _data suffix first and then runs the case once for each
    // row. The numbers are the hub's entries.
    void aHospitalSwitchClosesTheSurveyScreens_data() {
        QTest::addColumn<int>("entry");
        QTest::newRow("statistics") << 0;
        QTest::newRow("takers") << 1;
        QTest::newRow("questions") << 2;
    }
    // The switch comes as soon as the screen's first request is out, without waiting for its
    // reply, so the screen may still be loading when it has to close.
    void aHospitalSwitchClosesTheSurveyScreens() {
        QFETCH(int, entry);
        SurveyView* hub = openHub();
        FrameTestApp::tapRow(hub->list(), entry);
        QTRY_VERIFY(t->app->navigator()->activeView() != hub);
        // Each entry sends a different operation. Adding up the three counts lets a single wait
        // serve every row.
        QTRY_VERIFY(t->calls("GetResponseStatusBySurvey").size() +
                        t->calls("GetResponseTakerBySurvey").size() +
                        t->calls("GetQuestionListBySurvey").size() >
                    0);
        ModelLocator::getInstance()->setHOSPITAL_KEY(55);
        // The screen closes rather than keep the last hospital's rows under the new hospital's
        // surveys; the hub asks the new hospital's surveys.
        QTRY_COMPARE(t->app->navigator()->activeView(), hub);
        // A length of 1 means the screen was taken off the stack and not just covered by the hub.
        QCOMPARE(t->app->navigator()->length(), 1);
        QVERIFY(t->waitForCalls("GetSurveyList", 2));
        QCOMPARE(t->calls("GetSurveyList").last().arguments, QVariantList{55});
        // The choice goes back to the first survey of the newly loaded list.
        QTRY_COMPARE(hub->cmbSurvey()->selectedIndex(), 0);
    }

    // The screens are registered here as well, so a hub that stays in front cannot be put down to
    // an unknown screen name.
    void aHubWithoutSurveysOpensNothing() {
        registerSurveyScreens();
        t->script("SurveyClientServices", "GetSurveyList",
                  [](const GatewayCall&) { return RecordTestApp::envelope(QVariantList()); });
        // The delay is set before the push so that the "loading" state lasts long enough to be
        // checked and tapped in.
        delayCalls(*t, 500, 1);
        auto* hub = t->app->push<SurveyView>();
        QCOMPARE(hub->currentState(), "loading");
        // Before the answer, a tap does nothing.
        FrameTestApp::tapRow(hub->list(), 1);
        QTRY_COMPARE(hub->currentState(), "default");
        // With an empty list no row is chosen, and the picker falls back to its prompt.
        QCOMPARE(hub->cmbSurvey()->selectedIndex(), -1);
        QCOMPARE(hub->cmbSurvey()->text(), "Choose a survey");
        for (int entry = 0; entry < 3; ++entry) {
            FrameTestApp::tapRow(hub->list(), entry);
            QCoreApplication::processEvents();
        }
        // That nothing opens cannot be polled for, so the case gives a late navigation time to
        // show itself before it looks.
        QTest::qWait(100);
        QCOMPARE(t->app->navigator()->activeView(), hub);
    }

    // Works on SurveyList directly, without a server or a screen.
    void theListSortsPublishedFirstKeepingTheServersOrder() {
        SurveyList list;
        // Published surveys 2, 4 and 5 move to the front and 1 and 3 follow, each group in the
        // order given. QVariant(7) is not a record and is left out, so six entries make five rows.
        list.setSurveys({survey(1, "a", false), survey(2, "b", true), survey(3, "c", false),
                         survey(4, "d", true), QVariant(7), survey(5, "e", true)});
        QVariantList ids;
        for (const QVariant& row : list.toList())
            ids << idOf(row);
        QCOMPARE(ids, QVariantList({2, 4, 5, 1, 3}));
        // The index refers to the sorted list: id 3 was handed in third but stands last, at 4. An
        // unknown id and an empty one both give -1.
        QCOMPARE(list.indexOfId(3), 4);
        QCOMPARE(list.indexOfId(9), -1);
        QCOMPARE(list.indexOfId(QVariant()), -1);
        // Plain rows handed over make a sorted list of their own.
        QObject owner;
        // Survey 9 is published and comes before 8 although it was handed in second, so rows given
        // this way are sorted as well.
        SurveyList* own = SurveyList::fromHandOver(
            QVariantList{survey(8, "x", false), survey(9, "y", true)}, &owner);
        QCOMPARE(idOf(own->getItemAt(0)), 9);
        // A SurveyList that is handed over comes back as the same object, which is how the screens
        // share the hub's list.
        QCOMPARE(SurveyList::fromHandOver(QVariant::fromValue(&list), &owner), &list);
    }

    // Survey 2901 has 25 takers, which load as pages of 10, 10 and 5 as the list is scrolled to
    // its end.
    void theTakersPageOnScrolling() {
        auto* screen = openFor<SurveyTakerView>(2901);
        QCOMPARE(screen->title(), "Survey Taker");
        // The request has to be answered before its rows are counted; openFor() returns as soon as
        // the screen is active.
        QVERIFY(waitLoaded(screen->paging()));
        GatewayCall first = t->calls("GetResponseTakerBySurvey").first();
        // On the wire: hospital, survey, false, false, the page.
        QCOMPARE(first.arguments.value(0).toInt(), 54);
        QCOMPARE(first.arguments.value(1).toInt(), 2901);
        QCOMPARE(first.arguments.value(2), QVariant(false));
        QCOMPARE(first.arguments.value(3), QVariant(false));
        // The page is the argument at index 4, after the hospital, the survey and the two flags.
        QCOMPARE(pageOf(first, 4), (PaginationVo{1, 10}));
        QCOMPARE(screen->list()->dataProvider()->length(), 10);
        QCOMPARE(secondLine(screen->list(), 0),
                 "Anna Berg / Email: anna.berg@example.com | Status: Completed");
        // Row 1 has no e-mail part at all: an anonymous taker's line is cut down to the status.
        QCOMPARE(secondLine(screen->list(), 1), "Anonymous / Status: Completed");
        t->app->screenshot("Survey_takers");

        scrollToEnd(screen->list());
        QVERIFY(t->waitForCalls("GetResponseTakerBySurvey", 2));
        // One page at a time: the end again while page 2 is out asks nothing more.
        scrollToEnd(screen->list());
        QVERIFY(waitLoaded(screen->paging()));
        // Two scrolls to the end made one further request, so the second was ignored while page 2
        // was loading.
        QCOMPARE(t->calls("GetResponseTakerBySurvey").size(), 2);
        QCOMPARE(pageOf(t->calls("GetResponseTakerBySurvey").last(), 4), (PaginationVo{2, 10}));
        QCOMPARE(screen->list()->dataProvider()->length(), 20);
        // The first row of the page just loaded is in view.
        QCoreApplication::processEvents();
        // Index 10 is the eleventh row, the first one page 2 added. Without a renderer for it the
        // check on its visibility would have nothing to ask.
        QVERIFY(screen->list()->rendererAt(10));
        QVERIFY(screen->list()->rendererAt(10)->isVisible());
        scrollToEnd(screen->list());
        QVERIFY(t->waitForCalls("GetResponseTakerBySurvey", 3));
        QVERIFY(waitLoaded(screen->paging()));
        // 10 + 10 + 5 rows. The third page is shorter than the page size, so nothing is left to
        // load.
        QCOMPARE(screen->list()->dataProvider()->length(), 25);
        scrollToEnd(screen->list());
        // Gives a fourth request time to go out, which would show in the count below.
        QTest::qWait(200);
        QCOMPARE(t->calls("GetResponseTakerBySurvey").size(), 3);

        // Another survey starts anew from its first page; one without takers shows the panel.
        pick(screen->cmbSurvey(), int(kSorted.indexOf(2902)));
        QVERIFY(t->waitForCalls("GetResponseTakerBySurvey", 4));
        // The page number starts again at 1; carrying on from page 3 would skip the new survey's
        // first takers.
        QCOMPARE(pageOf(t->calls("GetResponseTakerBySurvey").last(), 4), (PaginationVo{1, 10}));
        QTRY_COMPARE(shownTexts(screen->list(), "TakerName"),
                     QStringList({"Lisa Moreau", "Omar Reyes"}));
        pick(screen->cmbSurvey(), int(kSorted.indexOf(2905)));
        // The state is polled because the empty reply arrives after the pick; the list is hidden
        // once it has.
        QTRY_COMPARE(screen->currentState(), "no_data");
        QVERIFY(!screen->list()->isVisible());
        t->app->screenshot("Survey_takers_none");
    }

    // A name counts as anonymous when all of it is that word, in whatever case. "Anon Ymous" has a
    // space in it and is treated as an ordinary name. A named taker without an address keeps the
    // "Email:" label with nothing after it.
    void anAnonymousTakerShowsTheStatusAlone_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::newRow("lower") << "anonymous"
                               << "Status: Opened";
        QTest::newRow("first capital") << "Anonymous"
                                       << "Status: Opened";
        QTest::newRow("capitals") << "ANONYMOUS"
                                  << "Status: Opened";
        QTest::newRow("mixed") << "AnonYmous"
                               << "Status: Opened";
        QTest::newRow("a name") << "Anon Ymous"
                                << "Email: a@example.com | Status: Opened";
        QTest::newRow("no address") << "Tom"
                                    << "Email:  | Status: Opened";
    }
    void anAnonymousTakerShowsTheStatusAlone() {
        QFETCH(QString, name);
        QFETCH(QString, line);
        // Tom alone lacks an address. The anonymous rows do carry one, so their expected line
        // shows that it is held back and not just missing.
        const QString email = name == "Tom" ? QString() : QStringLiteral("a@example.com");
        QCOMPARE(SurveyTakerView::takerLine(RecordTestApp::record(
                     {{"TakerName", name}, {"TakerEmail", email}, {"TakenStatus", "Opened"}})),
                 line);
    }

    // Each row gives the hub's entry, the operation that is delayed, the field to read from the
    // list and the texts survey 2902 has to show.
    void aLateReplyOfTheSurveyLeftIsDropped_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("takers") << 1 << "GetResponseTakerBySurvey"
                                << "TakerName" << QStringList({"Lisa Moreau", "Omar Reyes"});
        QTest::newRow("statistics") << 0 << "GetResponseStatusBySurvey"
                                    << "Label" << QStringList({"Completed", "Opened"});
    }
    // The first survey's reply is held back for 800 ms while a second survey is picked and
    // answered. When the old reply comes in last, it must not replace the rows of the newer pick.
    void aLateReplyOfTheSurveyLeftIsDropped() {
        QFETCH(int, entry);
        QFETCH(QString, operation);
        QFETCH(QString, field);
        QFETCH(QStringList, shown);
        SurveyView* hub = openHub();
        // Set after the hub has loaded, so the delay falls on the request of the screen about to
        // open and not on the survey list.
        delayCalls(*t, 800, 1);
        FrameTestApp::tapRow(hub->list(), entry);
        SurveyPickedList* screen = nullptr;
        // Both screens derive from SurveyPickedList, so the case needs no branch for the entry.
        QTRY_VERIFY((screen = qobject_cast<SurveyPickedList*>(t->app->navigator()->activeView())));
        QVERIFY(t->waitForCalls(operation));
        // Picked while the first survey's reply is still out.
        pick(screen->cmbSurvey(), int(kSorted.indexOf(2902)));
        QVERIFY(t->waitForCalls(operation, 2));
        QTRY_COMPARE(shownTexts(screen->list(), field), shown);
        // 1200 ms is longer than the 800 ms delay, so the old reply is in before the texts are
        // compared again.
        QTest::qWait(1200);
        QCOMPARE(shownTexts(screen->list(), field), shown);
        QCOMPARE(screen->currentState(), "default");
    }

    // Unlike the takers, the statistics come whole in one reply, and each pick replaces the rows.
    void theStatisticsReplaceOnEachPick() {
        auto* screen = openFor<SurveyStatisticView>(2901);
        QCOMPARE(screen->title(), "Survey Statistics");
        QVERIFY(waitLoaded(screen->paging()));
        QCOMPARE(t->calls("GetResponseStatusBySurvey").first().arguments, QVariantList({54, 2901}));
        QCOMPARE(screen->list()->dataProvider()->length(), 4);
        // The totals count the survey's takers.
        QCOMPARE(secondLine(screen->list(), 0), "Completed / Total: 18");
        // A status that no taker has is still listed, with a total of 0.
        QCOMPARE(secondLine(screen->list(), 3), "Bounced / Total: 0");
        t->app->screenshot("Survey_statistics");
        scrollToEnd(screen->list());
        QTest::qWait(100);
        // Scrolling to the end asks for nothing more, as there are no further pages.
        QCOMPARE(t->calls("GetResponseStatusBySurvey").size(), 1);

        pick(screen->cmbSurvey(), int(kSorted.indexOf(2902)));
        QVERIFY(t->waitForCalls("GetResponseStatusBySurvey", 2));
        QTRY_COMPARE(shownTexts(screen->list(), "Label"), QStringList({"Completed", "Opened"}));
        pick(screen->cmbSurvey(), int(kSorted.indexOf(2905)));
        QTRY_COMPARE(screen->currentState(), "no_data");
        // The same survey again asks again.
        pick(screen->cmbSurvey(), int(kSorted.indexOf(2905)));
        // The fourth request counts up as 2901, 2902, 2905 and 2905 again: picking the survey
        // already shown works as a reload.
        QVERIFY(t->waitForCalls("GetResponseStatusBySurvey", 4));
    }

    // Opening the screen starts a chain: the question list, then the answers of the first
    // question, then its alternate answers. Each step to another question runs the last two again.
    void theQuestionsStepWithinTheSurvey() {
        auto* screen = openFor<SurveyResultView>(2901);
        QCOMPARE(screen->title(), "Survey Results");
        QVERIFY(screen->keptAlive());
        // The alternate answers are the last request of the chain, so once they are asked for, the
        // question and its answers are in place.
        QVERIFY(t->waitForCalls("GetAlternateResponseByQuestion"));
        QTRY_COMPARE(screen->surveyAlternate().size(), 1);
        QCOMPARE(t->calls("GetQuestionListBySurvey").first().arguments, QVariantList{2901});
        // With one question to a page, the page number is also the number of the question shown.
        QCOMPARE(screen->questions()->pageSize(), 1.0);
        QCOMPARE(screen->lblCounter()->text(), "Question 1 of 3");
        QCOMPARE(screen->lblQuestion()->text(), "How was your visit?");
        QVERIFY(!screen->btnPrevious()->isEnabled());
        QVERIFY(screen->btnNext()->isEnabled());
        const GatewayCall answers = t->calls("GetResponseByQuestion").first();
        QCOMPARE(answers.arguments.value(0).toInt(), 54);
        QCOMPARE(answers.arguments.value(1).toInt(), 3001);
        // The answers are asked from page 1 but the alternate answers from page 0, both with a
        // size of 100. The two requests do not count pages alike.
        QCOMPARE(pageOf(answers, 2), (PaginationVo{1, 100}));
        const GatewayCall alternate = t->calls("GetAlternateResponseByQuestion").first();
        QCOMPARE(alternate.arguments.value(1).toInt(), 3001);
        QCOMPARE(pageOf(alternate, 2), (PaginationVo{0, 100}));
        // The shares are taken of the 18 answers and rounded one by one: 12 of 18 is 66.7, 5 is
        // 27.8 and 1 is 5.6. The labels therefore add up to 101%.
        QCOMPARE(slices(screen),
                 QStringList({"Excellent\n12 (67%)", "Good\n5 (28%)", "Poor\n1 (6%)"}));
        QCOMPARE(legendNames(screen->chartPanel()), QStringList({"Excellent", "Good", "Poor"}));
        t->app->screenshot("Survey_results_question");

        QTest::mouseClick(screen->btnNext(), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetAlternateResponseByQuestion", 2));
        // 16 and 2 of 18 answers are 88.9% and 11.1%.
        QTRY_COMPARE(slices(screen), QStringList({"Yes\n16 (89%)", "No\n2 (11%)"}));
        QVERIFY(screen->btnPrevious()->isEnabled());
        QTest::mouseClick(screen->btnNext(), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetAlternateResponseByQuestion", 3));
        QCOMPARE(screen->lblCounter()->text(), "Question 3 of 3");
        QVERIFY(!screen->btnNext()->isEnabled());
        // Answers that add up to nothing show the notice, not "NaN%".
        QTRY_VERIFY(screen->chartPanel()->showsNoData());
        QTRY_COMPARE(screen->surveyAlternate().size(), 3);
        // Next is disabled on the last question, so the click changes neither the page nor the
        // number of requests.
        QTest::mouseClick(screen->btnNext(), Qt::LeftButton);
        QCOMPARE(screen->questions()->currentPage(), 3.0);
        QCOMPARE(t->calls("GetResponseByQuestion").size(), 3);

        QTest::mouseClick(screen->btnAlternate(), Qt::LeftButton);
        SurveyAlternateResultView* alternates = nullptr;
        QTRY_VERIFY((alternates = qobject_cast<SurveyAlternateResultView*>(
                         t->app->navigator()->activeView())));
        QCOMPARE(alternates->title(), "View Alternate Answer");
        // The three rows are the alternate answers loaded for question 3, the one on screen at the
        // tap.
        QCOMPARE(secondLine(alternates->list(), 0), "Shorter waiting time / Total: 2");
        QCOMPARE(alternates->list()->dataProvider()->length(), 3);
        t->app->screenshot("Survey_alternate_answers");
        t->app->navigator()->popView();
        QTRY_COMPARE(t->app->navigator()->activeView(), screen);
        // Kept as it was, without a new request.
        QCOMPARE(screen->lblCounter()->text(), "Question 3 of 3");
        QCOMPARE(t->calls("GetResponseByQuestion").size(), 3);
        QTest::mouseClick(screen->btnPrevious(), Qt::LeftButton);
        // The title is there right after the click because the questions are already loaded; only
        // the answers have to be asked for.
        QCOMPARE(screen->lblQuestion()->text(), "Would you recommend us?");
    }

    // Covers the smallest surveys: with one question neither step is possible, and with none the
    // alternate answers are gone too.
    void oneQuestionOrNoneBoundsTheSteps() {
        auto* screen = openFor<SurveyResultView>(2901);
        // The first survey's chart has to be drawn before the pick; otherwise there would be
        // nothing on screen for the pick to replace.
        QTRY_COMPARE(slices(screen).size(), 3);
        pick(screen->cmbSurvey(), int(kSorted.indexOf(2902)));
        QTRY_COMPARE(screen->lblQuestion()->text(), "Was the boarding stay comfortable?");
        QVERIFY(!screen->btnPrevious()->isEnabled());
        QVERIFY(!screen->btnNext()->isEnabled());
        QTRY_COMPARE(slices(screen), QStringList({"Yes\n1 (50%)", "No\n1 (50%)"}));
        // Gives the case an alternate answer to lose, so the check for an empty list further down
        // means something.
        QTRY_COMPARE(screen->surveyAlternate().size(), 1);

        // No questions: what the survey before showed is cleared, and nothing more is asked.
        const int answersBefore = int(t->calls("GetResponseByQuestion").size());
        pick(screen->cmbSurvey(), int(kSorted.indexOf(2905)));
        QTRY_COMPARE(screen->lblQuestion()->text(), "This survey has no questions.");
        // A survey without questions is not "no_data": the screen keeps its normal state, with the
        // picker and a sentence in place of the question.
        QCOMPARE(screen->currentState(), "default");
        QVERIFY(slices(screen).isEmpty());
        QVERIFY(screen->surveyAlternate().isEmpty());
        QVERIFY(!screen->btnPrevious()->isEnabled() && !screen->btnNext()->isEnabled());
        QTest::qWait(100);
        QCOMPARE(t->calls("GetResponseByQuestion").size(), answersBefore);
        t->app->screenshot("Survey_results_noquestions");
    }

    // Pushed without a hand-over, the screen asks for the surveys, sorts them and picks the first
    // itself.
    void fromTheReportMenuItLoadsTheSurveysItself() {
        auto* screen = t->app->push<SurveyResultView>();
        QCOMPARE(screen->currentState(), "loading");
        QVERIFY(t->waitForCalls("GetSurveyList"));
        QCOMPARE(t->calls("GetSurveyList").first().arguments, QVariantList{54});
        QVERIFY(t->waitForCalls("GetQuestionListBySurvey"));
        // 2901 is the first row of the sorted list, the same survey the hub would start with.
        QCOMPARE(t->calls("GetQuestionListBySurvey").first().arguments, QVariantList{2901});
        QTRY_COMPARE(screen->currentState(), "default");
        QCOMPARE(screen->cmbSurvey()->text(), "Visit satisfaction");
        QVariantList ids;
        for (const QVariant& row : screen->surveyList()->toList())
            ids << idOf(row);
        QCOMPARE(ids, kSorted);

        // A hospital without surveys: the no-data display and nothing more.
        t->script("SurveyClientServices", "GetSurveyList",
                  [](const GatewayCall&) { return RecordTestApp::envelope(QVariantList()); });
        t->app->navigator()->popView();
        // Lets the events of the pop run before the next screen is pushed.
        QCoreApplication::processEvents();
        auto* empty = t->app->push<SurveyResultView>();
        QTRY_COMPARE(empty->currentState(), "no_data");
        QCOMPARE(empty->cmbSurvey()->selectedIndex(), -1);
        QTest::qWait(100);
        // The one request is the first screen's; with no survey to pick, the second one asked for
        // no questions.
        QCOMPARE(t->calls("GetQuestionListBySurvey").size(), 1);
        t->app->screenshot("Survey_results_nosurveys");
    }

    // Replies can overtake each other in two places, the answers of a question and the question
    // list of a survey. In both, what belongs to the latest pick has to stay.
    void aLateAnswerOfTheQuestionLeftIsDropped() {
        auto* screen = openFor<SurveyResultView>(2901);
        QVERIFY(t->waitForCalls("GetAlternateResponseByQuestion"));
        QTRY_COMPARE(screen->surveyAlternate().size(), 1);
        // Question 2's answers come late; another survey is picked by then.
        hitNext("GetResponseByQuestion", 800);
        // The click sends the request that was just slowed down, and the pick below comes while it
        // is still out.
        QTest::mouseClick(screen->btnNext(), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetResponseByQuestion", 2));
        pick(screen->cmbSurvey(), int(kSorted.indexOf(2902)));
        QVERIFY(t->waitForCalls("GetResponseByQuestion", 3));
        QTRY_COMPARE(slices(screen), QStringList({"Yes\n1 (50%)", "No\n1 (50%)"}));
        QTest::qWait(1200);
        QCOMPARE(slices(screen), QStringList({"Yes\n1 (50%)", "No\n1 (50%)"}));
        // The alternate answers asked after that belong to the picked survey's question alone.
        const QList<GatewayCall> alternates = t->calls("GetAlternateResponseByQuestion");
        // Three questions were asked for their answers but only two for alternate answers, 3001
        // and then 3011. The dropped reply of question 2 did not carry its chain on.
        QCOMPARE(alternates.size(), 2);
        QCOMPARE(alternates.last().arguments.value(1).toInt(), 3011);
        QCOMPARE(screen->lblQuestion()->text(), "Was the boarding stay comfortable?");

        // A late question list of the survey left is dropped as well.
        delayCalls(*t, 800, 1);
        pick(screen->cmbSurvey(), int(kSorted.indexOf(2903)));
        QVERIFY(t->waitForCalls("GetQuestionListBySurvey", 2));
        pick(screen->cmbSurvey(), int(kSorted.indexOf(2902)));
        QVERIFY(t->waitForCalls("GetQuestionListBySurvey", 3));
        QTest::qWait(1200);
        QCOMPARE(screen->lblQuestion()->text(), "Was the boarding stay comfortable?");
        QCOMPARE(screen->lblCounter()->text(), "Question 1 of 1");
    }

    // Opens the alternate answers before they have arrived. The screen shows what was held at the
    // tap, here nothing, and does not fill up later.
    void theAlternateAnswersAreTheListHeldAtTheTap() {
        SurveyView* hub = openHub();
        // Every answer of the question screen comes late.
        delayCalls(*t, 600, 3);
        // The three delayed calls are the chain of the screen: questions, answers, alternate
        // answers. The delay is set after the hub has loaded so that the survey list does not use
        // one up.
        auto* screen = openFromHub<SurveyResultView>(hub, 2);
        // The button waits for the question's answers; the alternate answers are out still.
        QTRY_VERIFY(screen->btnAlternate()->isEnabled());
        QVERIFY(screen->surveyAlternate().isEmpty());
        QTest::mouseClick(screen->btnAlternate(), Qt::LeftButton);
        SurveyAlternateResultView* alternates = nullptr;
        QTRY_VERIFY((alternates = qobject_cast<SurveyAlternateResultView*>(
                         t->app->navigator()->activeView())));
        QCOMPARE(alternates->list()->dataProvider()->length(), 0);
        // Opening the screen with an empty list is not an error, so no message appears.
        QVERIFY(!Alert::alert);
        // What arrives meanwhile does not reach the screen already open.
        QVERIFY(t->waitForCalls("GetAlternateResponseByQuestion"));
        QTRY_COMPARE(screen->surveyAlternate().size(), 1);
        // The question screen now holds one alternate answer while the open screen still has no
        // rows, so the two do not share a list that changes.
        QCOMPARE(alternates->list()->dataProvider()->length(), 0);
    }

    // A question nobody answered in their own words says so.
    void noAlternateAnswersSayingSo() {
        // The empty list is the screen's data, as if the button had been pressed on a question
        // without alternate answers.
        auto* alternates = qobject_cast<SurveyAlternateResultView*>(
            t->app->navigator()->pushView<SurveyAlternateResultView>(QVariantList{}));
        QVERIFY(alternates);
        QCoreApplication::processEvents();
        auto* notice = alternates->findChild<QLabel*>("noAnswers");
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QString("No one wrote an answer of their own."));
    }

    void aFailedQuestionListOffersTryAgain() {
        SurveyView* hub = openHub();
        // Set after the hub has its surveys, so the failure first shows on the question screen.
        t->scriptFault("SurveyClientServices", "GetQuestionListBySurvey", "questions unavailable");
        auto* screen = openFromHub<SurveyResultView>(hub, 2);
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("questions unavailable"));
        // The message has to be answered before the case can go on to the button beneath it.
        FrameTestApp::answerAlert();
        QVERIFY(screen->currentState() != "loading");
        auto* retry = screen->findChild<QPushButton*>("btnRetry");
        QVERIFY(retry && retry->isVisible());
        // Replaces the failing script, so the next request succeeds. The title "Again" occurs
        // nowhere else, which ties the text shown to this reply.
        t->script("SurveyClientServices", "GetQuestionListBySurvey", [](const GatewayCall&) {
            return RecordTestApp::envelope(
                QVariantList{RecordTestApp::record({{"Id", 3001}, {"Title", "Again"}})});
        });
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_COMPARE(screen->lblQuestion()->text(), "Again");
        QVERIFY(!retry->isVisible());
        // The retry asks for the survey that was chosen when the list failed.
        QCOMPARE(t->calls("GetQuestionListBySurvey").last().arguments, QVariantList{2901});
    }

    // The old question, chart and alternate answers have to go at the pick itself and not when the
    // reply comes, since a failed reply would otherwise leave them under the new survey's name.
    void aPickClearsTheSurveyLeftAtOnce() {
        auto* screen = openFor<SurveyResultView>(2901);
        QTRY_COMPARE(screen->surveyAlternate().size(), 1);
        // The starting point, question 1 of 3 with its answers loaded, shows that there are
        // enabled buttons for the pick to switch off.
        QCOMPARE(buttonsEnabled(screen), QList<bool>({false, true, true}));
        // The picked survey's questions fail: nothing of the survey left stays under the pick.
        hitNext("GetQuestionListBySurvey");
        pick(screen->cmbSurvey(), int(kSorted.indexOf(2902)));
        QCOMPARE(screen->cmbSurvey()->text(), "Boarding feedback");
        // The same checks run twice: right after the pick, with the reply still out, and again
        // once the failure has been reported and its message answered.
        for (int phase = 0; phase < 2; ++phase) {
            QCOMPARE(screen->lblQuestion()->text(), QString());
            QCOMPARE(screen->lblCounter()->text(), QString());
            QVERIFY(slices(screen).isEmpty());
            QVERIFY(screen->surveyAlternate().isEmpty());
            QCOMPARE(buttonsEnabled(screen), QList<bool>({false, false, false}));
            if (phase == 0) {
                QTRY_VERIFY(Alert::alert);
                FrameTestApp::answerAlert();
            }
        }
        // Both buttons are disabled, so neither click may open a screen or ask for answers. The
        // single request counted below is that of the first survey.
        QTest::mouseClick(screen->btnAlternate(), Qt::LeftButton);
        QTest::mouseClick(screen->btnNext(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(t->app->navigator()->activeView(), screen);
        QCOMPARE(t->calls("GetResponseByQuestion").size(), 1);

        auto* retry = screen->findChild<QPushButton*>("btnRetry");
        QVERIFY(retry && retry->isVisible());
        // The fault covered one call, so this request goes through, and it is made for the picked
        // survey 2902.
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_COMPARE(screen->lblQuestion()->text(), "Was the boarding stay comfortable?");
        QTRY_COMPARE(slices(screen), QStringList({"Yes\n1 (50%)", "No\n1 (50%)"}));
        // 2902 has a single question, so both steps stay off while the alternate answers can be
        // opened.
        QCOMPARE(buttonsEnabled(screen), QList<bool>({false, false, true}));
    }

    // While a question's answers are out, the buttons are off, so quick clicks cannot run ahead of
    // the replies.
    void aStepWaitsForTheNewQuestionsAnswers() {
        auto* screen = openFor<SurveyResultView>(2901);
        QTRY_COMPARE(screen->surveyAlternate().size(), 1);
        hitNext("GetResponseByQuestion", 600);
        QTest::mouseClick(screen->btnNext(), Qt::LeftButton);
        // The new question at once; the chart and alternate answers of the one left are gone.
        QCOMPARE(screen->lblCounter()->text(), "Question 2 of 3");
        QCOMPARE(screen->lblQuestion()->text(), "Would you recommend us?");
        QVERIFY(slices(screen).isEmpty());
        QVERIFY(screen->surveyAlternate().isEmpty());
        QCOMPARE(buttonsEnabled(screen), QList<bool>({false, false, false}));
        // Clicks all three while they are disabled. A click that got through would open the
        // alternate answers or move the page away from 2.
        for (QPushButton* button :
             {screen->btnAlternate(), screen->btnPrevious(), screen->btnNext()})
            QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(t->app->navigator()->activeView(), screen);
        QCOMPARE(screen->questions()->currentPage(), 2.0);
        QTRY_COMPARE(slices(screen), QStringList({"Yes\n16 (89%)", "No\n2 (11%)"}));
        QCOMPARE(buttonsEnabled(screen), QList<bool>({true, true, true}));
        // One request each for questions 1 and 2; the three clicks added none.
        QCOMPARE(t->calls("GetResponseByQuestion").size(), 2);

        // Failed answers: the steps lead on, but there are no alternate answers to open.
        QVERIFY(t->waitForCalls("GetAlternateResponseByQuestion", 2));
        // Set once question 2 has sent both its requests, so the fault falls on the answers of
        // question 3.
        hitNext("GetResponseByQuestion");
        QTest::mouseClick(screen->btnNext(), Qt::LeftButton);
        QTRY_VERIFY(Alert::alert);
        FrameTestApp::answerAlert();
        QCOMPARE(screen->lblCounter()->text(), "Question 3 of 3");
        QVERIFY(slices(screen).isEmpty());
        QVERIFY(screen->surveyAlternate().isEmpty());
        // Previous comes back although the answers failed, so the user is not stuck. Next is off
        // because this is the last question.
        QCOMPARE(buttonsEnabled(screen), QList<bool>({true, false, false}));
        QTest::mouseClick(screen->btnPrevious(), Qt::LeftButton);
        // Going back asks for question 2's answers again, and as the fault covered one call, the
        // chart returns.
        QTRY_COMPARE(slices(screen), QStringList({"Yes\n16 (89%)", "No\n2 (11%)"}));
    }
};

// Makes the main() that runs the cases. The .moc file has to be included below because a class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestSurveyResults)
#include "tst_SurveyResults.moc"
