/*
 * Checks the infusion calculator from its input form to the service's answer. The fill helper
 * opens the form and enters the four numbers and the method, and the tests then press Calculate
 * and look at one of three things: the alert that kept the form on screen, the converted values in
 * the last request, or the result lines. One test opens the result screen directly with its
 * parameters, which bypasses the form and its checks.
 */
#include "CalcTestApp.h"

#include "helper/component/MultiSelectComponent.h"
#include "view/choctoxcalc/CRICalc.h"

#include <QRegularExpression>

// The constant-rate infusion calculator: the drug share against the bag for either method,
// the values sent in the service's units and the result lines.
class TestCRICalc : public QObject {
    Q_OBJECT
    std::unique_ptr<CalcTestApp> t;

    // Selects by position, so the tests depend on the order of the entries in each chooser. It
    // returns void because QVERIFY2 leaves the function with a bare return when the field is
    // missing.
    void choose(const QString& chooser, int index) {
        auto* field = t->find<MultiSelectComponent>(chooser);
        QVERIFY2(field, qPrintable(chooser));
        field->setSelectedIndex(index);
    }
    // Sets no units and no bag size, so callers work with the form's initial ones: µg/kg/min for
    // the dose, mg/ml for the concentration, ml/kg/hr for the fluid. Method 0 is add and 1 is
    // replace.
    void fill(const QString& weight, const QString& dose, const QString& concentration,
              const QString& fluid, int method) {
        t->open("CRICalc");
        t->type("weight_input", weight);
        t->type("targetDose_input", dose);
        t->type("concentration_input", concentration);
        t->type("fluidRate_input", fluid);
        choose("method_input", method);
    }

private slots:
    // Runs before each test function and again for each data row, so no row sees fields or alerts
    // from the one before. If the sign-in check fails, QtTest does not run the test function that
    // follows.
    void init() {
        t = std::make_unique<CalcTestApp>();
        QVERIFY(t->signedIn);
    }
    void cleanup() { t.reset(); }

    // A row's number is the drug's flow divided by the fluid's flow. For 10 kg, 10 µg/kg/min, 5
    // mg/ml and 2 ml/kg/hr the drug needs 10 x 10 x 60 / 1000 = 6 mg/hr, which is 1.2 ml/hr,
    // against 20 ml/hr of fluid: 0.06. Adding is refused above 0.1 and replacing above 1, so 0.6
    // fails for one method and passes for the other.
    void drugShareAgainstTheBag_data() {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("dose");
        QTest::addColumn<QString>("concentration");
        QTest::addColumn<QString>("fluid");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("message");
        // Taken from the calculator itself, so a change of its wording does not break these rows;
        // the other messages are spelled out and have to match exactly.
        const QString tooMuch = CRICalc::drugVolumeMessage();
        const QString bag = "Cannot replace with a volume greater than the bag can hold.";
        QTest::newRow("0.06 add") << "10"
                                  << "10"
                                  << "5"
                                  << "2" << 0 << "";
        QTest::newRow("0.06 replace") << "10"
                                      << "10"
                                      << "5"
                                      << "2" << 1 << "";
        QTest::newRow("0.6 add") << "10"
                                 << "100"
                                 << "5"
                                 << "2" << 0 << tooMuch;
        QTest::newRow("0.6 replace") << "10"
                                     << "100"
                                     << "5"
                                     << "2" << 1 << "";
        QTest::newRow("1.2 add") << "10"
                                 << "200"
                                 << "5"
                                 << "2" << 0 << tooMuch;
        QTest::newRow("1.2 replace") << "10"
                                     << "200"
                                     << "5"
                                     << "2" << 1 << bag;
        // On the limit, which still passes: 20 x 50 x 60 / 1000 = 60 mg/hr, at 7.5 mg/ml 8 ml/hr,
        // against 20 x 4 = 80 ml/hr of fluid. A comparison that counted 0.1 itself as too much
        // would fail here.
        QTest::newRow("exactly 0.1 add") << "20"
                                         << "50"
                                         << "7.5"
                                         << "4" << 0 << "";
        // The same edge for replacing: 30 mg/hr at 3 mg/ml is 10 ml/hr, exactly the 10 ml/hr of
        // fluid, so the share is 1 and the calculation goes on.
        QTest::newRow("exactly 1 replace") << "10"
                                           << "50"
                                           << "3"
                                           << "1" << 1 << "";
        // The weight cancels out of the share, so the share alone would not catch a zero; the
        // field needs its own check. A zero concentration would be a divisor.
        QTest::newRow("zero weight") << "0"
                                     << "10"
                                     << "5"
                                     << "2" << 0 << "Please enter a valid weight.";
        QTest::newRow("zero concentration") << "10"
                                            << "10"
                                            << "0"
                                            << "2" << 1 << "Please enter a valid concentration.";
        QTest::newRow("blank dose") << "10"
                                    << " "
                                    << "5"
                                    << "2" << 0 << "Please enter a valid target dose.";
        QTest::newRow("negative fluid") << "10"
                                        << "10"
                                        << "5"
                                        << "-2" << 0 << "Please enter a valid fluid rate.";
    }
    void drugShareAgainstTheBag() {
        QFETCH(QString, weight);
        QFETCH(QString, dose);
        QFETCH(QString, concentration);
        QFETCH(QString, fluid);
        QFETCH(int, method);
        QFETCH(QString, message);
        fill(weight, dose, concentration, fluid, method);
        // Kept only to be compared with the active view after the press, never dereferenced.
        const toolkit::View* input = t->active();
        t->press("btnCalculate");
        QCOMPARE(CalcTestApp::alertText(), message);
        // An accepted form pushes the result screen and a refused one stays, so the view changes
        // exactly when no message is expected. alertText() gives an empty string when no alert is
        // open, which is what the passing rows compare with.
        QCOMPARE(t->active() != input, message.isEmpty());
    }

    void otherBagSizeMustBeANumberAboveZero() {
        fill("10", "10", "5", "2", 0);
        // The fifth entry is the one that brings up the free-text bag size; left empty, that field
        // has to stop the calculation.
        choose("bagSize_input", 4);
        QVERIFY(t->find<QWidget>("otherBagSize_txt")->isVisible());
        t->press("btnCalculate");
        QCOMPARE(CalcTestApp::alertText(), QStringLiteral("Please enter a valid bag size."));
        CalcTestApp::closeAlert();
        t->type("otherBagSize_txt", "750");
        t->press("btnCalculate");
        QVERIFY(t->waitForAnswer());
        QCOMPARE(t->text("inputBagSize"), QStringLiteral("Bag size: 750 ml"));
    }

    void resultInTheUnitsEntered() {
        fill("10", "10", "5", "2", 0);
        t->app->screenshot("calc_cri_input");
        t->press("btnCalculate");
        QVERIFY(t->waitForAnswer());
        const QByteArray body = t->calcRequests().last();
        // The service takes fluid per day and the form has it per hour: 2 x 24 = 48. The dose is
        // already in µg/kg/min and goes out unchanged.
        QCOMPARE(CalcTestApp::sent(body, "mlKgDayFluidRate"), 48.0);
        QCOMPARE(CalcTestApp::sent(body, "ugKgMinTargetDose"), 10.0);
        QCOMPARE(t->text("inputTargetDose"), QString::fromUtf8("Target dose: 10 µg/kg/min"));
        QCOMPARE(t->text("inputFluidRate"), QStringLiteral("Fluid rate: 2 ml/kg/hr"));
        QCOMPARE(t->text("inputMethod"), QStringLiteral("Method: add"));
        // The figures hang together through a 1000 ml bag: 0.06 x 1000 = 60 ml of drug, 10 kg x 2
        // = 20 ml/hr or 480 a day, and 1000 / 20 = 50 hours, which is 2.08 days.
        QCOMPARE(t->text("resultText"),
                 QStringLiteral("Volume of drug to add: 60 ml\nFlow rate: 20 ml/hr (480 ml/day)\n"
                                "Estimated time: 50 hours (2.08 days)"));
        t->app->screenshot("calc_cri_result");
    }

    // A unit reads as the user writes it ("g", "µg"); the service gets its key ("gm").
    void unitsReadAsWordsAndGoByTheirKeys() {
        fill("10", "10", "5", "2", 0);
        auto* concentration = t->find<MultiSelectComponent>("concQuantityUnits_input");
        QVERIFY(concentration);
        concentration->setSelectedIndex(2);
        QCOMPARE(concentration->text(), "g");
        QCOMPARE(t->find<MultiSelectComponent>("doseQuantityUnits_input")->text(),
                 QString::fromUtf8("µg"));
        t->press("btnCalculate");
        QVERIFY(t->waitForAnswer());
        // 5 g/ml becomes 5000 mg/ml in the request, while the result screen repeats the figure and
        // unit as entered.
        QCOMPARE(CalcTestApp::sent(t->calcRequests().last(), "mgMlConcentration"), 5000.0);
        QCOMPARE(t->text("inputConcentration"), QStringLiteral("Concentration: 5 g/ml"));
    }

    void replaceShowsNoTime() {
        // The parameters carry unit keys such as "ug", not the words the form displays, and the
        // numbers are passed as numbers.
        t->open("CRICalcResult", QVariantMap{{"species", "dog"},
                                             {"bodyWeight", 10},
                                             {"weightUnits", "kg"},
                                             {"targetDose", 3},
                                             {"doseQuantityUnits", "ug"},
                                             {"doseWeightUnits", "kg"},
                                             {"doseTimeUnits", "hr"},
                                             {"concentration", 5},
                                             {"concQuantityUnits", "mg"},
                                             {"concVolUnits", "ml"},
                                             {"method", "replace"},
                                             {"bagSize", 500},
                                             {"fluidRate", 48},
                                             {"fluidRateWeightUnits", "kg"},
                                             {"fluidRateTimeUnits", "day"}});
        QVERIFY(t->waitForAnswer());
        const QByteArray body = t->calcRequests().last();
        // An hourly dose is divided by 60: 3 / 60 = 0.05 µg/kg/min. The fluid is per day already,
        // so 48 stays 48.
        QCOMPARE(CalcTestApp::sent(body, "ugKgMinTargetDose"), 0.05);
        QCOMPARE(CalcTestApp::sent(body, "mlKgDayFluidRate"), 48.0);
        QVERIFY(!t->text("resultText").contains("Estimated time"));
    }
};

QTEST_MAIN(TestCRICalc)
#include "tst_CRICalc.moc"
