/*
 * Tests HttpRequest against a local server with a few simple routes, from redirects, forms and
 * cookies to the ways an exchange can fail. init() sets up the routes, a test starts a request,
 * and run() waits for its finished signal, after which the result is read from the request object.
 * Faults are injected per path into the server, or come from a HostileProxy put in front of it.
 * The failure tests check the readable message as well as the flags.
 */
#include <QElapsedTimer>
#include <QNetworkCookieJar>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include "HostileProxy.h"
#include "SignalWaiter.h"
#include "StandinFixtureTest.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/NetworkAccess.h"

// The base class owns the fixture. The standin pointer only borrows its server and is valid
// between init() and cleanup().
class TestHttpRequest : public StandinFixtureTest {
    Q_OBJECT
    StandinServer* standin = nullptr;

    // Called after get() or post(), so it relies on finished arriving later through the event
    // loop: a signal sent during the start would be missed. The count must be exactly 1, so a
    // request that reports twice fails as well.
    bool run(HttpRequest& request) {
        QSignalSpy finished(&request, &HttpRequest::finished);
        return waitForCount(finished) && finished.count() == 1;
    }

private Q_SLOTS:
    void init() {
        // This slot hides the base class's one, so it is called by name, and first, because it
        // provides the fixture used next.
        StandinFixtureTest::init();
        standin = &fixture->server();
        auto& server = *standin;
        server.route(QStringLiteral("GET"), QStringLiteral("/start"), [](const StandinRequest&) {
            return StandinReply::redirect(QStringLiteral("/landing"));
        });
        server.route(QStringLiteral("GET"), QStringLiteral("/landing"),
                     [](const StandinRequest&) { return StandinReply::text("landed"); });
        server.route(QStringLiteral("GET"), QStringLiteral("/set-cookie"),
                     [](const StandinRequest&) {
                         StandinReply reply = StandinReply::text("ok");
                         reply.headers.append(
                             {QByteArray("Set-Cookie"), QByteArray("session=abc123; Path=/")});
                         return reply;
                     });
        // Answers any method with method, cookie and body, separated by single spaces. With no
        // cookie two spaces meet, as in "POST  body", which the expected texts below rely on.
        server.route(QStringLiteral("*"), QStringLiteral("/echo"),
                     [](const StandinRequest& request) {
                         return StandinReply::text(request.method.toUtf8() + ' ' +
                                                   request.cookie("session") + ' ' + request.body);
                     });
    }
    void cleanup() {
        // Cleared before the base class takes the server down.
        standin = nullptr;
        StandinFixtureTest::cleanup();
    }

    void followsRedirectsAndReportsFinalAddress() {
        HttpRequest request;
        request.get(standin->url(QStringLiteral("/start")));
        QVERIFY(run(request));
        QVERIFY(request.succeeded());
        QCOMPARE(request.text(), QStringLiteral("landed"));
        QCOMPARE(request.finalUrl().path(), QStringLiteral("/landing"));
        // The status is that of the page finally reached, not of the redirect on the way.
        QCOMPARE(request.statusCode(), 200);
    }

    void postsFormFieldsEncoded() {
        HttpRequest request;
        // The values hold characters that have a meaning in a form: "a+b/=" must arrive as
        // a%2Bb%2F%3D, as a bare plus sign would be read as a space. Spaces become %20 here.
        request.postForm(standin->url(QStringLiteral("/echo")),
                         {{QStringLiteral("__VIEWSTATE"), QStringLiteral("a+b/=")},
                          {QStringLiteral("txtAnswer"), QStringLiteral("blue & green")}});
        QVERIFY(run(request));
        QCOMPARE(request.text(),
                 QStringLiteral("POST  __VIEWSTATE=a%2Bb%2F%3D&txtAnswer=blue%20%26%20green"));
        const auto recorded = standin->requestsTo(QStringLiteral("/echo"));
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(recorded.first().header("Content-Type"),
                 QByteArray("application/x-www-form-urlencoded"));
    }

    void sharesCookiesAcrossRequests() {
        HttpRequest first;
        first.get(standin->url(QStringLiteral("/set-cookie")));
        QVERIFY(run(first));
        // A separate request object, so the cookie can only have come through the jar that
        // requests share.
        HttpRequest second;
        second.get(standin->url(QStringLiteral("/echo")));
        QVERIFY(run(second));
        QCOMPARE(second.text(), QStringLiteral("GET abc123 "));
        // Clearing the jar must take effect for the next request without anything else being
        // reset.
        NetworkAccess::clearCookies();
        HttpRequest third;
        third.get(standin->url(QStringLiteral("/echo")));
        QVERIFY(run(third));
        QCOMPARE(third.text(), QStringLiteral("GET  "));
    }

    void failuresEndWithAReadableMessage_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("http status") << 0 << "HTTP status 503";
        QTest::newRow("dropped") << 1 << "closed the connection";
        QTest::newRow("timeout") << 2 << "did not answer in time";
    }
    void failuresEndWithAReadableMessage() {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        if (kind == 0)
            standin->injectFault(QStringLiteral("/landing"), StandinFault::httpStatus(503));
        else if (kind == 1)
            standin->injectFault(QStringLiteral("/landing"), StandinFault::drop());
        else {
            // The server waits ten times as long as the 300 ms deadline, so the deadline clearly
            // comes first.
            NetworkAccess::setRequestTimeoutMs(300);
            standin->injectFault(QStringLiteral("/landing"), StandinFault::delay(3000));
        }
        HttpRequest request;
        request.get(standin->url(QStringLiteral("/landing")));
        QVERIFY(run(request));
        QVERIFY(!request.succeeded());
        QVERIFY2(request.errorString().contains(expected), qPrintable(request.errorString()));
    }

    // The deadline is for the whole exchange, however the bytes come; the size cap holds as
    // the answer comes in, whether its length is announced or not.
    void slowAndOversizedAnswersEndEarly_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<bool>("tooLarge");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a byte at a time") << int(HostileProxy::Mode::Drip) << true << false
                                          << "The server did not answer in time.";
        QTest::newRow("no answer") << int(HostileProxy::Mode::Hold) << true << false
                                   << "The server did not answer in time.";
        QTest::newRow("announced past the cap") << int(HostileProxy::Mode::Inflate) << false << true
                                                << "The server's answer is larger than 1 MB.";
        QTest::newRow("read past the cap") << int(HostileProxy::Mode::InflateUnannounced) << false
                                           << true << "The server's answer is larger than 1 MB.";
    }
    void slowAndOversizedAnswersEndEarly() {
        QFETCH(int, mode);
        QFETCH(bool, timedOut);
        QFETCH(bool, tooLarge);
        QFETCH(QString, expected);
        HostileProxy proxy(QUrl(standin->baseAddress()));
        QVERIFY(proxy.start());
        proxy.setMode(HostileProxy::Mode(mode), QStringLiteral("/landing"));
        proxy.setDripIntervalMs(250); // "landed" would take 1.5 s
        proxy.setInflateBytes(64LL * 1024 * 1024);
        // The bytes come every 250 ms, less than these 700 ms. A timeout that started again with
        // each byte would not fire, so only a deadline for the whole exchange passes the first
        // row.
        NetworkAccess::setRequestTimeoutMs(700);
        QElapsedTimer clock;
        clock.start();
        HttpRequest request;
        // Set before get(), so the lower cap applies from the first byte. The proxy offers 64
        // times as much.
        request.setMaxAnswerBytes(1024 * 1024);
        request.get(QUrl(proxy.baseAddress() + QStringLiteral("/landing")));
        QVERIFY(run(request));
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!request.succeeded());
        QCOMPARE(request.timedOut(), timedOut);
        QCOMPARE(request.tooLarge(), tooLarge);
        QCOMPARE(request.errorString(), expected);
        // An answer past the cap must leave no partial body behind. After a timeout the bytes that
        // had arrived may remain.
        QVERIFY(request.body().isEmpty() || !tooLarge);
    }

    void postIsSentOnceWhenTheConnectionDropsAfterTheServerActed_data() {
        QTest::addColumn<int>("drops");
        // Only the first answer is lost, so a silent second attempt would succeed, and both the
        // count of 1 and the expected failure would show it. With -1 each further attempt fails
        // too, and only the count gives it away.
        QTest::newRow("first answer lost") << 1;
        QTest::newRow("every answer lost") << -1;
    }
    void postIsSentOnceWhenTheConnectionDropsAfterTheServerActed() {
        QFETCH(int, drops);
        int handled = 0;
        standin->route(QStringLiteral("POST"), QStringLiteral("/change"),
                       [&handled](const StandinRequest&) {
                           ++handled;
                           return StandinReply::text("changed");
                       });
        standin->injectFault(QStringLiteral("/change"), StandinFault::drop(drops));
        HttpRequest request;
        request.post(standin->url(QStringLiteral("/change")), QByteArray(100000, 'x'),
                     "text/plain");
        QVERIFY(run(request));
        // Leaves time for a late repeat to reach the server before the count is read.
        QTest::qWait(200);
        QCOMPARE(handled, 1);
        QVERIFY(!request.succeeded());
        // The server did act, but the client cannot know that, so the message must not claim that
        // nothing happened.
        QVERIFY2(request.errorString().contains(QStringLiteral("result is unknown")),
                 qPrintable(request.errorString()));
    }

    // An https address answered in plain http is a failed secure connection: nothing was
    // sent, so no result is unknown.
    void plainAnswerToHttpsIsATlsFailure_data() {
        QTest::addColumn<bool>("post");
        QTest::newRow("get") << false;
        QTest::newRow("post") << true;
    }
    void plainAnswerToHttpsIsATlsFailure() {
        QFETCH(bool, post);
        QUrl address = standin->url(QStringLiteral("/echo"));
        // Only the scheme changes: the port still speaks plain http, so the TLS handshake fails.
        address.setScheme(QStringLiteral("https"));
        HttpRequest request;
        if (post)
            request.post(address, "payload", "text/plain");
        else
            request.get(address);
        QVERIFY(run(request));
        QVERIFY(!request.succeeded());
        // The same text for both rows: a post that failed this early must not speak of an unknown
        // result.
        QCOMPARE(request.errorString(),
                 QStringLiteral("The secure connection could not be established."));
    }

    void largePostArrivesWhole() {
        QByteArray body;
        // Gives 288,890 bytes of running numbers, so a lost, doubled or swapped piece changes the
        // text and not just its length.
        for (int i = 0; i < 50000; ++i)
            body += QByteArray::number(i) + ',';
        HttpRequest request;
        request.post(standin->url(QStringLiteral("/echo")), body, "text/plain");
        QVERIFY(run(request));
        QVERIFY(request.succeeded());
        QCOMPARE(request.body(), "POST  " + body);
    }

    void refusedConnectionIsReported() {
        // Port 0 lets the system pick a free port. Once the probe is closed nothing listens there,
        // so a connection to it is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 closedPort = probe.serverPort();
        probe.close();
        HttpRequest request;
        request.get(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)));
        QVERIFY(run(request));
        QVERIFY(!request.succeeded());
        QCOMPARE(request.errorString(), QStringLiteral("The server refused the connection."));
    }

    void abortEndsOnceAsAborted() {
        standin->injectFault(QStringLiteral("/landing"), StandinFault::delay(2000));
        HttpRequest request;
        // Attached before the start and used directly instead of run(), because abort() has to
        // emit finished before it returns: the count is 1 without the event loop having run.
        QSignalSpy finished(&request, &HttpRequest::finished);
        request.get(standin->url(QStringLiteral("/landing")));
        QVERIFY(request.isRunning());
        request.abort();
        QCOMPARE(finished.count(), 1);
        QVERIFY(request.aborted());
        QVERIFY(!request.succeeded());
        // A second abort() on a finished request must do nothing. The short wait after it would
        // also show a signal that was merely queued.
        request.abort();
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
    }
};

// The requests need an event loop but no windows, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestHttpRequest)
#include "tst_httprequest.moc"
