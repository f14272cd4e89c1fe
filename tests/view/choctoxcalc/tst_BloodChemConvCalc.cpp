/*
 * Drives the conversion screen through its widgets, from the entered amount to the result
 * sentence, with a newly built signed-in app for each run. The analyte list fills some time after
 * the screen opens, so the tests go through openWithList before they choose or press anything. A
 * conversion is then checked at both ends: the factor in the last request and the text on the
 * result screen.
 */
#include "CalcTestApp.h"

#include "helper/component/MultiSelectComponent.h"
#include "toolkit/ArrayCollection.h"

#include <QRegularExpression>

// The blood chemistry conversion: labels per direction, the reciprocal of the list's factor
// sent, the converted amount shown.
class TestBloodChemConvCalc : public QObject {
    Q_OBJECT
    std::unique_ptr<CalcTestApp> t;

    MultiSelectComponent* list() { return t->find<MultiSelectComponent>("bloodChemList"); }
    void openWithList() {
        t->open("BloodChemConvCalc");
        QVERIFY(QTest::qWaitFor([this] { return list() && list()->dataProvider()->length() > 0; },
                                10000));
    }

private slots:
    void init() {
        t = std::make_unique<CalcTestApp>();
        QVERIFY(t->signedIn);
    }
    // Destroys the app before the next init builds another; assigning over it there would
    // construct the new one while the old still stood.
    void cleanup() { t.reset(); }

    // With amount and analyte both missing only the amount is reported, so the second message can
    // be reached only once a quantity is in.
    void checksInOrder() {
        openWithList();
        t->press("btnCalculate");
        QCOMPARE(CalcTestApp::alertText(), QStringLiteral("Please enter a valid quantity."));
        CalcTestApp::closeAlert();
        t->type("amount_input", "5");
        t->press("btnCalculate");
        QCOMPARE(CalcTestApp::alertText(), QStringLiteral("Please select an analyte."));
    }

    void labelsFollowTheDirectionAndTheChoiceStays() {
        openWithList();
        list()->setSelectedIndex(0);
        QCOMPARE(list()->text(), QStringLiteral("Glucose (mmol/L->mg/dL)"));
        QTest::mouseClick(t->find<QRadioButton>("USSI"), Qt::LeftButton);
        QCOMPARE(list()->text(), QStringLiteral("Glucose (mg/dL->mmol/L)"));
    }

    void reciprocalSentAndAmountShown_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("shown");
        QTest::newRow("SI to US") << "SIUS"
                                  << "5 mmol/L of Glucose converts to 90.09 mg/dL";
        QTest::newRow("US to SI") << "USSI"
                                  << "5 mg/dL of Glucose converts to 0.28 mmol/L";
    }
    void reciprocalSentAndAmountShown() {
        QFETCH(QString, direction);
        QFETCH(QString, shown);
        openWithList();
        QTest::mouseClick(t->find<QRadioButton>(direction), Qt::LeftButton);
        list()->setSelectedIndex(0);
        t->type("amount_input", "5.0");
        t->app->screenshot("calc_bloodchem_input_" + direction);
        t->press("btnCalculate");
        QVERIFY(t->waitForAnswer());
        // Either direction sends 1 / 0.0555, about 18.018. Only the shown amount differs: 5 x
        // 18.018 = 90.09 from SI to US, and 5 x 0.0555 = 0.2775, shown as 0.28, from US to SI.
        QCOMPARE(CalcTestApp::sent(t->calcRequests().last(), "factor"), 1 / 0.0555);
        QCOMPARE(t->text("resultText"), shown);
        t->app->screenshot("calc_bloodchem_result_" + direction);
    }
};

QTEST_MAIN(TestBloodChemConvCalc)
#include "tst_BloodChemConvCalc.moc"
