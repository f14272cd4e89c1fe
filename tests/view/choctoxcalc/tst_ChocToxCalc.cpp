/*
 * Most of these tests work the calculator as a user would: open the input view, wait for the
 * chocolate list, pick an entry, type a weight and a quantity, and press Calculate. A refused
 * input is judged by the alert's title, an accepted one by the request sent or by the labels, dog
 * and marker of the result view. The band and marker arithmetic is also tested directly through
 * two static functions, and one test opens the result view with ready-made values. The app object
 * is shared by the helpers and rebuilt around each data row, so nothing typed in one row reaches
 * the next.
 */
#include "CalcTestApp.h"

#include "helper/component/MultiSelectComponent.h"
#include "toolkit/ArrayCollection.h"
#include "view/choctoxcalc/ChocToxCalcResult.h"
#include "view/components/ColorSlider.h"

#include <QRegularExpression>

#include <limits>

// The chocolate toxicity calculator: its checks, the percentage rule, the band's dog and the
// marker on the colour bar.
class TestChocToxCalc : public QObject {
    Q_OBJECT
    std::unique_ptr<CalcTestApp> t;

    MultiSelectComponent* supply() { return t->find<MultiSelectComponent>("supplyList"); }
    // The list fills some time after the view opens, so selecting by index straight away could hit
    // an empty list. The lambda also allows for the component not being there yet, and the wait
    // gives up after 10 seconds.
    void openWithList() {
        t->open("ChocToxCalc");
        QVERIFY(QTest::qWaitFor(
            [this] { return supply() && supply()->dataProvider()->length() > 0; }, 10000));
    }
    // Looks the entry up by its name field, so tests need not rely on the list's order. Gives -1
    // when no entry has that name.
    int indexOf(const QString& name) {
        for (int i = 0; i < supply()->dataProvider()->length(); ++i)
            if (supply()->dataProvider()->getItemAt(i).toMap().value("name").toString() == name)
                return i;
        return -1;
    }
    // The entry for a free cocoa percentage is the last in the list; percentageRule confirms this
    // by checking that picking it shows otherGroup. It is valid only once the list has loaded, as
    // an empty list gives -1.
    int otherIndex() { return supply()->dataProvider()->length() - 1; }

private slots:
    // Qt Test runs this before each test function and each data row. If the sign-in check fails
    // here, the test body is not run.
    void init() {
        t = std::make_unique<CalcTestApp>();
        QVERIFY(t->signedIn);
    }
    void cleanup() { t.reset(); }

    // The marker moves 7.5 units per mg/kg: 34 gives 255, and the scale ends at 60, which gives
    // 450. The rows sit on the band edges: 30 already belongs to band 1, while 55 is still band 3
    // and 55.01 is band 4.
    void bands_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("band");
        QTest::addColumn<double>("position");
        QTest::newRow("15 normal") << 15.0 << 0 << 112.5;
        QTest::newRow("34 vomiting") << 34.0 << 1 << 255.0;
        QTest::newRow("45 stressed") << 45.0 << 2 << 337.5;
        QTest::newRow("55 tremors") << 55.0 << 3 << 412.5;
        QTest::newRow("55.01 dead") << 55.01 << 4 << 55.01 * 7.5;
        QTest::newRow("30") << 30.0 << 1 << 225.0;
        // 75 times 7.5 would be 562.5, so this row holds the marker to the end of the scale at
        // 450. The next row does the same at the start, where -2 gives 0 and not -15.
        QTest::newRow("60 and more at the end") << 75.0 << 4 << 450.0;
        QTest::newRow("0 or less at the start") << -2.0 << 0 << 0.0;
        // A total that is not a number gives band -1. The position in this row is a filler, since
        // bands() compares positions only for bands from 0 up.
        QTest::newRow("no number: no band")
            << std::numeric_limits<double>::quiet_NaN() << -1 << 0.0;
    }
    void bands() {
        QFETCH(double, total);
        QFETCH(int, band);
        QFETCH(double, position);
        QCOMPARE(ChocToxCalcResult::bandOf(total), band);
        if (band >= 0)
            QCOMPARE(ChocToxCalcResult::markerPosition(total), position);
    }

    // Rows with several faults fix the order of the checks. With nothing filled in, the missing
    // chocolate is reported first; with a bad weight and an empty quantity, the weight is. A
    // weight of 0 is refused just like text.
    void checksInOrder_data() {
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("title");
        QTest::newRow("no chocolate") << false << ""
                                      << ""
                                      << "Information";
        QTest::newRow("weight before quantity") << true << "abc"
                                                << ""
                                                << "Error: Invalid weight";
        QTest::newRow("zero weight") << true << "0"
                                     << "10"
                                     << "Error: Invalid weight";
        QTest::newRow("quantity") << true << "10"
                                  << "x"
                                  << "Error: Invalid quantity";
    }
    void checksInOrder() {
        QFETCH(bool, pick);
        QFETCH(QString, weight);
        QFETCH(QString, quantity);
        QFETCH(QString, title);
        openWithList();
        if (pick)
            supply()->setSelectedIndex(1);
        t->type("weight_input", weight);
        t->type("quantity_input", quantity);
        t->press("btnCalculate");
        QCOMPARE(CalcTestApp::alertTitle(), title);
    }

    // Percentages of 60 and 72 have fixed values, while others follow 3.572677165 * percent -
    // 0.107874016, so 50 gives 178.525984234. The formula would give about 214.253 for 60, not
    // 214.3. "60.0" and "060" show that the match is on the number, while the name keeps the text
    // as typed. The accepted range excludes 0 and includes 100.
    void percentageRule_data() {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<double>("chocType");
        QTest::addColumn<QString>("name");
        QTest::newRow("60") << "60"
                            << "" << 214.3 << "60% Cocoa";
        QTest::newRow("60.0") << "60.0"
                              << "" << 214.3 << "60.0% Cocoa";
        QTest::newRow("060") << "060"
                             << "" << 214.3 << "060% Cocoa";
        QTest::newRow("72") << "72"
                            << "" << 257.1 << "72% Cocoa";
        QTest::newRow("50 by formula") << "50"
                                       << "" << 178.525984234 << "50% Cocoa";
        QTest::newRow("100 passes") << "100"
                                    << "" << 3.572677165 * 100 - 0.107874016 << "100% Cocoa";
        QTest::newRow("0") << "0"
                           << "Error: Invalid percent" << 0.0 << "";
        QTest::newRow("100.5") << "100.5"
                               << "Error: Invalid percent" << 0.0 << "";
        QTest::newRow("empty") << ""
                               << "Error: Invalid percent" << 0.0 << "";
    }
    void percentageRule() {
        QFETCH(QString, percent);
        QFETCH(QString, refused);
        QFETCH(double, chocType);
        QFETCH(QString, name);
        openWithList();
        supply()->setSelectedIndex(otherIndex());
        QVERIFY(t->find<QWidget>("otherGroup")->isVisible());
        t->type("other_input", percent);
        t->type("weight_input", "10");
        t->type("quantity_input", "100");
        t->press("btnCalculate");
        // An empty refused column marks a row that must be accepted. A refused row ends at its
        // alert, as there is no answer to wait for.
        if (!refused.isEmpty()) {
            QCOMPARE(CalcTestApp::alertTitle(), refused);
            return;
        }
        QVERIFY(t->waitForAnswer());
        // The tolerance is far smaller than the gap between the fixed values and the formula, so
        // using the wrong one of the two fails here.
        QVERIFY(qAbs(CalcTestApp::sent(t->calcRequests().last(), "chocType") - chocType) < 1e-9);
        QCOMPARE(t->text("inputChocType"), "Type of Chocolate: " + name);
    }

    // Leaves unreadable text in the percent field, then switches to a listed chocolate. The field
    // is hidden and its text must not block the calculation.
    void listedChocolateIgnoresThePercentField() {
        openWithList();
        supply()->setSelectedIndex(otherIndex());
        t->type("other_input", "abc");
        supply()->setSelectedIndex(indexOf("Milk chocolate"));
        QVERIFY(!t->find<QWidget>("otherGroup")->isVisible());
        t->type("weight_input", "10");
        // 283.5 g is 10 oz at 28.35 g each. With the 58 and 6 mg per oz that
        // smallDoseShowsTheNormalDog passes for milk chocolate, 10 kg of body weight gives 580 /
        // 10 = 58 and 640 / 10 = 64 mg/kg.
        t->type("quantity_input", "283.5");
        t->app->screenshot("calc_choctox_input");
        t->press("btnCalculate");
        QVERIFY(t->waitForAnswer());
        QCOMPARE(t->text("inputWeight"), QStringLiteral("Body Weight: 10 kg"));
        QCOMPARE(t->text("inputQuantity"), QStringLiteral("Quantity: 283.5 g"));
        QCOMPARE(t->text("resultTheo"), QStringLiteral("Dose Theobromine Received: 58 mg/kg"));
        QCOMPARE(t->text("resultMethyl"), QStringLiteral("Total Dose Methylxanthine: 64 mg/kg"));
        QVERIFY(t->text("resultOutcome").startsWith("Anticipated Outcome: Seizures"));
        QVERIFY(t->find<QWidget>("dogAnimDead")->isVisible());
        QVERIFY(!t->find<QWidget>("dogAnimNormal")->isVisible());
        // 64 mg/kg is past the end of the scale, so the marker position is 450. The arrow's left
        // edge lies 15 units before it, at 435.
        QCOMPARE(t->find<ColorSlider>("colorSlider")->arrowLeft(), std::optional<double>(435));
        t->app->screenshot("calc_choctox_result");
    }

    // Opens the result view directly with the values the form would otherwise supply, so no list
    // is needed. 1 oz holds 58 + 6 = 64 mg, and over 20 kg that is 3.2 mg/kg, in the lowest band.
    // The arrow's left edge is then 24 - 15 = 9.
    void smallDoseShowsTheNormalDog() {
        t->open("ChocToxCalcResult", QVariantMap{{"bodyWeight", 20},
                                                 {"weightUnits", "kg"},
                                                 {"quantity", 1},
                                                 {"quantityUnits", "oz"},
                                                 {"chocType", 58},
                                                 {"caffType", 6},
                                                 {"chocName", "Milk chocolate"}});
        QVERIFY(t->waitForAnswer());
        QCOMPARE(t->text("resultMethyl"), QStringLiteral("Total Dose Methylxanthine: 3.2 mg/kg"));
        QVERIFY(t->find<QWidget>("dogAnimNormal")->isVisible());
        QCOMPARE(t->find<ColorSlider>("colorSlider")->arrowLeft(),
                 std::optional<double>(3.2 * 7.5 - 15));
    }
};

QTEST_MAIN(TestChocToxCalc)
#include "tst_ChocToxCalc.moc"
