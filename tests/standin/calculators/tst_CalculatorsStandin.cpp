/*
 * Checks two things the calculators depend on: the answers of the calculation web service and the
 * XML list files. Both tests are driven by data rows and talk to the server held by the inherited
 * fixture. The first loads the service description, sends one operation and counts the
 * comma-separated pieces of its answer. The second fetches a list file over plain HTTP and walks
 * its top-level elements.
 */
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>

#include "../../platform/soap/AwaitToken.h"
#include "SignalWaiter.h"
#include "StandinFixtureTest.h"
#include "StandinPaths.h"
#include "calculators/CalculatorsModule.h"
#include "platform/net/HttpRequest.h"
#include "platform/soap/WebService.h"

// The calculation web service and the calculators' list files, as the stand-in serves them.
class CalculatorsStandinTest : public StandinFixtureTest {
    Q_OBJECT

private Q_SLOTS:
    void operationsAnswerCommaSeparatedTexts_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariantList>("arguments");
        // The smallest number of pieces the answer must split into, not an exact count.
        QTest::addColumn<int>("fields");
        QTest::newRow("body surface, dog") << "GetBSA" << QVariantList{"dog", 20.0} << 4;
        QTest::newRow("body surface, cat") << "GetBSA" << QVariantList{"cat", 4.0} << 4;
        QTest::newRow("chocolate") << "ChocTox" << QVariantList{10.0, "kg", 150, 20, 50, "gm"} << 4;
        QTest::newRow("heartworm") << "HeartWorm" << QVariantList{2026, 1, 2, 2026, 6, 1} << 3;
        QTest::newRow("infusion") << "CRI" << QVariantList{"add", 1000, 10, 5, 20, 60} << 3;
        QTest::newRow("energy") << "GetRER" << QVariantList{20.0, 1.6} << 2;
        QTest::newRow("phlebotomy") << "GetPHLE" << QVariantList{"dog", 25, 65, 50} << 4;
        QTest::newRow("transfusion") << "GetTRAN" << QVariantList{"dog", 25, 15, 25, 45} << 3;
        QTest::newRow("emergency drug") << "GetEMER" << QVariantList{"dog", 25, 1, 0.01} << 1;
        QTest::newRow("chemistry") << "BloodChemConversion" << QVariantList{99, 18.0, false} << 1;
    }
    void operationsAnswerCommaSeparatedTexts() {
        QFETCH(QString, operation);
        QFETCH(QVariantList, arguments);
        QFETCH(int, fields);
        WebService service;
        service.loadWsdl(
            fixture->server().url(StandinPaths::CalcService + QStringLiteral("?WSDL")));
        const CallOutcome outcome = awaitToken(service.send(operation, arguments));
        QVERIFY2(!outcome.faulted, qPrintable(outcome.fault.message()));
        // More pieces than the row asks for also pass. Splitting an empty text still gives one
        // piece, so a row with 1 asks only for an answer that did not fault.
        QCOMPARE(outcome.result.toString().split(QLatin1Char(',')).size() >= fields, true);
    }

    void listFilesHoldTheirEntries_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("entry");
        QTest::newRow("analytes") << "bloodChemDrugs"
                                  << "bloodChemDrugs"
                                  << "drug";
        QTest::newRow("chocolates") << "chocolates"
                                    << "chocolates"
                                    << "type";
        // The root element need not carry the file's name, so the two are separate columns:
        // emergencyDrugs has the root drugs, and both condition files share the root conditions.
        QTest::newRow("emergency drugs") << "emergencyDrugs"
                                         << "drugs"
                                         << "drug";
        QTest::newRow("dog conditions") << "conditionsDog"
                                        << "conditions"
                                        << "type";
        QTest::newRow("cat conditions") << "conditionsCat"
                                        << "conditions"
                                        << "type";
    }
    void listFilesHoldTheirEntries() {
        QFETCH(QString, name);
        QFETCH(QString, root);
        QFETCH(QString, entry);
        HttpRequest request;
        // The spy is attached before the request starts, so the signal cannot be missed.
        QSignalSpy finished(&request, &HttpRequest::finished);
        request.get(fixture->server().url(CalculatorsModule::listPath(name)));
        QVERIFY(waitForCount(finished));
        QVERIFY(request.succeeded());
        QXmlStreamReader xml(request.body());
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), root);
        int entries = 0;
        while (xml.readNextStartElement()) {
            entries += xml.name().toString() == entry ? 1 : 0;
            // Moves past the entry's children. Without it the next read would step into the entry
            // and the loop would end at its closing tag instead of the root's.
            xml.skipCurrentElement();
        }
        // The loop stops on a parse error just as it does at the root's end, so a cut-off file is
        // told apart only here.
        QVERIFY(!xml.hasError());
        QVERIFY(entries >= 2);
    }
};

QTEST_MAIN(CalculatorsStandinTest)
#include "tst_CalculatorsStandin.moc"
