/*
 * Checks how bookmark text becomes a web address, and that opening it hands on that same address.
 * Each data row pairs the typed text with the URL expected, where an empty string means the text
 * must be refused. The test runs once per row, first on the conversion alone, then on opening with
 * a recording opener in place.
 */
#include "helper/veduzov/BookmarkAddress.h"
#include "toolkit/UrlOpener.h"

#include <QTest>

// Where a bookmark's address leads when it is tapped or opened with Go.
class TestBookmarkAddress : public QObject {
    Q_OBJECT

private slots:
    void addresses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opens");
        QTest::newRow("http") << "http://guides.example.com/heartworm"
                              << "http://guides.example.com/heartworm";
        QTest::newRow("http with www") << "http://www.x.org"
                                       << "http://www.x.org";
        QTest::newRow("https with www") << "https://www.x.org/a?b=1"
                                        << "https://www.x.org/a?b=1";
        QTest::newRow("scheme in capitals") << "HTTPS://x.org"
                                            << "https://x.org";
        QTest::newRow("www without scheme") << "www.x.org"
                                            << "http://www.x.org";
        QTest::newRow("host without scheme") << "x.org/page"
                                             << "http://x.org/page";
        QTest::newRow("host and port") << "www.x.org:8080/a"
                                       << "http://www.x.org:8080/a";
        QTest::newRow("www later in the text") << "http://example.com/www.old"
                                               << "http://example.com/www.old";
        QTest::newRow("surrounding blanks") << "  www.x.org  "
                                            << "http://www.x.org";
        // This row and the next three carry a scheme other than http or https; they must give an
        // empty URL rather than gain an http prefix.
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("mail") << "mailto:a@x.org"
                              << "";
        QTest::newRow("ftp") << "ftp://x.org"
                             << "";
        QTest::newRow("empty") << ""
                               << "";
        // A web scheme without a host leads nowhere, so it counts as refused.
        QTest::newRow("scheme alone") << "http://"
                                      << "";
    }
    void addresses() {
        QFETCH(QString, text);
        QFETCH(QString, opens);
        QCOMPARE(BookmarkAddress::webAddress(text).toString(), opens);

        QStringList opened;
        // Captures the URL and reports success, so open() can return true without launching
        // anything.
        toolkit::UrlOpener::setOpener([&](const QUrl& url) {
            opened << url.toString();
            return true;
        });
        QCOMPARE(BookmarkAddress::open(text), !opens.isEmpty());
        toolkit::UrlOpener::setOpener({});
        // Comparing the whole list also catches a repeated open, or a call made for refused text.
        QCOMPARE(opened, opens.isEmpty() ? QStringList() : QStringList{opens});
    }
};

QTEST_MAIN(TestBookmarkAddress)
#include "tst_BookmarkAddress.moc"
