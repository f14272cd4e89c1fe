/*
 * Checks the calculation service from the caller's side: a fresh WebService loads the WSDL from
 * the fixture's server before each test, sends an operation with positional arguments and waits
 * for the outcome. The answer comes back as one comma-separated text, so call() splits it and a
 * data row names the position it looks at. Expected values are worked out in the data rows
 * themselves. The list files are fetched apart from this, over plain HTTP, at addresses read from
 * DeploymentSettings.
 */
#include "../platform/soap/AwaitToken.h"
#include "StandinFixtureTest.h"
#include "StandinPaths.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/net/HttpRequest.h"
#include "platform/soap/WebService.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

// The stand-in's calculation service answers with the formulas noted beside its data, and
// serves the calculators' list files at the addresses it configures.
class TestCalcService : public StandinFixtureTest {
    Q_OBJECT
    std::unique_ptr<WebService> service;

    // A fault becomes a list of one text, so a check on a later position fails on the size and
    // prints the fault's message instead of an empty answer.
    QStringList call(const QString& operation, const QVariantList& arguments) {
        const CallOutcome outcome = awaitToken(service->send(operation, arguments));
        if (outcome.faulted)
            return {QStringLiteral("fault: ") + outcome.fault.message()};
        return outcome.result.toString().split(QLatin1Char(','));
    }

private slots:
    void init() {
        // QTest calls this slot in place of the base class's, so the base has to be called by
        // hand, and first: the WSDL address below comes from its fixture.
        StandinFixtureTest::init();
        service = std::make_unique<WebService>();
        service->loadWsdl(fixture->server().url(StandinPaths::CalcService + "?WSDL"));
    }
    void cleanup() {
        // The client goes before the fixture whose server it has been talking to.
        service.reset();
        StandinFixtureTest::cleanup();
    }

    void answers_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("expected");
        const double dogClassic = 10.1 * std::pow(10.0, 2.0 / 3) / 100;
        QTest::newRow("bsa classic dog")
            << "GetBSA" << QVariantList{"dog", 10.0} << 0 << dogClassic;
        QTest::newRow("bsa classic cat")
            << "GetBSA" << QVariantList{"cat", 4.0} << 0 << 10.0 * std::pow(4.0, 2.0 / 3) / 100;
        QTest::newRow("bsa table column outside its range")
            << "GetBSA" << QVariantList{"cat", 20.0} << 2 << 0.0;
        // Weight 20 leaves the column at position 2 at zero, so the average is taken over two
        // values, the classic one and 1.02 times it: about 0.737 and 0.752 give 0.744.
        QTest::newRow("bsa average over non-zero columns")
            << "GetBSA" << QVariantList{"cat", 20.0} << 3
            << (10.0 * std::pow(20.0, 2.0 / 3) / 100) * (1 + 1.02) / 2;
        // 16 to the power 3/4 is 8, so 70 * 8 gives 560; the factor 1.6 in the next row makes it
        // 896.
        QTest::newRow("rer") << "GetRER" << QVariantList{16.0, 1.6} << 0 << 70 * 8.0;
        QTest::newRow("mer") << "GetRER" << QVariantList{16.0, 1.6} << 1 << 70 * 8.0 * 1.6;
        // With 22.05 lb as 10 kg and 10 oz as 283.5 g, 58 * 10 / 10 gives 58 again.
        QTest::newRow("chocolate theobromine lb and oz")
            << "ChocTox" << QVariantList{22.05, "lb", 58.0, 6.0, 10.0, "oz"} << 0 << 58.0;
        QTest::newRow("chocolate caffeine grams")
            << "ChocTox" << QVariantList{10.0, "kg", 58.0, 6.0, 283.5, "gm"} << 1 << 6.0;
        QTest::newRow("chocolate total")
            << "ChocTox" << QVariantList{10.0, "kg", 58.0, 6.0, 283.5, "gm"} << 2 << 64.0;
        // 10 * 2 / 20 gives 1: the third argument divides and the fourth multiplies.
        QTest::newRow("drug volume")
            << "GetEMER" << QVariantList{"dog", 10.0, 20.0, 2.0} << 0 << 1.0;
        QTest::newRow("cri drug volume")
            << "CRI" << QVariantList{"add", 1000.0, 10.0, 10.0, 5.0, 48.0} << 0 << 60.0;
        QTest::newRow("cri flow per day")
            << "CRI" << QVariantList{"add", 1000.0, 10.0, 10.0, 5.0, 48.0} << 1 << 480.0;
        QTest::newRow("cri days") << "CRI" << QVariantList{"add", 1000.0, 10.0, 10.0, 5.0, 48.0}
                                  << 2 << 1000.0 / 480;
        QTest::newRow("phlebotomy volume")
            << "GetPHLE" << QVariantList{"dog", 10.0, 75.0, 60.0} << 3 << 900.0 * 15 / 75;
        // (80 - 60) / 80 is 25 percent; the weight of 10 plays no part in it.
        QTest::newRow("phlebotomy percent")
            << "GetPHLE" << QVariantList{"cat", 10.0, 80.0, 60.0} << 2 << 25.0;
        // 900 * (25 - 15) / 45 gives 200, where 900 is 90 for each unit of weight; the cat's row
        // below works with 66 instead.
        QTest::newRow("transfusion volume")
            << "GetTRAN" << QVariantList{"dog", 10.0, 15.0, 25.0, 45.0} << 1 << 200.0;
        QTest::newRow("transfusion donor weight")
            << "GetTRAN" << QVariantList{"cat", 10.0, 15.0, 24.0, 44.0} << 2 << 660.0 * 9 / 44 / 11;
        QTest::newRow("si to us") << "BloodChemConversion" << QVariantList{5.0, 18.0, true} << 0
                                  << 90.0;
        QTest::newRow("us to si") << "BloodChemConversion" << QVariantList{90.0, 18.0, false} << 0
                                  << 5.0;
        // Seven months before 15 January 2024 and five months before 15 September 2024 bound the
        // window, which is 305 days long with its leap day.
        QTest::newRow("heartworm window")
            << "HeartWorm" << QVariantList{2024, 1, 15, 2024, 9, 15} << 0
            << double(QDate(2023, 6, 15).daysTo(QDate(2024, 4, 15)));
    }
    void answers() {
        QFETCH(QString, operation);
        QFETCH(QVariantList, arguments);
        QFETCH(int, position);
        QFETCH(double, expected);
        const QStringList answer = call(operation, arguments);
        QVERIFY2(answer.size() > position, qPrintable(answer.join(',')));
        QVERIFY2(qAbs(answer.at(position).toDouble() - expected) < 1e-9,
                 qPrintable(answer.join(',')));
    }

    void aNilOrUnreadableValueIsTheSendersFault_data() {
        QTest::addColumn<QVariantList>("arguments");
        QTest::newRow("nil weight") << QVariantList{"dog", QVariant()};
        QTest::newRow("weight that is no number") << QVariantList{"dog", "heavy"};
    }
    void aNilOrUnreadableValueIsTheSendersFault() {
        QFETCH(QVariantList, arguments);
        const CallOutcome outcome = awaitToken(service->send(QStringLiteral("GetBSA"), arguments));
        QVERIFY2(outcome.faulted, qPrintable(outcome.result.toString()));
        QVERIFY2(outcome.fault.faultCode.contains(QLatin1String("Client")) ||
                     outcome.fault.faultCode.contains(QLatin1String("Sender")),
                 qPrintable(outcome.fault.faultCode));
        QVERIFY2(outcome.fault.faultString.contains(QLatin1String("kgWeight")),
                 qPrintable(outcome.fault.faultString));
    }

    void heartwormDates() {
        const QStringList answer = call(QStringLiteral("HeartWorm"), {2024, 1, 15, 2024, 9, 15});
        QCOMPARE(answer.mid(1), (QStringList{"6/15/2023", "4/15/2024"}));
    }

    void chocolateOutcomeText() {
        const QStringList answer =
            call(QStringLiteral("ChocTox"), {10.0, "kg", 58.0, 6.0, 28.35, "gm"});
        QCOMPARE(answer.size(), 4);
        QVERIFY(!answer.at(3).isEmpty());
    }

    void listFiles_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("root");
        QTest::newRow("analytes") << DeploymentSettings::AnalyteListAddress << "<bloodChemDrugs>";
        QTest::newRow("chocolates") << DeploymentSettings::ChocolateListAddress << "<chocolates>";
        QTest::newRow("drugs") << DeploymentSettings::EmergencyDrugListAddress << "<drugs>";
        QTest::newRow("dog") << DeploymentSettings::DogConditionListAddress << "<conditions>";
        QTest::newRow("cat") << DeploymentSettings::CatConditionListAddress << "<conditions>";
    }
    void listFiles() {
        QFETCH(QString, key);
        QFETCH(QString, root);
        HttpRequest request;
        // The spy is attached before the request starts so that a quick finish is not missed;
        // wait() then runs the event loop for up to ten seconds.
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(QUrl(DeploymentSettings::instance().text(qPrintable(key))));
        QVERIFY(done.wait(10000));
        QVERIFY(request.succeeded());
        QVERIFY(request.text().contains(root));
    }
};

// Q_OBJECT stands in a class declared in a .cpp here, so the moc output has to be included after
// the class for the build to link.
QTEST_MAIN(TestCalcService)
#include "tst_CalcService.moc"
