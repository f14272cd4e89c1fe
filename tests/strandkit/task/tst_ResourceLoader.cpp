#include <QSignalSpy>
#include <QTest>

#include "SignalWaiter.h"
#include "StandinFixtureTest.h"
#include "TaskProbe.h"
#include "platform/net/NetworkAccess.h"
#include "strandkit/task/ResourceLoader.h"
#include "strandkit/task/cache/GlobalTaskCache.h"

using strandkit::GlobalTaskCache;
using strandkit::ResourceLoader;
using strandkit::Task;

class TestResourceLoader : public StandinFixtureTest {
    Q_OBJECT

    QString address(const QString& path) const { return fixture->server().url(path).toString(); }

private Q_SLOTS:
    // Runs before every test function and every data row. The cache is global, so without clearing
    // it a text kept by one test could answer another without a request. The umlaut and the sharp
    // s in the reply make a wrong text decoding show up in the comparisons.
    void init() {
        StandinFixtureTest::init();
        GlobalTaskCache::clearAll();
        fixture->server().route(
            QStringLiteral("GET"), QStringLiteral("/files/note.txt"),
            [](const StandinRequest&) { return StandinReply::text("Größe: 3 kg"); });
    }

    void loadsTheTextOfTheAddress() {
        EventLog log;
        ResourceLoader loader(address(QStringLiteral("/files/note.txt")));
        log.watch(&loader, QStringLiteral("loader"));
        loader.execute();
        QVERIFY(log.waitForEnds());
        QCOMPARE(log.entries,
                 (QStringList{"loader.connect", QString::fromUtf8("loader.complete=Größe: 3 kg")}));
        QCOMPARE(loader.arguments().toString(), loader.url());
    }

    // The fault column picks what is injected: 0 is an HTTP 500, 1 a dropped connection. With -1
    // nothing is injected, as that path has no route on the server.
    void loadErrorsBecomeFaultsWithoutCode_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("fault");
        QTest::newRow("server error") << QStringLiteral("/files/note.txt") << 0;
        QTest::newRow("dropped connection") << QStringLiteral("/files/note.txt") << 1;
        QTest::newRow("missing file") << QStringLiteral("/files/none.txt") << -1;
    }

    void loadErrorsBecomeFaultsWithoutCode() {
        QFETCH(QString, path);
        QFETCH(int, fault);
        if (fault == 0)
            fixture->server().injectFault(path, StandinFault::httpStatus(500));
        else if (fault == 1)
            fixture->server().injectFault(path, StandinFault::drop());
        EventLog log;
        ResourceLoader loader(address(path));
        log.watch(&loader, QStringLiteral("loader"));
        loader.execute();
        QVERIFY(log.waitForEnds());
        // Two entries are the connect and the fault, so a failed load raises neither a cancel nor
        // a completion besides.
        QCOMPARE(log.entries.size(), 2);
        QVERIFY(log.entries.last().startsWith(QStringLiteral("loader.fault=")));
        QVERIFY(loader.fault().faultCode.isEmpty());
        QVERIFY(!loader.fault().faultString.isEmpty());
        QVERIFY(!loader.isComplete());
    }

    void unusableAddressFaultsInsideExecute_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << QString();
        QTest::newRow("relative") << QStringLiteral("files/note.txt");
        QTest::newRow("malformed") << QStringLiteral("http://[::1");
    }

    void unusableAddressFaultsInsideExecute() {
        QFETCH(QString, url);
        ResourceLoader loader(url);
        QSignalSpy faulted(&loader, &Task::faulted);
        loader.execute();
        // Checked without running the event loop in between, so the fault must have been raised
        // inside execute itself.
        QCOMPARE(faulted.count(), 1);
        QVERIFY(loader.fault().faultCode.isEmpty());
    }

    void stopAbortsOnceAndCancelsEveryTime() {
        const QString path = QStringLiteral("/files/note.txt");
        fixture->server().injectFault(path, StandinFault::delay(400));
        EventLog log;
        ResourceLoader loader(address(path));
        log.watch(&loader, QStringLiteral("loader"));
        loader.execute();
        // Waits until the request has reached the server, so that the stop hits a load in progress
        // and not one still to be sent.
        QVERIFY(
            QTest::qWaitFor([&] { return !fixture->server().requestsTo(path).isEmpty(); }, 5000));
        loader.stop();
        loader.stop();
        // Past the delay: an aborted load reports nothing more.
        QTest::qWait(1000);
        QCOMPARE(log.entries, (QStringList{"loader.connect", "loader.cancel", "loader.cancel"}));
        QVERIFY(loader.isCanceled());
    }

    void cachedTextIsKeyedByTheAddress() {
        const QString path = QStringLiteral("/files/note.txt");
        // Each call uses a new loader that is gone when the call returns, so only the cache can
        // carry the text over to the second one. The spy is made before execute and therefore also
        // counts a completion raised inside it. A timeout gives an empty string, which fails the
        // comparison.
        auto load = [&] {
            ResourceLoader loader(address(path));
            loader.setCacheId(QStringLiteral("partner.content"));
            QSignalSpy completed(&loader, &Task::completed);
            loader.execute();
            return waitForCount(completed) ? loader.resultObject().toString() : QString();
        };
        QCOMPARE(load(), QString::fromUtf8("Größe: 3 kg"));
        QCOMPARE(load(), QString::fromUtf8("Größe: 3 kg"));
        QCOMPARE(fixture->server().requestsTo(path).size(), 1);
    }

    // The stop follows execute directly, before the event loop can handle any answer. Only the
    // last entry is compared, so what matters is that the second run ends in a completion.
    void loaderRunsAgainAfterAStop() {
        EventLog log;
        ResourceLoader loader(address(QStringLiteral("/files/note.txt")));
        log.watch(&loader, QStringLiteral("loader"));
        loader.execute();
        loader.stop();
        log.take();
        loader.execute();
        QVERIFY(log.waitForEnds());
        QCOMPARE(log.entries.last(), QString::fromUtf8("loader.complete=Größe: 3 kg"));
    }
};

QTEST_GUILESS_MAIN(TestResourceLoader)
#include "tst_ResourceLoader.moc"
