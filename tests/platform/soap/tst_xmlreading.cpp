/*
 * Feeds small XML documents to three readers, the hospital list parser, the article search parser
 * and XmlElement::parse, and checks that they accept or refuse a document alike. Two bodies known
 * to be good are put behind different prologues, so a changed result can only come from the
 * prologue. Further tests call XmlReading::toRootElement directly and measure the memory
 * XmlElement needs for a deep tree with many namespace declarations. Qt Test calls each function
 * ending in _data first, then runs the function of the same name once per row.
 */
#include <QTest>
#include <QXmlStreamReader>

#include "ProcessMemory.h"
#include "helper/wrapper/StartupWrapper.h"
#include "platform/soap/XmlElement.h"
#include "platform/soap/XmlReading.h"
#include "view/record/petinfo/clienteducation/AddArticlesLibrary.h"

namespace {
// Holds one hospital and no XML declaration of its own: a declaration is legal only at the very
// start, where the tests put their prologue.
const QByteArray kHospitals =
    "<hospitals><hospital HospitalId=\"54\" HospitalName=\"North\"/></hospitals>";
const QByteArray kArticles =
    "<R PagingCount=\"2\"><Articles><Article Title=\"A\" Link=\"/x\"/></Articles></R>";

// Each reader of server XML outside the SOAP client, by whether it took the document.
bool hospitalListTakes(const QByteArray& xml) {
    QVariantList hospitals;
    return StartupWrapper::parseHospitalList(xml, &hospitals) && hospitals.size() == 1;
}
// Both results start at values that fail the check, so the parser itself must report 2 pages and a
// well-formed document.
bool articleSearchTakes(const QByteArray& xml) {
    int pages = 0;
    bool wellFormed = false;
    const QVariantList rows =
        AddArticlesLibrary::parseArticles(QString::fromUtf8(xml), &pages, &wellFormed);
    return wellFormed && rows.size() == 1 && pages == 2;
}
} // namespace

class TestXmlReading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void documentTypeDeclarationsAreRefusedByEveryReader_data() {
        QTest::addColumn<QByteArray>("prologue");
        QTest::addColumn<bool>("taken");
        // The empty prologue shows that the bodies are accepted as they are, which gives the
        // refused rows their meaning.
        QTest::newRow("plain") << QByteArray() << true;
        QTest::newRow("declaration and comment")
            << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><!-- list -->") << true;
        QTest::newRow("bare doctype") << QByteArray("<!DOCTYPE x>") << false;
        // Here b would expand to 8 × 10 = 80 characters. The bodies never refer to an entity, so
        // the refusal has to come from the declaration, not from an expansion.
        QTest::newRow("entity expansion")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>")
            << false;
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE x [<!ENTITY file SYSTEM \"file:///etc/passwd\">]>") << false;
    }
    void documentTypeDeclarationsAreRefusedByEveryReader() {
        QFETCH(QByteArray, prologue);
        QFETCH(bool, taken);
        QCOMPARE(hospitalListTakes(prologue + kHospitals), taken);
        QCOMPARE(articleSearchTakes(prologue + kArticles), taken);
        XmlElement root;
        QString error;
        QCOMPARE(XmlElement::parse(prologue + kHospitals, &root, &error), taken);
        // The reason is compared only for refused rows; the other two readers report no text here,
        // just whether they took the document.
        if (!taken)
            QCOMPARE(error, QStringLiteral("The document carries a document type declaration."));
    }

    // An empty root marks a row that must fail, and error then holds the start of the expected
    // message.
    void readerStopsAtTheRootElement_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("error");
        QTest::newRow("root") << QByteArray("<?xml version=\"1.0\"?>\n<a><b/></a>") << "a"
                              << "";
        QTest::newRow("empty") << QByteArray() << ""
                               << "The document is empty.";
        QTest::newRow("only a comment") << QByteArray("<!-- x -->") << ""
                                        << "The document is empty.";
        QTest::newRow("not xml") << QByteArray("{\"json\": 1}") << ""
                                 << "The document is not well-formed XML";
    }
    void readerStopsAtTheRootElement() {
        QFETCH(QByteArray, document);
        QFETCH(QString, root);
        QFETCH(QString, error);
        QXmlStreamReader reader(document);
        QString message;
        QCOMPARE(XmlReading::toRootElement(reader, &message), !root.isEmpty());
        // The reader must stand on the root's start tag: reading on would give "b" instead of "a"
        // in the first row.
        if (!root.isEmpty())
            QCOMPARE(reader.name().toString(), root);
        // Success must leave the message empty. Failures are compared by their beginning, so
        // details may follow the fixed text.
        QVERIFY2(error.isEmpty() ? message.isEmpty() : message.startsWith(error),
                 qPrintable(message));
    }

    // Nested elements that each declare many prefixes: the tree keeps each declaration once,
    // not a copy of every prefix in scope per element, and names still resolve by scope.
    void manyPrefixesAtEveryLevelStayLinear() {
        // The document makes 200 × 100 + 1 = 20,001 declarations. Repeating those of all ancestors
        // in each element would give about 100 × (1 + 2 + … + 200) = 2,010,000.
        constexpr int kDepth = 200;
        constexpr int kPrefixes = 100;
        QByteArray document;
        for (int level = 0; level < kDepth; ++level) {
            document += "<e";
            // Each level binds the same prefixes again, with its own number in the URI, so a
            // lookup shows which level answered it.
            for (int p = 0; p < kPrefixes; ++p)
                document += " xmlns:p" + QByteArray::number(p) +
                            "=\"urn:" + QByteArray::number(level) + ':' + QByteArray::number(p) +
                            '"';
            // Only the outermost element binds this prefix, so resolving it from the innermost one
            // has to climb through all the levels.
            if (level == 0)
                document += " xmlns:root=\"urn:root\"";
            document += '>';
        }
        for (int level = 0; level < kDepth; ++level)
            document += "</e>";
        // Measuring starts once the text is built, which keeps the cost of building it out of the
        // growth.
        const qint64 start = ProcessMemory::startMeasure();
        XmlElement root;
        QString error;
        QVERIFY2(XmlElement::parse(document, &root, &error), qPrintable(error));
        const qint64 growth = ProcessMemory::peakGrowth(start);
        const XmlElement* inner = &root;
        // No element has more than one child, so this walk ends at level 199.
        while (inner->hasChildren())
            inner = inner->firstChild();
        // The innermost binding wins: "urn:199:7" here, while the root still answers "urn:0:7"
        // below.
        QCOMPARE(inner->namespaceForPrefix(QStringLiteral("p7")),
                 QStringLiteral("urn:%1:7").arg(kDepth - 1));
        QCOMPARE(inner->resolveQName(QStringLiteral("root:x")).first, QStringLiteral("urn:root"));
        QCOMPARE(root.namespaceForPrefix(QStringLiteral("p7")), QStringLiteral("urn:0:7"));
        QCOMPARE(inner->namespaceForPrefix(QStringLiteral("none")), QString());
        // Copies per element would hold some two million entries (hundreds of megabytes).
        QVERIFY2(growth < 64 * 1024 * 1024, qPrintable(QString::number(growth)));
    }
};

QTEST_GUILESS_MAIN(TestXmlReading)
#include "tst_xmlreading.moc"
