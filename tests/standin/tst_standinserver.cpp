#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QXmlStreamReader>

#include "SignalWaiter.h"
#include "StandinFixtureTest.h"
#include "StandinPaths.h"
#include "StandinRequestGuard.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/NetworkAccess.h"

class TestStandinServer : public StandinFixtureTest {
    Q_OBJECT
    StandinServer* standin = nullptr;

    // The spy is attached before the request starts, so the finish cannot be missed. A wait that
    // runs out is not reported here; the caller finds out from the status, body or succeeded() of
    // the returned request.
    std::unique_ptr<HttpRequest> get(const QString& path) {
        auto request = std::make_unique<HttpRequest>();
        QSignalSpy finished(request.get(), &HttpRequest::finished);
        request->get(standin->url(path), {{"X-Test", "yes"}});
        waitForCount(finished);
        return request;
    }

    // Everything the server sent, head and body together. closed stays false when the connection
    // is still open after the ten second wait.
    struct RawAnswer {
        QByteArray text;
        bool closed = false;
    };

    // Sends a head and then up to bodyBytes of filler (chunked when the head says so) on a
    // plain socket, for as long as the server takes them; the answer and whether the server
    // closed the connection.
    RawAnswer exchange(const QByteArray& head, qint64 bodyBytes = 0) {
        // The stand-in runs on this thread: everything here goes through the event loop.
        QTcpSocket socket;
        RawAnswer answer;
        const bool chunked = head.contains("chunked");
        // Filler goes out in whole blocks of 65536 bytes, so any bodyBytes above zero is rounded
        // up to a multiple of that. In chunked mode the size line is hexadecimal: "10000", then
        // the block, then a line end.
        const QByteArray filler(64 * 1024, 'x');
        qint64 sent = 0;
        // Stops at 1 MiB of unsent data, so a large body is not piled up in memory, and goes on
        // when bytesWritten reports progress. No closing zero-length chunk is ever sent: a chunked
        // body has no end, and the server must answer without waiting for one.
        const auto feed = [&] {
            // A client stops sending once it has an answer.
            while (sent < bodyBytes && answer.text.isEmpty() &&
                   socket.bytesToWrite() < 1024 * 1024 &&
                   socket.state() == QAbstractSocket::ConnectedState) {
                socket.write(chunked
                                 ? QByteArray::number(filler.size(), 16) + "\r\n" + filler + "\r\n"
                                 : filler);
                sent += filler.size();
            }
        };
        connect(&socket, &QTcpSocket::connected, this, [&] {
            socket.write(head);
            feed();
        });
        connect(&socket, &QTcpSocket::bytesWritten, this, feed);
        connect(&socket, &QTcpSocket::readyRead, this, [&] { answer.text += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, standin->port());
        // Ends when the server closes the connection. A server that keeps it open costs the full
        // ten seconds, so heads passed here should lead to a close.
        QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 10000);
        // Picks up bytes that arrived with the close and were not yet read by the readyRead
        // handler.
        answer.text += socket.readAll();
        answer.closed = socket.state() == QAbstractSocket::UnconnectedState;
        return answer;
    }

private Q_SLOTS:
    // The base class goes first because the fixture's server is used right after it. Both routes
    // match /things/special, and the general one is registered first, so the order of registration
    // cannot be what makes the exact one win.
    void init() {
        StandinFixtureTest::init();
        standin = &fixture->server();
        standin->route(QStringLiteral("POST"), QStringLiteral("/things/*"),
                       [](const StandinRequest& request) {
                           return StandinReply::text("prefix " + request.path.toUtf8());
                       });
        standin->route(QStringLiteral("POST"), QStringLiteral("/things/special"),
                       [](const StandinRequest&) { return StandinReply::text("exact"); });
    }
    // Cleared before the base cleanup so that the pointer does not outlast the server it was taken
    // from.
    void cleanup() {
        standin = nullptr;
        StandinFixtureTest::cleanup();
    }

    void listensOnLoopbackOnly() {
        QVERIFY(standin->baseAddress().startsWith(QStringLiteral("http://127.0.0.1:")));
        QVERIFY(standin->port() != 0);
    }

    // The path is recorded without its query, which is kept apart in parsed form. Header names are
    // looked up without regard to case: X-Trace is sent and x-trace finds it.
    void recordsEveryRequest() {
        HttpRequest request;
        QSignalSpy finished(&request, &HttpRequest::finished);
        request.post(standin->url(QStringLiteral("/things/one?x=1")), "payload",
                     "application/x-amf", {{"X-Trace", "42"}});
        QVERIFY(waitForCount(finished));
        QCOMPARE(request.text(), QStringLiteral("prefix /things/one"));
        const auto recorded = standin->requests();
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(recorded[0].method, QStringLiteral("POST"));
        QCOMPARE(recorded[0].path, QStringLiteral("/things/one"));
        QCOMPARE(recorded[0].query.queryItemValue(QStringLiteral("x")), QStringLiteral("1"));
        QCOMPARE(recorded[0].header("x-trace"), QByteArray("42"));
        QCOMPARE(recorded[0].header("Content-Type"), QByteArray("application/x-amf"));
        QCOMPARE(recorded[0].body, QByteArray("payload"));
        standin->clearRequests();
        QVERIFY(standin->requests().isEmpty());
    }

    void exactRouteBeatsPrefixAndUnknownIs404() {
        HttpRequest request;
        QSignalSpy finished(&request, &HttpRequest::finished);
        // The capitals show that routes match without regard to case, as "exact" still comes back
        // for /THINGS/special.
        request.post(standin->url(QStringLiteral("/THINGS/special")), "", "text/plain");
        QVERIFY(waitForCount(finished));
        QCOMPARE(request.text(), QStringLiteral("exact"));
        auto missing = get(QStringLiteral("/nothing/here"));
        QCOMPARE(missing->statusCode(), 404);
    }

    // The number picks an entry of the faults array and a branch of the switch in faultModes, so
    // rows, array and branches must keep the same order.
    void faultModes_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("status") << 0;
        QTest::newRow("garbage") << 1;
        QTest::newRow("drop") << 2;
        QTest::newRow("delay") << 3;
    }
    void faultModes() {
        QFETCH(int, mode);
        const QString path = StandinPaths::Practice + QStringLiteral("/hospitalList.xml");
        // The last argument is how many requests the fault hits. With drop(1) the retry would get
        // through and the request would succeed; drop(2) uses up both attempts and leaves the next
        // get unharmed.
        const StandinFault faults[] = {
            StandinFault::httpStatus(500, 1), StandinFault::garbageBody(1),
            // The network layer retries a dropped request once on a fresh connection.
            StandinFault::drop(2), StandinFault::delay(400, 1)};
        standin->injectFault(path, faults[mode]);
        QElapsedTimer clock;
        clock.start();
        auto faulted = get(path);
        switch (mode) {
        case 0:
            QCOMPARE(faulted->statusCode(), 500);
            break;
        case 1:
            // Garbage is still a successful answer at the HTTP level, so the damage shows in the
            // body alone.
            QVERIFY(faulted->succeeded());
            QVERIFY(!faulted->body().contains("<hospitals>"));
            break;
        case 2:
            QVERIFY(!faulted->succeeded());
            break;
        case 3:
            QVERIFY(faulted->succeeded());
            // Allows 50 ms less than the 400 ms delay, as timers may fire slightly early.
            QVERIFY(clock.elapsed() >= 350);
            break;
        }
        // The fault was for one request only.
        auto healthy = get(path);
        QVERIFY(healthy->succeeded());
        QVERIFY(healthy->body().contains("<hospitals>"));
        // At least two rather than exactly two, because the drop mode also sends a retry to this
        // path.
        QVERIFY(standin->requestsTo(path).size() >= 2);
    }

    // A round trip groups requests that are under way together. first and second leave before
    // either is answered and share number 1; later is sent from first's finished handler, so it
    // depends on an answer and gets number 2. Three requests thus count as two round trips.
    void requestsSentTogetherShareARoundTrip() {
        const QString path = StandinPaths::Practice + QStringLiteral("/hospitalList.xml");
        // The delay holds both early requests open, so the first cannot be answered before the
        // second has arrived.
        standin->injectFault(QStringLiteral("*"), StandinFault::delay(150));
        HttpRequest first;
        HttpRequest second;
        HttpRequest later;
        QSignalSpy firstDone(&first, &HttpRequest::finished);
        QSignalSpy secondDone(&second, &HttpRequest::finished);
        QSignalSpy laterDone(&later, &HttpRequest::finished);
        connect(&first, &HttpRequest::finished, this, [&] { later.get(standin->url(path)); });
        first.get(standin->url(path));
        second.get(standin->url(path));
        QVERIFY(waitForCount(firstDone) && waitForCount(secondDone) && waitForCount(laterDone));
        const auto recorded = standin->requests();
        QCOMPARE(recorded.size(), 3);
        QCOMPARE(recorded[0].roundTrip, 1);
        QCOMPARE(recorded[1].roundTrip, 1);
        QCOMPARE(recorded[2].roundTrip, 2);
        QCOMPARE(standin->roundTrips(), 2);
        // Clearing the record also sets the round trip count back to zero.
        standin->clearRequests();
        QCOMPARE(standin->roundTrips(), 0);
    }

    // Two failures in a row show that the fault is not used up, and "*" covers a path it does not
    // name.
    void faultWithoutCountHitsEveryRequestUntilCleared() {
        const QString path = StandinPaths::Website + QStringLiteral("/logosyncreviews.xml");
        standin->injectFault(QStringLiteral("*"), StandinFault::httpStatus(503));
        QCOMPARE(get(path)->statusCode(), 503);
        QCOMPARE(get(path)->statusCode(), 503);
        standin->clearFaults();
        QCOMPARE(get(path)->statusCode(), 200);
    }

    // A request that lacks the text does not use up the count. "ping" passes and leaves the single
    // hit in place, the first "SendArticle" takes it with 503, and the second passes.
    void faultOnABodyHitsOnlyRequestsCarryingIt() {
        standin->injectFault(QStringLiteral("/things/*"),
                             StandinFault::httpStatus(503, 1).onBodyContaining("Send"));
        auto post = [this](const QByteArray& body) {
            HttpRequest request;
            QSignalSpy finished(&request, &HttpRequest::finished);
            request.post(standin->url(QStringLiteral("/things/one")), body, "text/plain");
            waitForCount(finished);
            return request.statusCode();
        };
        QCOMPARE(post("ping"), 200);
        QCOMPARE(post("SendArticle"), 503);
        QCOMPARE(post("SendArticle"), 200);
    }

    // Two limits hold at once, a number of requests and a number of bytes, and the oldest entries
    // go first when either is passed.
    void recordOfRequestsIsBounded() {
        qsizetype handledBytes = 0;
        standin->route(QStringLiteral("POST"), QStringLiteral("/upload"),
                       [&handledBytes](const StandinRequest& request) {
                           // Noted inside the handler to tell what the route received from what
                           // the record kept.
                           handledBytes = request.body.size();
                           return StandinReply::text("ok");
                       });
        auto post = [this](const QByteArray& body) {
            HttpRequest request;
            QSignalSpy finished(&request, &HttpRequest::finished);
            request.post(standin->url(QStringLiteral("/upload")), body, "text/plain");
            return waitForCount(finished) && request.succeeded();
        };
        // Five requests and 10000 bytes. The eight short posts meet the first limit: bodies "0" to
        // "2" drop out and "3" to "7" stay.
        standin->setRecordLimits(5, 10000);
        for (int i = 0; i < 8; ++i)
            QVERIFY(post(QByteArray::number(i)));
        QCOMPARE(standin->requests().size(), 5);
        QCOMPARE(standin->requests().last().body, QByteArray("7"));
        // Bodies count against the byte limit: only the newest that fit stay.
        for (char c : {'a', 'b', 'c', 'd'})
            QVERIFY(post(QByteArray(2500, c)));
        // Four bodies of 2500 would fill the 10000 bytes exactly, but an entry weighs more than
        // its body, so the fourth pushes out 'a' and the record starts at 'b'.
        QCOMPARE(standin->requests().size(), 3);
        QCOMPARE(standin->requests().first().body, QByteArray(2500, 'b'));
        QVERIFY(standin->recordedBytes() <= 10000);
        // A body larger than the whole record is handled whole and recorded cut.
        QVERIFY(post(QByteArray(50000, 'x')));
        QCOMPARE(handledBytes, 50000);
        const QList<StandinRequest> recorded = standin->requests();
        // The large entry takes up the whole byte limit and drives out all the others, yet the
        // newest request is kept. Its body is cut to 10000 bytes while bodySize still tells the
        // real 50000.
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(recorded.last().body, QByteArray(10000, 'x'));
        QCOMPARE(recorded.last().bodySize, 50000);
    }

    void longAddressesCountAgainstTheRecord() {
        standin->route(QStringLiteral("GET"), QStringLiteral("/upload"),
                       [](const StandinRequest&) { return StandinReply::text("ok"); });
        // The count limit of 100 is far above the eight requests, so only the byte limit can drop
        // entries here. Each query is a little over 2500 bytes: three fit into 10000 and a fourth
        // does not.
        standin->setRecordLimits(100, 10000);
        const QString longQuery = QStringLiteral("?q=") + QString(2500, QLatin1Char('p'));
        for (int i = 0; i < 8; ++i) {
            HttpRequest request;
            QSignalSpy finished(&request, &HttpRequest::finished);
            request.get(standin->url(QStringLiteral("/upload") + longQuery));
            QVERIFY(waitForCount(finished) && request.succeeded());
        }
        // Bodiless requests with long queries: the query's bytes weigh, so few stay.
        QCOMPARE(standin->requests().size(), 3);
        QVERIFY(standin->recordedBytes() <= 10000);
        QVERIFY(StandinServer::recordedWeight(standin->requests().last()) > 2500);
    }

    // Twelve articles at ten to a page give 10, 2 and then 0. The large rows surround the int
    // limit of 2147483647: page 214748365 starts at index 2147483640, which still fits, but page
    // 214748366 starts at 2147483650, which does not. Page numbers that are negative, unreadable
    // or too large for an int are answered like page 1.
    void articleSearchPagesWithoutOverflow_data() {
        QTest::addColumn<QString>("pageNo");
        QTest::addColumn<int>("articles");
        QTest::newRow("first") << "1" << 10;
        QTest::newRow("last") << "2" << 2;
        QTest::newRow("past the end") << "3" << 0;
        QTest::newRow("near the int limit") << "214748365" << 0;
        QTest::newRow("first index past the int limit") << "214748366" << 0;
        QTest::newRow("int limit") << "2147483647" << 0;
        QTest::newRow("beyond int") << "99999999999" << 10;
        QTest::newRow("negative") << "-214748365" << 10;
        QTest::newRow("not a number") << "x" << 10;
    }
    void articleSearchPagesWithoutOverflow() {
        QFETCH(QString, pageNo);
        QFETCH(int, articles);
        QJsonArray sample;
        for (int i = 1; i <= 12; ++i)
            sample.append(QJsonObject{{"ItemNo", i}, {"Title", QString("Article %1").arg(i)}});
        standin->setData(QStringLiteral("articles"), sample);
        auto search = get(StandinPaths::Partner +
                          QStringLiteral("/content.plx?P=SR&GotoPage=YES&X=YES&PageNo=") + pageNo);
        QVERIFY(search->succeeded());
        // The blank after the name keeps longer element names that begin with Article out of the
        // count.
        QCOMPARE(int(search->body().count("<Article ")), articles);
    }

    void servesHospitalListsAndArticleSearch() {
        auto dummy = get(StandinPaths::Practice + QStringLiteral("/dummyhospitalList.xml"));
        QVERIFY(dummy->body().contains("HospitalId=\"54\""));

        standin->setData(
            QStringLiteral("articles"),
            QJsonArray{QJsonObject{{"ItemNo", 1}, {"Title", "Cat & dog"}, {"ArticleID", 7}},
                       QJsonObject{{"ItemNo", 2}, {"Title", "Horses"}, {"ArticleID", 8}}});
        // "cat" has to find "Cat & dog", so the search ignores case, and "Horses" must be left out
        // of the total as well as the list. The ampersand comes back intact only if the server
        // escaped it, which is why the answer is read with an XML parser.
        auto search = get(
            StandinPaths::Partner +
            QStringLiteral("/content.plx?P=SR&GotoPage=YES&X=YES&PageNo=1&TextRestriction=cat"));
        QXmlStreamReader xml(search->body());
        QStringList titles;
        QString total;
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (xml.isStartElement() && xml.name() == QLatin1String("SearchResults"))
                total = xml.attributes().value(QLatin1String("TotalRecords")).toString();
            if (xml.isStartElement() && xml.name() == QLatin1String("Article"))
                titles.append(xml.attributes().value(QLatin1String("Title")).toString());
            if (xml.atEnd())
                break;
            xml.readNext();
        }
        QCOMPARE(total, QStringLiteral("1"));
        QCOMPARE(titles, QStringList{QStringLiteral("Cat & dog")});
    }

    // Requests past the body cap are answered 413 as soon as their length or their bytes show
    // it, without being read whole; the next client is served.
    void oversizedRequestsAreRefusedEarly_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("bodyBytes");
        // Four MiB beyond the cap, so the limit is crossed while there is still filler to send.
        const qint64 past = StandinRequestGuard::DefaultMaxBodyBytes + 4 * 1024 * 1024;
        // Announces 48 MiB but sends a single 64 KiB block, so the refusal has to come from the
        // length in the head.
        QTest::newRow("announced length")
            << QByteArray("POST /things/one HTTP/1.1\r\nHost: x\r\nContent-Length: ") +
                   QByteArray::number(48LL * 1024 * 1024) + "\r\n\r\n"
            << qint64(64 * 1024);
        // With no length to go by, the server has to count the bytes as they arrive.
        QTest::newRow("chunked without a length")
            << QByteArray("POST /things/one HTTP/1.1\r\nHost: x\r\n"
                          "Transfer-Encoding: chunked\r\n\r\n")
            << past;
        // The filler continues one header line and the blank line that ends a head never comes, so
        // the limit has to hold before there is a complete request.
        QTest::newRow("endless head")
            << QByteArray("POST /things/one HTTP/1.1\r\nHost: x\r\nX-Filler: ") << past;
    }
    void oversizedRequestsAreRefusedEarly() {
        QFETCH(QByteArray, head);
        QFETCH(qint64, bodyBytes);
        const RawAnswer answer = exchange(head, bodyBytes);
        QVERIFY2(answer.text.startsWith("HTTP/1.1 413"), answer.text.left(200).constData());
        QVERIFY(answer.closed);
        // A refused request reaches neither the route nor the record. The 404 after it shows that
        // the server still answers a new connection.
        QVERIFY(standin->requestsTo(QStringLiteral("/things/one")).isEmpty());
        QCOMPARE(get(QStringLiteral("/nowhere"))->statusCode(), 404);
    }

    // "Connection: close" ends the connection after the answer.
    void honoursConnectionClose() {
        // HTTP/1.1 keeps connections open by default, so a close within the wait shows that the
        // header was followed.
        const RawAnswer answer =
            exchange("GET /nowhere HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        QVERIFY2(answer.text.startsWith("HTTP/1.1 404"), answer.text.constData());
        QVERIFY(answer.text.contains("Connection: close"));
        QVERIFY(answer.closed);
    }

    // The SOAP edge: a header block that must be understood fails the call, a request of
    // millions of elements is refused as malformed, and a description names the stand-in's
    // own address whatever Host the request gives.
    void soapRequestsMeetTheEnvelopeRules_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("says");
        // A valid sign-in call shared by the two header rows, so that the mustUnderstand attribute
        // alone decides between the fault and the result.
        const QByteArray call = "<RLSInitiate xmlns=\"" +
                                StandinPaths::LoginServiceNamespace.toUtf8() +
                                "\"><userName>demo</userName><password>demo1234</password>"
                                "</RLSInitiate>";
        QTest::newRow("must understand")
            << QByteArray("<soap:Header><t:Trace xmlns:t=\"urn:t\" soap:mustUnderstand=\"1\"/>"
                          "</soap:Header>")
            << call << QByteArray("soap:MustUnderstand");
        QTest::newRow("optional header") << QByteArray("<soap:Header><t:Trace xmlns:t=\"urn:t\"/>"
                                                       "</soap:Header>")
                                         << call << QByteArray("RLSInitiateResult");
        // 2.1 million elements of four bytes make 8.4 million bytes. That has to stay under the
        // body cap, or the request would be refused with 413 before its XML is looked at.
        QTest::newRow("millions of elements")
            << QByteArray() << QByteArray("<y/>").repeated(2'100'000) << QByteArray("Malformed");
    }
    void soapRequestsMeetTheEnvelopeRules() {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, says);
        // The soap prefix is declared on the envelope, and the header rows rely on it.
        const QByteArray envelope = "<?xml version=\"1.0\"?><soap:Envelope "
                                    "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">" +
                                    header + "<soap:Body>" + payload +
                                    "</soap:Body></soap:Envelope>";
        HttpRequest request;
        QSignalSpy finished(&request, &HttpRequest::finished);
        request.post(standin->url(StandinPaths::MemberLoginService), envelope,
                     "text/xml; charset=utf-8",
                     {{"SOAPAction",
                       "\"" + StandinPaths::LoginServiceNamespace.toUtf8() + "RLSInitiate\""}});
        // A longer wait than usual, for the row with millions of elements.
        QVERIFY(waitForCount(finished, 1, 30000));
        // Looks at the body and not the status, because a SOAP fault carries its reason there and
        // may come with an error status.
        QVERIFY2(request.body().contains(says), request.body().left(400).constData());
    }

    void descriptionNamesTheStandinsOwnAddress() {
        // Sent raw because HttpRequest is given a URL, while this test needs a Host that differs
        // from the address it connects to. Without "Connection: close" the exchange could wait its
        // full ten seconds.
        const RawAnswer answer = exchange("GET " + StandinPaths::MemberLoginService.toUtf8() +
                                          "?WSDL HTTP/1.1\r\nHost: evil.example:81\r\n"
                                          "Connection: close\r\n\r\n");
        QVERIFY2(answer.text.startsWith("HTTP/1.1 200"), answer.text.left(200).constData());
        QVERIFY(!answer.text.contains("evil.example"));
        QVERIFY(answer.text.contains(
            (standin->baseAddress() + StandinPaths::MemberLoginService).toUtf8()));
    }

    void writesDeploymentFileReadableByOwnerOnly() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("deployment.ini"));
        QVERIFY(standin->writeDeploymentFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.contains(standin->baseAddress().toUtf8()));
        // Masks out everything except the read bits for group and others; an empty set means that
        // neither can read the file.
        QCOMPARE(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
    }
};

// Runs without a GUI but with an application object, which sockets and timers need for their
// events.
QTEST_GUILESS_MAIN(TestStandinServer)
#include "tst_standinserver.moc"
