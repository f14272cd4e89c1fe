/*
 * Runs the AMF channel, the SOAP client, the WSDL loader and the sign-in against a proxy that
 * spoils answers in a chosen way, and checks how each call ends. The fixture's server gives the
 * real answers, the proxy forwards to it, and run() starts one client and switches the proxy's
 * mode on for one path. The result comes back as a shared Ending that callbacks fill in later, so
 * a test first waits for it and then reads the message. The proxy's hit count proves that the call
 * really met the spoiled answer. Settings, cookies, channels and the request timeout are shared by
 * the process, so init() sets them up anew for each row.
 */
#include <QElapsedTimer>
#include <QNetworkCookie>
#include <QSignalSpy>
#include <QTest>

#include "HostileProxy.h"
#include "ProcessMemory.h"
#include "StandinFixture.h"
#include "StandinPaths.h"
#include "gateway/AmfGateway.h"
#include "helper/LoginHelper.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/NetworkAccess.h"
#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/soap/SoapNamespaces.h"
#include "platform/soap/WebService.h"
#include "strandkit/task/DelegateInvoker.h"

// Every kind of call meets a server that answers badly on purpose (a forwarding server in
// front of the stand-in): each ends within its deadline, with a message that says what
// failed, and without taking memory in proportion to what the server sends.
namespace {
using Mode = HostileProxy::Mode;

// Set as the request timeout in init(), and the base of the time limit that the tests check.
constexpr int kDeadlineMs = 1500;
// What an answer may cost above the size cap while it is read.
constexpr qint64 kAllowanceBytes = 16 * 1024 * 1024;
const QString kGateway = QStringLiteral("/telumapractice/gateway.aspx");
const QString kWsdl = QStringLiteral("?WSDL");

// The outcome of one call. The message stays empty on plain success, so an empty message with
// ended set means that nothing failed.
struct Ending {
    bool ended = false;
    QString message;
};

// Waits for a token's end.
std::shared_ptr<Ending> watch(AsyncToken* token) {
    auto ending = std::make_shared<Ending>();
    // Both callbacks hold the Ending by shared pointer, so it outlives a test that returns early
    // while its call is still running.
    token->addResponder([ending](const QVariant&) { ending->ended = true; },
                        [ending](const Fault& fault) {
                            ending->ended = true;
                            ending->message = fault.message();
                        });
    return ending;
}

bool waitFor(const std::shared_ptr<Ending>& ending) {
    // The wait is far longer than the deadline on purpose: a call that ends late is then reported
    // by the test's own time check with the time it took, and only one that does not end gives
    // false here.
    return QTest::qWaitFor([ending] { return ending->ended; }, kDeadlineMs + 20000);
}
} // namespace

class TestHostileServer : public QObject {
    Q_OBJECT
    std::unique_ptr<StandinFixture> fixture;
    // Forwards to the fixture's server, so it has to go first. Declared after the fixture, it is
    // also destroyed before it, the same order that cleanup() uses.
    std::unique_ptr<HostileProxy> proxy;

    QString through(const QString& path) const { return proxy->baseAddress() + path; }

    // How a call of the client ended once the mode applies to the path; the calls before
    // (a ping, a description) pass.
    std::shared_ptr<Ending> run(const QString& client, Mode mode) {
        // If a preparing step below does not finish, this Ending is returned as it is. Nothing
        // will set it, so the caller's waitFor() runs out and the test fails there.
        auto ending = std::make_shared<Ending>();
        if (client == QLatin1String("AMF channel")) {
            auto* service = new RemoteObject(through(kGateway), QStringLiteral("practice"),
                                             QStringLiteral("Hostile.Rows"), this);
            // waitFor() is true for a fault too. This call only has to be over before the mode is
            // switched on, so that the second call is the one that meets it.
            if (!waitFor(watch(service->send(QStringLiteral("GetRows"), {}))))
                return ending;
            proxy->setMode(mode, kGateway);
            ending = watch(service->send(QStringLiteral("GetRows"), {}));
        } else if (client == QLatin1String("SOAP client")) {
            auto* service = new WebService(this);
            // The spy is attached before loading starts, so the signal cannot be missed.
            QSignalSpy loaded(service, &WebService::wsdlLoaded);
            service->loadWsdl(QUrl(through(StandinPaths::MemberLoginService + kWsdl)));
            if (!loaded.wait(10000))
                return ending;
            // The description is served under the same path as the calls. Switching the mode on
            // before wsdlLoaded would spoil the description instead, which is what the "WSDL
            // loader" branch does on purpose.
            proxy->setMode(mode, StandinPaths::MemberLoginService);
            ending = watch(service->send(QStringLiteral("RLSInitiate"),
                                         {QStringLiteral("demo"), QStringLiteral("demo1234")}));
        } else if (client == QLatin1String("WSDL loader")) {
            proxy->setMode(mode, StandinPaths::MemberLoginService);
            auto* service = new WebService(this);
            connect(service, &WebService::wsdlFailed, this, [ending](const Fault& fault) {
                ending->ended = true;
                ending->message = fault.message();
            });
            // Success is recorded as well, with an empty message. Without it a description that
            // loads would look like a call that never ends.
            connect(service, &WebService::wsdlLoaded, this, [ending] { ending->ended = true; });
            service->loadWsdl(QUrl(through(StandinPaths::MemberLoginService + kWsdl)));
        } else {
            // Every other name lands here, so a misspelt client in a table would run as a sign-in.
            proxy->setMode(mode, StandinPaths::MemberLoginService);
            auto* helper = new LoginHelper(this);
            // The address comes from the model, which init() has pointed at the proxy. It is read
            // here, after those settings were applied.
            helper->setBaseURL(ModelLocator::getInstance()->ORV_SERVICE_URL());
            // A failed connection passes its own message through. The two outcomes without one get
            // a text in parentheses, so that tests can tell them from a fault's words.
            const auto end = [ending](const QString& message) {
                ending->ended = true;
                ending->message = message;
            };
            connect(helper, &LoginHelper::connectionFailed, this, end);
            connect(helper, &LoginHelper::invalidLogin, this,
                    [end] { end(QStringLiteral("(invalid login)")); });
            connect(helper, &LoginHelper::loginSuccess, this,
                    [end] { end(QStringLiteral("(signed in)")); });
            helper->loginAlternate(QStringLiteral("demo"), QStringLiteral("demo1234"));
        }
        // Usually still open at this point: the callbacks fill it in once the event loop runs in
        // waitFor().
        return ending;
    }

private Q_SLOTS:
    void init() {
        // Cookies and channels are static state that would carry over from the row before. Without
        // a fresh channel, the first AMF call would not start from the beginning.
        NetworkAccess::clearCookies();
        AmfChannel::resetAll();
        NetworkAccess::setRequestTimeoutMs(kDeadlineMs);
        fixture = std::make_unique<StandinFixture>();
        QVERIFY(fixture->isRunning());
        // Gives the gateway a small operation that always succeeds, so a failure of GetRows comes
        // from the proxy's mode and not from the service.
        AmfGateway::of(fixture->server())
            .addOperation(QStringLiteral("Hostile.Rows"), QStringLiteral("GetRows"),
                          [](const GatewayCall&) {
                              Record result;
                              result.set(QStringLiteral("IsSuccess"), true);
                              result.set(QStringLiteral("Result"), QVariantList{1, 2, 3});
                              return QVariant::fromValue(result);
                          });
        proxy = std::make_unique<HostileProxy>(QUrl(fixture->server().baseAddress()));
        QVERIFY(proxy->start());
        // 600 MB is far above the 32 MB that the messages name, so a client that read everything
        // before refusing would stand out in both time and memory.
        proxy->setInflateBytes(600LL * 1024 * 1024);
        // The member site and its services are reached through the proxy.
        DeploymentSettings& settings = DeploymentSettings::instance();
        // Both addresses lead to the proxy, and they are taken after start(). Only
        // applyDeploymentSettings() carries them over to the model that the sign-in reads.
        settings.setText(DeploymentSettings::WebAddress, proxy->baseAddress());
        settings.setText(DeploymentSettings::SecureWebAddress, proxy->baseAddress());
        ModelLocator::getInstance()->applyDeploymentSettings();
    }

    void cleanup() {
        // What a test made goes before the servers do.
        qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
        // Runs the event loop for a moment, so that deferred deletions and closing sockets are
        // dealt with while both servers still exist.
        QTest::qWait(50);
        proxy.reset();
        fixture.reset();
        // The timeout is static too and would outlast this test.
        NetworkAccess::setRequestTimeoutMs(0);
    }

    // The proxy itself forwards faithfully: every client gets through it.
    void everyClientGetsThroughAFaithfulProxy_data() {
        QTest::addColumn<QString>("client");
        for (const char* client : {"AMF channel", "SOAP client", "WSDL loader", "sign-in"})
            QTest::newRow(client) << QString::fromLatin1(client);
    }
    void everyClientGetsThroughAFaithfulProxy() {
        QFETCH(QString, client);
        const auto ending = run(client, Mode::Pass);
        QVERIFY(waitFor(ending));
        // Three clients end with an empty message, the sign-in with "(signed in)". "(invalid
        // login)" therefore fails here, although the call did end.
        QVERIFY2(ending->message.isEmpty() || ending->message == QLatin1String("(signed in)"),
                 qPrintable(ending->message));
    }

    void hostileAnswersEndInTimeWithAMessage_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("says");
        // Each text is a fragment that all four clients must show for that mode, whatever else
        // their messages say.
        const QList<std::tuple<Mode, const char*, const char*>> modes{
            {Mode::Truncate, "truncated", "connection"},
            {Mode::Drip, "dripped", "did not answer in time"},
            {Mode::Hold, "held", "did not answer in time"},
            {Mode::Inflate, "inflated", "larger than 32 MB"},
            {Mode::InflateUnannounced, "inflated without a length", "larger than 32 MB"},
            {Mode::Corrupt, "corrupted", "could not be"},
            {Mode::InflateChunked, "inflated in chunks", "larger than 32 MB"},
        };
        // Four clients times seven modes give 28 rows. The mode travels as an int and is cast back
        // in the test.
        for (const char* client : {"AMF channel", "SOAP client", "WSDL loader", "sign-in"})
            for (const auto& [mode, name, says] : modes)
                QTest::addRow("%s, %s", client, name)
                    << QString::fromLatin1(client) << int(mode) << QString::fromLatin1(says);
    }
    void hostileAnswersEndInTimeWithAMessage() {
        QFETCH(QString, client);
        QFETCH(int, mode);
        QFETCH(QString, says);
        // Measured before the client is made, so everything that run() allocates counts as growth.
        const qint64 memoryAtStart = ProcessMemory::startMeasure();
        QElapsedTimer clock;
        clock.start();
        const auto ending = run(client, Mode(mode));
        QVERIFY2(waitFor(ending), "the call never ended");
        const qint64 took = clock.elapsed();
        // A call that failed before reaching the spoiled path could also end in time with a
        // message. This rules it out.
        QVERIFY(proxy->hits() > 0);
        // The deadline of the one call that met the server, and some room for the rest.
        QVERIFY2(took < kDeadlineMs + 2500, qPrintable(QString::number(took)));
        QVERIFY2(ending->message.contains(says), qPrintable(ending->message));
        // An answer past the cap is refused as it comes, not after it has all been read, and
        // nobody reads far ahead of the cap.
        const qint64 growth = ProcessMemory::peakGrowth(memoryAtStart);
        // Checked only where the platform's figure can show it. With the 32 MB that the messages
        // name, the limit comes to 48 MB, against the 600 MB on offer.
        if (ProcessMemory::kShowsWhatIsKept)
            QVERIFY2(growth < NetworkAccess::DefaultMaxAnswerBytes + kAllowanceBytes,
                     qPrintable(QString::number(growth)));
    }

    // A redirect to another host is not followed: the session's cookie goes nowhere else.
    void redirectToAnotherHostIsNotFollowed_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("target");
        // Each client gets two targets: a web server on another port, and an address with a scheme
        // that is not the web's at all.
        for (const char* client : {"AMF channel", "SOAP client", "WSDL loader", "sign-in"}) {
            QTest::addRow("%s, another listener", client)
                << QString::fromLatin1(client) << QStringLiteral("listener");
            QTest::addRow("%s, a file", client)
                << QString::fromLatin1(client) << QStringLiteral("file:///etc/passwd");
        }
    }
    void redirectToAnotherHostIsNotFollowed() {
        QFETCH(QString, client);
        QFETCH(QString, target);
        // A second proxy plays the other host. It keeps the heads of the requests it gets, which
        // is the evidence checked at the end.
        HostileProxy listener(QUrl(fixture->server().baseAddress()));
        QVERIFY(listener.start());
        // Cookies do not tell ports apart: the listener would get the session's cookie.
        QNetworkCookie session("MemberSession", "live-session");
        session.setDomain(QStringLiteral("127.0.0.1"));
        session.setPath(QStringLiteral("/"));
        NetworkAccess::cookieJar()->insertCookie(session);
        // The listener's port is known only at run time, so the table holds the word "listener"
        // and the address is built here.
        proxy->setRedirectTarget(target == QLatin1String("listener")
                                     ? QUrl(listener.baseAddress() + QStringLiteral("/stolen"))
                                     : QUrl(target));
        const auto ending = run(client, Mode::Redirect);
        QVERIFY2(waitFor(ending), "the call never ended");
        QVERIFY(proxy->hits() > 0);
        QVERIFY2(ending->message.contains(QStringLiteral("redirected")),
                 qPrintable(ending->message));
        // Any request at all fails the test, with or without the cookie. value(0) gives an empty
        // text on an empty list, so the message is harmless to build.
        QVERIFY2(listener.requestHeads().isEmpty(),
                 qPrintable(QString::fromUtf8(listener.requestHeads().value(0))));
    }

    // The sign-in says "invalid login" for the service's refusal of the credentials (no
    // token) only; any fault of the service shows its own words.
    void signInShowsTheServiceFaultsOwnText_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("says");
        // Builds a SOAP 1.1 fault with its children in no namespace. The soap prefix is not
        // declared here: it comes from the envelope that the test wraps around the answer.
        const auto fault11 = [](const QByteArray& code, const QByteArray& text) {
            return "<soap:Fault><faultcode>" + code + "</faultcode><faultstring>" + text +
                   "</faultstring></soap:Fault>";
        };
        QTest::newRow("database unavailable")
            << fault11("soap:Server", "Database unavailable") << "Database unavailable";
        QTest::newRow("maintenance")
            << fault11("soap:Server", "Down for maintenance until 06:00 UTC")
            << "Down for maintenance until 06:00 UTC";
        // The prefix x is declared on the faultcode element itself, so the client has to cope with
        // a code whose prefix the envelope does not know.
        QTest::newRow("must understand, own prefix")
            << "<soap:Fault><faultcode xmlns:x=\"" + SoapNamespaces::Envelope11.toUtf8() +
                   "\">x:MustUnderstand</faultcode><faultstring>Header not understood"
                   "</faultstring></soap:Fault>"
            << "Header not understood";
        // A fault that blames the client comes close to a refused sign-in, yet it must still show
        // its own text.
        QTest::newRow("refused by the client's class")
            << fault11("soap:Client", "Account locked") << "Account locked";
        // The only row without a fault: a well-formed response with no token in it. The
        // parentheses come from run(), which gives this text for the invalidLogin signal.
        QTest::newRow("credentials refused: no token")
            << "<RLSInitiateResponse xmlns=\"" + StandinPaths::LoginServiceNamespace.toUtf8() +
                   "\"/>"
            << "(invalid login)";
    }
    void signInShowsTheServiceFaultsOwnText() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, says);
        proxy->setReplacementBody("<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"" +
                                  SoapNamespaces::Envelope11.toUtf8() + "\"><soap:Body>" + answer +
                                  "</soap:Body></soap:Envelope>");
        const auto ending = run(QStringLiteral("sign-in"), Mode::Replace);
        QVERIFY2(waitFor(ending), "the call never ended");
        QVERIFY(proxy->hits() > 0);
        // Compared as a whole, so a prefix or a general message around the service's text would
        // fail.
        QCOMPARE(ending->message, says);
    }

    // A call ends with the invoker that runs it (a screen's, going with its screen on Back):
    // its connection closes at once instead of at the deadline.
    void callsEndWithTheirInvoker_data() {
        QTest::addColumn<QString>("client");
        QTest::newRow("AMF channel") << QStringLiteral("AMF channel");
        QTest::newRow("SOAP client") << QStringLiteral("SOAP client");
    }
    void callsEndWithTheirInvoker() {
        QFETCH(QString, client);
        // Replaces the short deadline from init(). At 20 seconds it cannot be what closes the
        // connection within the 3 seconds allowed below.
        NetworkAccess::setRequestTimeoutMs(20000);
        // A slow drip keeps the answer unfinished, so the call is still under way when the invoker
        // is deleted.
        proxy->setDripIntervalMs(500);
        auto* invoker = new strandkit::DelegateInvoker(this);
        if (client == QLatin1String("AMF channel")) {
            // The service belongs to the test and not to the invoker. It stays alive when the
            // invoker goes, so only the invoker's end can stop the call.
            auto* service = new RemoteObject(through(kGateway), QStringLiteral("practice"),
                                             QStringLiteral("Hostile.Rows"), this);
            QVERIFY(waitFor(watch(service->send(QStringLiteral("GetRows"), {}))));
            proxy->setMode(Mode::Drip, kGateway);
            // The operation hands its token to the invoker, which ties the running call to it.
            invoker->setOperation([service](const QVariantList&) {
                return service->send(QStringLiteral("GetRows"), {});
            });
        } else {
            auto* service = new WebService(this);
            QSignalSpy loaded(service, &WebService::wsdlLoaded);
            service->loadWsdl(QUrl(through(StandinPaths::MemberLoginService + kWsdl)));
            // As in run(), the description has to be complete before the mode applies to its path.
            QVERIFY(loaded.wait(10000));
            proxy->setMode(Mode::Drip, StandinPaths::MemberLoginService);
            invoker->setOperation([service](const QVariantList&) {
                return service->send(QStringLiteral("RLSInitiate"),
                                     {QStringLiteral("demo"), QStringLiteral("demo1234")});
            });
        }
        bool reported = false;
        // Both ways of ending are watched, because a deleted invoker must report neither.
        connect(invoker, &strandkit::Task::completed, this, [&reported] { reported = true; });
        connect(invoker, &strandkit::Task::faulted, this, [&reported] { reported = true; });
        invoker->execute();
        QTRY_VERIFY(proxy->hits() > 0);
        // Exactly one open connection has to be seen first, or the later count of 0 would prove
        // nothing.
        QTRY_COMPARE(proxy->openConnections(), 1);
        QTest::qWait(300);
        QElapsedTimer clock;
        clock.start();
        delete invoker;
        // The retries run the event loop, which the proxy needs to notice that its peer has gone.
        QTRY_COMPARE_WITH_TIMEOUT(proxy->openConnections(), 0, 3000);
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!reported);
    }

    // A compressed answer that unpacks past the limit says so.
    void compressionBombSaysWhatItIs() {
        // Replaces the 600 MB from init(). 64 MB is still twice the 32 MB limit once unpacked.
        proxy->setInflateBytes(64LL * 1024 * 1024);
        const auto ending = run(QStringLiteral("AMF channel"), Mode::DeflateBomb);
        QVERIFY2(waitFor(ending), "the call never ended");
        // The message has to name the compression, since the bytes that came over the line may be
        // few.
        QVERIFY2(ending->message.contains(QStringLiteral("compressed")),
                 qPrintable(ending->message));
    }

    // A SOAP answer of millions of empty elements, well under the size cap, is refused
    // as malformed without building its tree.
    void soapAnswerWithTooManyElementsIsRefused() {
        QByteArray body = "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"" +
                          SoapNamespaces::Envelope11.toUtf8() + "\"><soap:Body>";
        // 2,100,000 elements of 4 bytes make 8.4 million bytes, so the 32 MB cap does not refuse
        // this answer and the number of elements has to.
        body += QByteArray("<y/>").repeated(2'100'000);
        body += "</soap:Body></soap:Envelope>";
        proxy->setReplacementBody(body);
        // Lets go of the test's own copy before the memory baseline is taken.
        body = QByteArray();
        const qint64 memoryAtStart = ProcessMemory::startMeasure();
        const auto ending = run(QStringLiteral("SOAP client"), Mode::Replace);
        QVERIFY2(waitFor(ending), "the call never ended");
        QVERIFY(proxy->hits() > 0);
        QVERIFY2(ending->message.contains(QStringLiteral("Malformed")),
                 qPrintable(ending->message));
        const qint64 growth = ProcessMemory::peakGrowth(memoryAtStart);
        // Some 8 MB of text may grow to 100 MB at most. A tree with an object for each of the two
        // million elements would soon pass that.
        QVERIFY2(growth < 100 * 1024 * 1024, qPrintable(QString::number(growth)));
    }

    // The stand-in reads requests with the same decoder: a packet of a few hundred bytes whose
    // references double at every level is refused at once, and the next client is served.
    void standinRefusesAReferenceBombAndServesOn() {
        QByteArray body = QByteArray::fromHex("0A00000028"
                                              "0A000000020505");
        // Every pass adds an entry that refers twice to the entry before it. The first holds 2
        // values, so entry k stands for 2 to the power k + 1, and the last, k = 39, for 2 to the
        // power 40. The whole body is only 441 bytes.
        for (int k = 1; k < 40; ++k) {
            // The index is written as four hex digits, two bytes: k = 10 gives 000a. Without the
            // padding fromHex() would yield a different number of bytes.
            const QByteArray index = QByteArray::number(k, 16).rightJustified(4, '0');
            body += QByteArray::fromHex("0A0000000207" + index + "07" + index);
        }
        const QByteArray packet = QByteArray::fromHex("0003000000010004") + "null" +
                                  QByteArray::fromHex("00022F31FFFFFFFF") + body;
        QElapsedTimer clock;
        clock.start();
        HttpRequest bomb;
        QSignalSpy finished(&bomb, &HttpRequest::finished);
        // Goes straight to the fixture's server and not through the proxy, since here the server's
        // own reading is tested.
        bomb.post(fixture->server().url(kGateway), packet, "application/x-amf");
        QVERIFY(finished.wait(10000));
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        // A proper 400 answer shows that the packet was refused by the decoder and did not bring
        // the server down or run into a timeout.
        QCOMPARE(bomb.statusCode(), 400);
        QVERIFY2(bomb.text().contains(QStringLiteral("values")), qPrintable(bomb.text()));
        // A new client on the same server: an empty message means that GetRows still works after
        // the refusal.
        RemoteObject service(fixture->server().url(kGateway).toString(), QStringLiteral("practice"),
                             QStringLiteral("Hostile.Rows"));
        const auto ending = watch(service.send(QStringLiteral("GetRows"), {}));
        QVERIFY(waitFor(ending));
        QVERIFY2(ending->message.isEmpty(), qPrintable(ending->message));
    }
};

QTEST_MAIN(TestHostileServer)
#include "tst_hostileserver.moc"
