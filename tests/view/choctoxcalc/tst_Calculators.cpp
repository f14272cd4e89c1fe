#include "CalcTestApp.h"

#include "view/choctoxcalc/TRANCalc.h"
#include "view/choctoxcalc/TRANCalcResult.h"

#include "helper/component/MultiSelectComponent.h"
#include "toolkit/ArrayCollection.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>

// The calculators from their input screens to the service's answer: checks and their
// confirmations, values sent, texts shown, a failed call said and tried again.
class TestCalculators : public QObject {
    Q_OBJECT
    std::unique_ptr<CalcTestApp> t;

    // The class check makes a wrong or missing catalogue entry fail here and not later as a field
    // that cannot be found; it relies on screen names being equal to class names.
    void openInput(const QString& screen) {
        t->open(screen);
        QTest::qWait(50);
        QCOMPARE(t->active()->metaObject()->className(), screen.toLatin1());
    }
    void check(const QString& radio) {
        auto* button = t->find<QRadioButton>(radio);
        QVERIFY2(button, qPrintable(radio));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Presses Calculate and answers the confirmations in turn; the titles seen, then
    // "result" when the result screen was pushed.
    QStringList calculate(const QStringList& answers = {}) {
        QStringList seen;
        const toolkit::View* input = t->active();
        t->press("btnCalculate");
        // Closing one alert may open the next from its close handler, so the loop asks afresh each
        // time. Alerts beyond the given answers are cancelled and still listed, so an unexpected
        // question shows up in the comparison. With {"YES", "CANCEL"} a third alert would be
        // cancelled too. Answers left over are ignored.
        for (int i = 0; CalcTestApp::shownAlert(); ++i) {
            seen << CalcTestApp::alertTitle();
            // The temporary behind qPrintable lives until the end of the full expression, so the
            // pointer stays valid throughout the closeAlert call.
            CalcTestApp::closeAlert(i < answers.size() ? qPrintable(answers.at(i)) : "CANCEL");
        }
        // Compares views only and does not wait for the service, so "result" means the form was
        // accepted, not that an answer came.
        if (t->active() != input)
            seen << QStringLiteral("result");
        return seen;
    }

private slots:
    void init() {
        t = std::make_unique<CalcTestApp>();
        QVERIFY(t->signedIn);
    }
    // Runs after a failed test as well, and the app's destructor closes an alert that was left
    // open.
    void cleanup() { t.reset(); }

    // Every number field of a calculator takes digits and a decimal point, never letters.
    void numberFieldsTakeNoLetters_data() {
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"BSACalc", "TRANCalc", "PHLECalc", "BloodChemConvCalc",
                                   "ChocToxCalc", "EMERCalc", "CRICalc", "RERCalc"})
            QTest::newRow(screen) << QString::fromLatin1(screen);
    }
    void numberFieldsTakeNoLetters() {
        QFETCH(QString, screen);
        openInput(screen);
        int fields = 0;
        for (auto* field : t->active()->findChildren<QLineEdit*>()) {
            // Limits the test to the number fields by their name ending; a line edit named
            // otherwise, such as the other bag size, is skipped.
            if (!field->objectName().endsWith(QLatin1String("_input")))
                continue;
            ++fields;
            QVERIFY2(field->inputMethodHints() & Qt::ImhFormattedNumbersOnly,
                     qPrintable(field->objectName()));
            field->clear();
            // Sent key by key, so that the field's own filtering applies: the letters are dropped
            // and 1, 2, the point and 5 remain.
            QTest::keyClicks(field, "ab12x.5kg");
            QCOMPARE(field->text(), QString("12.5"));
        }
        // Without this a screen whose fields were renamed would pass with nothing tested.
        QVERIFY(fields > 0);
    }

    // These texts are put in with setText, which a validator does not block, so they reach the
    // check behind Calculate even where typing them would be impossible. An exponent is a valid
    // number there: "1e1" is 10.
    void weightChecks_data() {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<bool>("passes");
        QTest::newRow("decimal comma") << "12,5" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("negative") << "-3" << false;
        QTest::newRow("nan") << "nan" << false;
        QTest::newRow("exponent") << "1e1" << true;
    }
    void weightChecks() {
        QFETCH(QString, weight);
        QFETCH(bool, passes);
        openInput("BSACalc");
        t->type("weight_input", weight);
        const QStringList seen = calculate({"OK"});
        // A refusal is one alert titled "Information" and no result screen; the "OK" handed to
        // calculate goes unused when the weight passes.
        QCOMPARE(seen, passes ? QStringList{"result"} : QStringList{"Information"});
    }

    void bodySurfaceAreaInPounds() {
        openInput("BSACalc");
        t->type("weight_input", "10");
        check("lb");
        t->app->screenshot("calc_bsa_input");
        QCOMPARE(calculate(), QStringList{"result"});
        QVERIFY(t->waitForAnswer());
        // Pounds are divided by 2.205 before sending: 10 / 2.205 = 4.535147... kg. QCOMPARE allows
        // doubles a tiny relative difference, so the number's trip through text does no harm.
        QCOMPARE(CalcTestApp::sent(t->calcRequests().last(), "kgWeight"), 4.535147392290249);
        QCOMPARE(t->text("inputSpecies"), QStringLiteral("Species: dog"));
        QCOMPARE(t->text("inputWeight"), QStringLiteral("Body weight: 10 lb"));
        // Worked out here apart from the service: 4.535 to the power 2/3 is about 2.740, times
        // 10.1 / 100 gives 0.2767, and the floor with 0.5 added rounds it to three decimals,
        // 0.277.
        const double classic =
            std::floor(10.1 * std::pow(10 / 2.205, 2.0 / 3) / 100 * 1000 + 0.5) / 1000;
        QVERIFY2(
            t->text("resultText").startsWith("Classic: " + QString::number(classic) + " sq m\n"),
            qPrintable(t->text("resultText")));
        t->app->screenshot("calc_bsa_result");
    }

    // A 30 kg cat has to show dashes in this one line while the call itself counts as answered.
    // The parameters go straight to the result screen, so no input check is involved.
    void ettingerDashesAndNaN() {
        t->fixture->server().injectFault(StandinPaths::CalcService, StandinFault::delay(0));
        t->open("BSACalcResult",
                QVariantMap{{"species", "cat"}, {"bodyWeight", 30.0}, {"weightUnits", "kg"}});
        QVERIFY(t->waitForAnswer());
        QVERIFY2(t->text("resultText").contains("Ettinger: -- sq m\n"),
                 qPrintable(t->text("resultText")));
    }

    void failedCallIsSaidAndTriedAgain() {
        openInput("BSACalc");
        t->type("weight_input", "12.50");
        t->fixture->server().injectFault(StandinPaths::CalcService, StandinFault::amfFault());
        QCOMPARE(calculate(), QStringList{"result"});
        auto* retry = t->find<QPushButton>("btnRetry");
        // The button becoming visible marks the end of the failed call. Only after that can the
        // hidden busy indicator and the open alert be checked.
        QVERIFY(QTest::qWaitFor([retry] { return retry->isVisible(); }, 10000));
        QVERIFY(!t->find<QWidget>("bi")->isVisible());
        QVERIFY(CalcTestApp::shownAlert());
        t->app->screenshot("calc_result_failed");
        CalcTestApp::closeAlert();
        // Order matters: the fault is cleared first, so the retry on the same result screen can
        // get a real answer.
        t->fixture->server().clearFaults();
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(t->waitForAnswer());
        // The result screen formats the number, so "12.50" reads 12.5 here, while the input screen
        // further down must still hold the text exactly as typed.
        QCOMPARE(t->text("inputWeight"), QStringLiteral("Body weight: 12.5 kg"));
        QVERIFY(!retry->isVisible());
        // Back shows the input screen with its value.
        t->press("btnBackToInputs");
        QTest::qWait(400);
        QCOMPARE(t->find<QLineEdit>("weight_input")->text(), QStringLiteral("12.50"));
    }

    void garbledAnswerIsSaid() {
        openInput("BSACalc");
        t->type("weight_input", "5");
        // An answer that arrives but cannot be read has to end like a failed call, with the retry
        // button on offer.
        t->fixture->server().injectFault(StandinPaths::CalcService, StandinFault::garbageBody());
        QCOMPARE(calculate(), QStringList{"result"});
        auto* retry = t->find<QPushButton>("btnRetry");
        QVERIFY(QTest::qWaitFor([retry] { return retry->isVisible(); }, 10000));
    }

    void backToCalculatorsPushesANewMenu() {
        t->open("BSACalcResult",
                QVariantMap{{"species", "dog"}, {"bodyWeight", 10.0}, {"weightUnits", "kg"}});
        QVERIFY(t->waitForAnswer());
        const int depth = t->app->navigator()->length();
        t->press("btnCalculators");
        QTest::qWait(400);
        QCOMPARE(t->active()->title(), QStringLiteral("Calculators"));
        // The menu is put on top of the stack, not reached by popping back to an earlier one, so
        // the depth grows by one.
        QCOMPARE(t->app->navigator()->length(), depth + 1);
    }

    // The rows fix both the limits and their order. Refusals, titled "Information", come before
    // questions: 50 to 60 is only refused, although 50 is also below the 70 that would ask. A drop
    // of 25 (80 to 55) is refused and one of 24 (80 to 56) goes on. A current value up to 70 asks
    // first, then a desired value below 60, so 65 to 50 asks twice.
    void phlebotomyChecks_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("above 100 before desired is read")
            << "101"
            << "" << QStringList{"OK"} << QStringList{"Information"};
        QTest::newRow("difference of 25")
            << "80"
            << "55" << QStringList{"OK"} << QStringList{"Information"};
        QTest::newRow("difference below 25, desired below 60")
            << "80"
            << "56" << QStringList{"YES"} << QStringList{"Error: HCTd < 60", "result"};
        QTest::newRow("desired above current")
            << "50"
            << "60" << QStringList{"OK"} << QStringList{"Information"};
        QTest::newRow("70 asks") << "70"
                                 << "60" << QStringList{"YES"}
                                 << QStringList{"Error: HCTa <= 70.", "result"};
        QTest::newRow("71 pushes") << "71"
                                   << "60" << QStringList{} << QStringList{"result"};
        // A difference of zero is accepted; only a desired value above the current one is refused.
        QTest::newRow("equal") << "75"
                               << "75" << QStringList{} << QStringList{"result"};
        QTest::newRow("yes goes on to the second warning")
            << "65"
            << "50" << QStringList{"YES", "YES"}
            << QStringList{"Error: HCTa <= 70.", "Error: HCTd < 60", "result"};
        QTest::newRow("cancel on the second")
            << "65"
            << "50" << QStringList{"YES", "CANCEL"}
            << QStringList{"Error: HCTa <= 70.", "Error: HCTd < 60"};
        QTest::newRow("cancel on the first")
            << "65"
            << "50" << QStringList{"CANCEL"} << QStringList{"Error: HCTa <= 70."};
        QTest::newRow("negative current")
            << "-5"
            << "50" << QStringList{"OK"} << QStringList{"Information"};
        QTest::newRow("zero desired") << "75"
                                      << "0" << QStringList{"OK"} << QStringList{"Information"};
    }
    void phlebotomyChecks() {
        QFETCH(QString, a);
        QFETCH(QString, d);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, seen);
        openInput("PHLECalc");
        t->type("weight_input", "20");
        t->type("HCTa_input", a);
        t->type("HCTd_input", d);
        QCOMPARE(calculate(answers), seen);
        // The fields are looked up in the active view, so they can be read only while the input
        // screen is still showing. Refusing or cancelling must leave both values as entered.
        if (!seen.contains("result")) {
            QCOMPARE(t->find<QLineEdit>("HCTa_input")->text(), a);
            QCOMPARE(t->find<QLineEdit>("HCTd_input")->text(), d);
        }
    }

    void phlebotomyResult() {
        openInput("PHLECalc");
        t->type("weight_input", "10");
        t->type("HCTa_input", "75");
        t->type("HCTd_input", "60");
        QCOMPARE(calculate(), QStringList{"result"});
        QVERIFY(t->waitForAnswer());
        QCOMPARE(t->text("inputHCTa"), QStringLiteral("Current hematocrit (HCTa): 75 %"));
        // 10 kg gives 900 ml of blood. From 75 to 60 is 15 points, 15 / 75 is 20 percent, and 20
        // percent of 900 ml is 180 ml. The blanks before the line breaks are part of the text
        // compared.
        QCOMPARE(
            t->text("resultText"),
            QStringLiteral("Current volume of blood: 900 ml \nHematocrit difference: 15 % \n"
                           "Percent of hematocrit to remove: 20 % \nVolume to remove: 180 ml \n"));
        t->app->screenshot("calc_phle_result");
    }

    // The order to keep is: unusable numbers first, then the species limit on the target (25 for a
    // cat, 20 for a dog), then a target below the current value, then a donor below 40. Accepting
    // one warning does not skip the later checks. The limits themselves pass, so a dog at 20 and a
    // donor at 40 raise no question.
    void transfusionChecks_data() {
        QTest::addColumn<QString>("species");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("donor");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("cat above 25, OK")
            << "cat_input"
            << "10"
            << "26"
            << "45" << QStringList{"OK"} << QStringList{"Error: HCTt > 25", "result"};
        QTest::newRow("dog at 20") << "dog_input"
                                   << "10"
                                   << "20"
                                   << "45" << QStringList{} << QStringList{"result"};
        QTest::newRow("dog at 21, OK")
            << "dog_input"
            << "10"
            << "21"
            << "45" << QStringList{"OK"} << QStringList{"Error: HCTt > 20", "result"};
        QTest::newRow("OK still meets target below current")
            << "cat_input"
            << "30"
            << "28"
            << "45" << QStringList{"OK", "OK"} << QStringList{"Error: HCTt > 25", "Information"};
        QTest::newRow("OK still meets low donor")
            << "dog_input"
            << "10"
            << "21"
            << "39" << QStringList{"OK", "YES"}
            << QStringList{"Error: HCTt > 20", "Error: HCTd < 40", "result"};
        QTest::newRow("target below current")
            << "dog_input"
            << "15"
            << "12"
            << "45" << QStringList{"OK"} << QStringList{"Information"};
        QTest::newRow("low donor asks")
            << "dog_input"
            << "10"
            << "18"
            << "39" << QStringList{"YES"} << QStringList{"Error: HCTd < 40", "result"};
        QTest::newRow("low donor cancel")
            << "dog_input"
            << "10"
            << "18"
            << "39" << QStringList{"CANCEL"} << QStringList{"Error: HCTd < 40"};
        QTest::newRow("donor 40 pushes") << "dog_input"
                                         << "10"
                                         << "18"
                                         << "40" << QStringList{} << QStringList{"result"};
        // The target of 30 is over the dog's limit as well, yet only the refusal of the empty
        // donor appears.
        QTest::newRow("empty donor before the limit")
            << "dog_input"
            << "10"
            << "30"
            << "" << QStringList{"OK"} << QStringList{"Information"};
        QTest::newRow("donor above 100")
            << "dog_input"
            << "10"
            << "18"
            << "101" << QStringList{"OK"} << QStringList{"Information"};
        // The upper end: 100 is still a valid percentage, and a target equal to the current value
        // is not below it. Only the limit warning shows, so the second answer is not used.
        QTest::newRow("100 and 100")
            << "dog_input"
            << "100"
            << "100"
            << "100" << QStringList{"OK", "OK"} << QStringList{"Error: HCTt > 20", "result"};
    }
    void transfusionChecks() {
        QFETCH(QString, species);
        QFETCH(QString, a);
        QFETCH(QString, target);
        QFETCH(QString, donor);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, seen);
        openInput("TRANCalc");
        // The species goes first, since it decides which target limit applies.
        check(species);
        t->type("weight_input", "10");
        t->type("HCTa_input", a);
        t->type("HCTt_input", target);
        t->type("HCTd_input", donor);
        QCOMPARE(calculate(answers), seen);
    }

    void targetWarningCancelWritesTheLimit() {
        openInput("TRANCalc");
        check("cat_input");
        t->type("weight_input", "4");
        t->type("HCTa_input", "10");
        t->type("HCTt_input", "26");
        t->type("HCTd_input", "45");
        t->press("btnCalculate");
        QCOMPARE(CalcTestApp::alertTitle(), QStringLiteral("Error: HCTt > 25"));
        QVERIFY(CalcTestApp::alertText().contains("Most feline patients with HCT>25"));
        QVERIFY(CalcTestApp::alertText().contains("(cat = 25), "));
        // CANCEL is the default button, so confirming without a choice does not let the high
        // target through.
        QCOMPARE(CalcTestApp::shownAlert()->defaultButtonFlag(), Alert::CANCEL);
        t->app->screenshot("calc_tran_target_warning");
        CalcTestApp::closeAlert("CANCEL");
        QCOMPARE(t->find<QLineEdit>("HCTt_input")->text(), QStringLiteral("25"));
        // Cancelling has replaced 26 by the limit of 25 in the field, and 25 is not above 25, so
        // the second try goes through without a warning.
        QCOMPARE(calculate(), QStringList{"result"});
    }

    void catTransfusionAboveFiftyIsRefused() {
        // The first 56 characters end just after "50 ml. ". A volume slightly above fifty, here
        // 50.0006, is over the limit although its rounded figure reads 50.
        QCOMPARE(TRANCalcResult::catVolumeText(50.0006).left(56),
                 QStringLiteral("Your calculation will result in a transfusion of 50 ml. "));
        openInput("TRANCalc");
        check("cat_input");
        t->type("weight_input", "10");
        t->type("HCTa_input", "10");
        t->type("HCTt_input", "25");
        t->type("HCTd_input", "45");
        QCOMPARE(calculate(), QStringList{"result"});
        // The volume is known only from the service's answer, so this alert comes after the result
        // screen has been pushed, and calculate cannot be relied on to list it.
        QVERIFY(QTest::qWaitFor([] { return CalcTestApp::shownAlert() != nullptr; }, 10000));
        QCOMPARE(CalcTestApp::alertTitle(), QStringLiteral("Error: Blood Volume > 50 ml"));
        t->app->screenshot("calc_tran_cat_volume");
        CalcTestApp::closeAlert("OK");
        QTest::qWait(400);
        // Acknowledging the alert leads back to the input screen with its entries intact, so that
        // the values can be changed there.
        QCOMPARE(t->active()->title(), QStringLiteral("Transfusion Volume"));
        QCOMPARE(t->find<QLineEdit>("HCTt_input")->text(), QStringLiteral("25"));
    }

    void transfusionResult() {
        openInput("TRANCalc");
        t->type("weight_input", "10");
        t->type("HCTa_input", "15");
        t->type("HCTt_input", "20");
        t->type("HCTd_input", "45");
        QCOMPARE(calculate(), QStringList{"result"});
        QVERIFY(t->waitForAnswer());
        // 900 ml of blood for 10 kg, times the rise of 5 points over the donor's 45, is 100 ml to
        // transfer. The target of 20 is on the dog's limit, not above it, so no warning comes
        // first.
        QCOMPARE(t->text("resultText"),
                 QStringLiteral("Current volume of blood: 900 ml \nTransfer: 100 ml blood \n"
                                "Min donor weight: 5 kg \n"));
        t->app->screenshot("calc_tran_result");
    }

    void energyInKilojoules() {
        openInput("RERCalc");
        // The conditions arrive after the screen opens; until then a species tap would have no
        // first condition to select.
        QVERIFY(QTest::qWaitFor(
            [this] {
                return t->find<MultiSelectComponent>("conditionList")->dataProvider()->length() > 0;
            },
            10000));
        t->type("weight_input", "16");
        QCOMPARE(calculate({"OK"}), QStringList{"Information"}); // no condition chosen yet
        check("cat_input");
        check("dog_input"); // a species tap selects that list's first condition
        QCOMPARE(t->find<MultiSelectComponent>("conditionList")->text(),
                 QStringLiteral("Neutered adult"));
        check("KJ_input");
        t->app->screenshot("calc_rer_input");
        QCOMPARE(calculate(), QStringList{"result"});
        QVERIFY(t->waitForAnswer());
        QCOMPARE(t->text("inputCondition"), QStringLiteral("Condition: Neutered adult"));
        // 16 to the power 0.75 is 8, so the resting need is 70 x 8 = 560 kcal, times 4.184 =
        // 2343.04 kJ. The neutered adult's factor of 1.6 makes it 3748.864, shown with two
        // decimals.
        QCOMPARE(t->text("resultText"),
                 QStringLiteral("RER: 2343.04 kJ/day \nMER: 3748.86 kJ/day"));
        t->app->screenshot("calc_rer_result");
    }

    void missingListFileIsSaidAndRetried() {
        // Set before the screen opens, as the list is requested from there; the wildcard covers
        // whichever list file the screen asks for.
        t->fixture->server().injectFault("/members/Calculators2/lists/*",
                                         StandinFault::httpStatus(404));
        openInput("RERCalc");
        auto* retry = t->find<QPushButton>("btnRetry");
        QVERIFY(QTest::qWaitFor([retry] { return retry->isVisible(); }, 10000));
        // Does nothing more than process events if no alert is open, so the test does not insist
        // on one here.
        CalcTestApp::closeAlert();
        t->fixture->server().clearFaults();
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor(
            [this] {
                return t->find<MultiSelectComponent>("conditionList")->dataProvider()->length() > 0;
            },
            10000));
        // Once the list has loaded, the button must be gone again, since it stands for a load that
        // failed.
        QVERIFY(!retry->isVisible());
    }
};

// Provides main() with a QApplication, which the widgets need, and runs the private slots. The
// .moc file has to be included below because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_MAIN(TestCalculators)
#include "tst_Calculators.moc"
