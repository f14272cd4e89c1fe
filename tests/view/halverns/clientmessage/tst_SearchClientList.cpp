/*
 * Opens the client search popup over a blank view in a test application and checks what it asks
 * the gateway for, what it shows and what it hands back on closing. The tests wait until the popup
 * has left its loading state, then act on child widgets found by object name. Requests are read
 * back from the calls the application recorded, so the page asked for is checked apart from the
 * page the popup says it is on. The open popup is held in a static pointer, so one left over from
 * a failed test must be closed before the application stops.
 */
#include "../MailTestApp.h"
#include "toolkit/PopUpCloseEvent.h"
#include "view/halverns/clientmessage/search/SearchClientList.h"
#include "vo/halverns/PaginationVo.h"

#include <QLabel>
#include <QPushButton>

using namespace mailtest;

namespace {
// What the close callback saw. commit starts as true, the opposite of what the closing tests
// expect, so a callback that never ran cannot pass for a close without commit.
struct Closed {
    int count = 0;
    QVariant data;
    bool commit = true;
};
} // namespace

class TestSearchClientList : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    Closed closed;

    SearchClientList* open(const QString& text) {
        app->navigator()->pushView<toolkit::View>();
        QCoreApplication::processEvents();
        closed = Closed();
        SearchClientList* popup =
            SearchClientList::show(text, "Search Client", [this](toolkit::PopUpCloseEvent& event) {
                ++closed.count;
                closed.data = event.data;
                closed.commit = event.commit;
            });
        return popup;
    }
    // Anything but loading counts as settled, so default and no_data both end the wait. A popup
    // that has not yet begun to load counts too, so the paging test waits for the recorded call
    // first.
    bool settled(SearchClientList* popup) {
        return QTest::qWaitFor([popup] { return popup->currentState() != "loading"; }, 5000);
    }
    static toolkit::ListView* listOf(SearchClientList* popup) {
        return popup->findChild<toolkit::ListView*>("list");
    }
    static QPushButton* button(SearchClientList* popup, const char* name) {
        return popup->findChild<QPushButton*>(name);
    }
    // Reads the third argument of the newest search request. last() needs a recorded call, so wait
    // for the request before using this.
    PaginationVo lastPage() {
        return app->calls("GetClientContactByParams")
            .last()
            .arguments.value(2)
            .value<PaginationVo>();
    }

private slots:
    void init() {
        app = start();
        QVERIFY(app->fixture->isRunning());
    }
    void cleanup() {
        if (SearchClientList::popup)
            SearchClientList::popup->close();
        stop(app);
    }

    void searchesTheTextAtOnce_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QVariantList>("ids");
        QTest::newRow("empty text") << ""
                                    << "default" << QVariantList{101, 102, 103};
        QTest::newRow("one match") << "Berg"
                                   << "default" << QVariantList{101};
        QTest::newRow("no match") << "Nobody"
                                  << "no_data" << QVariantList{};
    }
    void searchesTheTextAtOnce() {
        QFETCH(QString, text);
        QFETCH(QString, state);
        QFETCH(QVariantList, ids);
        SearchClientList* popup = open(text);
        QVERIFY(app->waitForCalls("GetClientContactByParams"));
        QVERIFY(settled(popup));
        const GatewayCall call = app->calls("GetClientContactByParams").first();
        QCOMPARE(call.arguments.value(0), QVariant(54));
        QCOMPARE(call.arguments.value(1).toString(), text);
        QCOMPARE(lastPage().PageIndex, 1);
        QCOMPARE(lastPage().PageSize, 10);
        QCOMPARE(popup->currentState(), state);
        QCOMPARE(popup->findChild<QLabel*>("heading")->text(), QString("Search Client"));
        auto* rows = qobject_cast<toolkit::ArrayCollection*>(listOf(popup)->dataProvider());
        QCOMPARE(fieldOfRows(rows, "Id"), ids);
        QCOMPARE(popup->findChild<QLabel*>("noData")->isVisible(), ids.isEmpty());
        QVERIFY(!button(popup, "btnPrevious")->isEnabled());
        app->screenshot(QStringLiteral("search_client_") + QTest::currentDataTag());
    }

    void nextAndPreviousPageThroughTheAnswers() {
        SearchClientList* popup = open("");
        QVERIFY(app->waitForCalls("GetClientContactByParams"));
        QVERIFY(settled(popup));
        QCOMPARE(popup->pageCount(), 2);
        QVERIFY(button(popup, "btnNext")->isEnabled());
        QTest::mouseClick(button(popup, "btnNext"), Qt::LeftButton);
        QVERIFY(app->waitForCalls("GetClientContactByParams", 2));
        QVERIFY(settled(popup));
        QCOMPARE(lastPage().PageIndex, 2);
        // This collection is read again after going back to page 1, which works only while the
        // popup refills the same collection instead of setting a new one.
        auto* rows = qobject_cast<toolkit::ArrayCollection*>(listOf(popup)->dataProvider());
        QCOMPARE(fieldOfRows(rows, "Id"), (QVariantList{104, 105}));
        QVERIFY(!button(popup, "btnNext")->isEnabled());
        QVERIFY(button(popup, "btnPrevious")->isEnabled());
        app->screenshot("search_client_page_2");
        QTest::mouseClick(button(popup, "btnPrevious"), Qt::LeftButton);
        QVERIFY(app->waitForCalls("GetClientContactByParams", 3));
        QVERIFY(settled(popup));
        QCOMPARE(lastPage().PageIndex, 1);
        QCOMPARE(fieldOfRows(rows, "Id"), (QVariantList{101, 102, 103}));
    }

    void onlyTheSelectButtonChoosesARow() {
        SearchClientList* popup = open("");
        QVERIFY(app->waitForCalls("GetClientContactByParams"));
        QVERIFY(settled(popup));
        toolkit::ListView* list = listOf(popup);
        // A tap on the row itself must leave the popup open; the button inside the same row is
        // what closes it.
        tapRow(list, 1);
        QCOMPARE(closed.count, 0);
        toolkit::ItemRenderer* row = list->rendererAt(1);
        QVERIFY(row);
        QTest::mouseClick(row->findChild<QPushButton*>("btnSelect"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(closed.count, 1);
        QCOMPARE(Record::from(closed.data).value("Id"), QVariant(102));
        // A choice closes with commit false just as a cancel does, so a caller tells the two apart
        // by whether data is valid.
        QVERIFY(!closed.commit);
    }

    void cancelClosesWithoutData() {
        SearchClientList* popup = open("Berg");
        QVERIFY(settled(popup));
        QTest::mouseClick(button(popup, "btnCancel"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(closed.count, 1);
        QVERIFY(!closed.data.isValid());
        QVERIFY(!closed.commit);
    }

    // A failed page leaves the busy group, says so and offers the same page again; the page
    // shown stays the current one.
    void aFailedPageCanBeAskedAgain_data() {
        QTest::addColumn<bool>("refusal");
        QTest::newRow("fault") << false;
        QTest::newRow("refusal") << true;
    }
    void aFailedPageCanBeAskedAgain() {
        QFETCH(bool, refusal);
        SearchClientList* popup = open("");
        QVERIFY(settled(popup));
        // Set up only after page 1 has settled, so that the request for page 2 is the one that
        // fails.
        app->fixture->server().injectFault("*", refusal ? StandinFault::notSuccess(1)
                                                        : StandinFault::amfFault(1));
        QTest::mouseClick(button(popup, "btnNext"), Qt::LeftButton);
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(popup->currentState(), QString("default"));
        QCOMPARE(popup->currentPage(), 1);
        QVERIFY(button(popup, "btnNext")->isEnabled());
        auto* retry = popup->findChild<QPushButton*>("btnRetryPage");
        QTRY_VERIFY(retry->isVisible());
        GalleryTestApp::answerAlert();
        QTest::mouseClick(retry, Qt::LeftButton);
        // The third call is the retry: page 1, the failed page 2, then page 2 again. The popup
        // still counted itself on page 1 in between.
        QVERIFY(app->waitForCalls("GetClientContactByParams", 3));
        QVERIFY(settled(popup));
        QCOMPARE(lastPage().PageIndex, 2);
        QCOMPARE(popup->currentPage(), 2);
        QVERIFY(retry->isHidden());
    }
};

// The Q_OBJECT class is declared in a source file, so its moc output has to be included here,
// after the class, or the program does not link.
QTEST_MAIN(TestSearchClientList)
#include "tst_SearchClientList.moc"
