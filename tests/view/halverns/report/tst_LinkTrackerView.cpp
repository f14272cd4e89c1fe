/*
 * Tests the link tracker list: how an address is shortened to scheme and host, how pages of
 * fifteen are fetched on scrolling to the end, and what a tap, a failed page or leaving the screen
 * does. Each test has its own RecordTestApp in t, made in init() and handed to endTest()
 * afterwards. Most open the screen with openTracker(), which returns once the first page is in,
 * then scroll or tap and count the GetTrackerList calls. Those about the busy strip delay the
 * answer and push the screen themselves.
 */
#include "../../TourTextChecks.h"
#include "SurveyTestSupport.h"
#include "helper/viewerbase/PagedListController.h"
#include "view/halverns/report/linktracker/LinkTrackerRendererComponent.h"
#include "view/halverns/report/linktracker/LinkTrackerView.h"

using namespace surveytest;
using namespace reporttest;

namespace {

// Just the fields these tests need; the address is the one that varies, as both the path shown and
// the tap depend on it.
QVariant link(const QString& address) {
    return RecordTestApp::record({{"UrlLink", address}, {"Title", "A link"}, {"Clicks", 1}});
}

// The list hands out a host renderer and the link's own component is a child of it. Null is
// returned when the row has no host, and callers check for it before use.
LinkTrackerRendererComponent* linkRow(LinkTrackerView* screen, int index) {
    screen->list()->ensureIndexIsVisible(index);
    QCoreApplication::processEvents();
    toolkit::ItemRenderer* host = screen->list()->rendererAt(index);
    return host ? host->findChild<LinkTrackerRendererComponent*>() : nullptr;
}

} // namespace

class TestLinkTrackerView : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    LinkTrackerView* openTracker() {
        auto* screen = t->app->push<LinkTrackerView>();
        // QVERIFY leaves its function with a bare return, which doesn't compile in one that
        // returns a pointer, hence the lambdas. A failure is recorded and the screen is still
        // returned.
        [&] { QVERIFY(t->waitForCalls("GetTrackerList")); }();
        [&] { QTRY_VERIFY(!screen->paging()->isLoading()); }();
        return screen;
    }

    // Waits up to ten seconds and then returns false, so that the caller's QVERIFY fails on the
    // line that waited.
    bool settled(LinkTrackerView* screen) {
        return QTest::qWaitFor([&] { return !screen->paging()->isLoading(); }, 10000);
    }

private slots:
    void init() { t = std::make_unique<RecordTestApp>(); }
    void cleanup() { endTest(t); }

    void thePathIsTheSchemeAndHost_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::newRow("path and query") << "http://riverside.example.com/specials?from=mail"
                                        << "http://riverside.example.com";
        QTest::newRow("port") << "https://riverside.example.com:8443/survey/visit"
                              << "https://riverside.example.com";
        QTest::newRow("user, port, fragment") << "http://user@portal.example.net:8080/login#top"
                                              << "http://portal.example.net";
        QTest::newRow("host alone") << "https://www.example.com"
                                    << "https://www.example.com";
        QTest::newRow("ftp") << "ftp://files.example.com/a.pdf"
                             << "ftp://files.example.com";
        // Without a host the address stands as sent, not "mailto://".
        QTest::newRow("mail") << "mailto:frontdesk@example.com"
                              << "mailto:frontdesk@example.com";
        QTest::newRow("no scheme") << "www.example.org/page"
                                   << "www.example.org/page";
        QTest::newRow("empty") << ""
                               << "";
    }
    void thePathIsTheSchemeAndHost() {
        QFETCH(QString, address);
        QFETCH(QString, path);
        QCOMPARE(LinkTrackerView::pathOf(address), path);
    }

    void theLinksPageInFifteenAtATime() {
        // Without the delay the page could arrive before the test has looked for the busy strip.
        delayCalls(*t, 300, 1);
        auto* screen = t->app->push<LinkTrackerView>();
        QCOMPARE(screen->title(), "Link Tracker");
        // The busy strip shows while the page is out.
        QTRY_VERIFY(LoaderMessage::strip());
        QVERIFY(t->waitForCalls("GetTrackerList"));
        QVERIFY(settled(screen));
        QTRY_VERIFY(!LoaderMessage::strip());
        const GatewayCall first = t->calls("GetTrackerList").first();
        QCOMPARE(first.arguments.size(), 4);
        QCOMPARE(first.arguments.value(0).toInt(), 54);
        for (int text : {1, 2}) {
            // The type is checked as well as the text, because a missing argument would also read
            // as an empty string through toString().
            QCOMPARE(first.arguments.value(text).typeId(), QMetaType::QString);
            QCOMPARE(first.arguments.value(text).toString(), QString());
        }
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments. The page number counts from 1.
        QCOMPARE(pageOf(first, 3), (PaginationVo{1, 15}));
        QCOMPARE(screen->list()->dataProvider()->length(), 15);
        QCOMPARE(shownTexts(screen->list(), "path").first(), "http://riverside.example.com");
        LinkTrackerRendererComponent* row = linkRow(screen, 0);
        QVERIFY(row);
        QCOMPARE(row->lines().size(), 6);
        QCOMPARE(row->lines().at(0)->text(), "Winter specials");
        QCOMPARE(row->lines().at(1)->text(), "http://riverside.example.com");
        QCOMPARE(row->urlLink(), "http://riverside.example.com/specials?from=mail");
        QCOMPARE(row->lines().at(3)->text(), "Clicks: 12 | Unique: 9");
        t->app->screenshot("LinkTracker");

        scrollToEnd(screen->list());
        QVERIFY(t->waitForCalls("GetTrackerList", 2));
        // A second scroll to the end while page 2 may still be loading. It must not ask again, so
        // the count below stays at 2.
        scrollToEnd(screen->list());
        QVERIFY(settled(screen));
        QCOMPARE(t->calls("GetTrackerList").size(), 2);
        QCOMPARE(pageOf(t->calls("GetTrackerList").last(), 3), (PaginationVo{2, 15}));
        QCOMPARE(screen->list()->dataProvider()->length(), 30);
        scrollToEnd(screen->list());
        QVERIFY(t->waitForCalls("GetTrackerList", 3));
        QVERIFY(settled(screen));
        QCOMPARE(screen->list()->dataProvider()->length(), 45);
        // Every row has its path, those of later pages too.
        for (const QString& path : shownTexts(screen->list(), "path"))
            QVERIFY(!path.isEmpty());
        scrollToEnd(screen->list());
        QTest::qWait(200);
        // Three pages of 15 make the 45 rows of the scripted list. At its end a further scroll
        // asks nothing, and the pause gives a wrong fourth request time to appear.
        QCOMPARE(t->calls("GetTrackerList").size(), 3);
    }

    // The whole address shows, wrapped after its separators, and nothing of the row is cut.
    void theWholeAddressShows() {
        LinkTrackerView* screen = openTracker();
        LinkTrackerRendererComponent* row = linkRow(screen, 0);
        QVERIFY(row);
        // A copy is taken because remove() changes the string in place. The zero-width spaces that
        // allow the line to wrap are taken out, and what is left must equal the real address.
        QString shown = row->lines().at(2)->text();
        QCOMPARE(shown.remove(QChar(0x200B)), row->urlLink());
        QCoreApplication::processEvents();
        const QStringList cut = tourtext::cutTexts(&t->app->frame);
        // The texts found cut off are joined into the failure message, so a failing run names
        // them.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void aSinglePageIsFinal_data() {
        QTest::addColumn<int>("pageCount");
        QTest::newRow("one") << 1;
        QTest::newRow("none") << 0;
    }
    void aSinglePageIsFinal() {
        QFETCH(int, pageCount);
        // The page is full with 15 rows, so a full page alone must not lead to another request. A
        // page count of 1 or even 0 has to end the paging.
        t->script("LinkTrackerServices", "GetTrackerList", [pageCount](const GatewayCall&) {
            QVariantList rows;
            for (int i = 0; i < 15; ++i)
                rows << link(QStringLiteral("https://example.com/%1").arg(i));
            return RecordTestApp::envelope(rows, true, {}, pageCount);
        });
        LinkTrackerView* screen = openTracker();
        scrollToEnd(screen->list());
        QTest::qWait(200);
        QCOMPARE(t->calls("GetTrackerList").size(), 1);
    }

    void aTapOpensTheWholeAddressOrSaysWhyNot() {
        t->script("LinkTrackerServices", "GetTrackerList", [](const GatewayCall&) {
            return RecordTestApp::envelope(
                QVariantList{link("https://www.example.com:8443/booking?clinic=54&ref=sms"),
                             link("mailto:frontdesk@example.com"), link("javascript:alert(1)"),
                             link("ftp://files.example.com/intake.pdf")});
        });
        LinkTrackerView* screen = openTracker();
        FrameTestApp::tapRow(screen->list(), 0);
        // The address is opened whole, with port and query, although the row's path shows just
        // scheme and host.
        QTRY_COMPARE(t->opened,
                     QStringList{"https://www.example.com:8443/booking?clinic=54&ref=sms"});
        FrameTestApp::tapRow(screen->list(), 1);
        QTRY_COMPARE(t->opened.size(), 2);
        QCOMPARE(t->opened.last(), "mailto:frontdesk@example.com");
        // The javascript and ftp addresses are refused with an alert, so having a host is not
        // enough: the ftp one has a path to show but can't be opened.
        for (int row : {2, 3}) {
            FrameTestApp::tapRow(screen->list(), row);
            QTRY_VERIFY(Alert::alert);
            QVERIFY(!Alert::alert->text().isEmpty());
            FrameTestApp::answerAlert();
        }
        QCOMPARE(t->opened.size(), 2);
        QCOMPARE(t->app->navigator()->activeView(), screen);
    }

    void aFailedPageIsAskedAgainAsItWas() {
        LinkTrackerView* screen = openTracker();
        // Set after page 1 has arrived, so the fault meets the request for page 2 that the scroll
        // sends.
        t->scriptFault("LinkTrackerServices", "GetTrackerList", "tracker offline");
        scrollToEnd(screen->list());
        QVERIFY(t->waitForCalls("GetTrackerList", 2));
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("tracker offline"));
        FrameTestApp::answerAlert();
        QVERIFY(settled(screen));
        QTRY_VERIFY(!LoaderMessage::strip());
        QCOMPARE(screen->list()->dataProvider()->length(), 15);
        // The failed page is remembered by number, which lets the retry button ask for page 2
        // again instead of moving on to 3. The 15 rows already loaded stay.
        QCOMPARE(screen->paging()->failedPage(), 2);
        auto* retry = screen->paging()->retryButton();
        QVERIFY(retry->isVisible());

        t->script("LinkTrackerServices", "GetTrackerList", [](const GatewayCall& call) {
            // The asked page number is returned as the page count as well, so page 2 is also the
            // last one and no further request follows.
            return RecordTestApp::envelope(QVariantList{link("https://example.com/again")}, true,
                                           {},
                                           call.arguments.value(3).value<PaginationVo>().PageIndex);
        });
        QTest::mouseClick(qobject_cast<QAbstractButton*>(retry), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetTrackerList", 3));
        QCOMPARE(pageOf(t->calls("GetTrackerList").last(), 3), (PaginationVo{2, 15}));
        QVERIFY(settled(screen));
        // The 15 rows of page 1 and the single row of the repeated page 2: appended, not replaced.
        QCOMPARE(screen->list()->dataProvider()->length(), 16);
    }

    void leavingWhileAPageLoadsTakesTheBusyStripDown_data() {
        QTest::addColumn<bool>("popped");
        QTest::newRow("popped") << true;
        QTest::newRow("covered") << false;
    }
    // The strip isn't part of the list, so the screen has to take it down when it is popped and
    // also when another view covers it.
    void leavingWhileAPageLoadsTakesTheBusyStripDown() {
        QFETCH(bool, popped);
        registerTargets({"Cover"});
        t->app->navigator()->pushView(QStringLiteral("Cover"));
        // 800 ms leaves time to leave while the page is out. The pause of 1000 ms further down is
        // longer, so the late answer arrives within the test.
        delayCalls(*t, 800, 1);
        t->app->push<LinkTrackerView>();
        QVERIFY(t->waitForCalls("GetTrackerList"));
        // The strip must be up before leaving, or its absence afterwards would prove nothing.
        QVERIFY(LoaderMessage::strip());
        if (popped)
            t->app->navigator()->popView();
        else
            t->app->navigator()->pushView(QStringLiteral("Cover"));
        QCoreApplication::processEvents();
        QVERIFY(!LoaderMessage::strip());
        // The page that comes after changes nothing.
        QTest::qWait(1000);
        // The late page must neither raise the strip again nor bring up an alert over the view
        // that is now on top.
        QVERIFY(!LoaderMessage::strip());
        QVERIFY(!Alert::alert);
    }
};

QTEST_MAIN(TestLinkTrackerView)
#include "tst_LinkTrackerView.moc"
