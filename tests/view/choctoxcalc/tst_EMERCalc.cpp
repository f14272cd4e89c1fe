/*
 * Fills in the form of emergency drugs, where each drug is a row with its own concentration and
 * dose fields, and checks what Calculate does with it. The tests wait for the five rows, find a
 * row by its drug name and then a field inside that row by object name. Bad fields are judged by
 * the alert text, good ones by the result columns and the number of requests the service received.
 * One test makes a call fail on purpose to follow the retry. A new app is built before each test
 * and each data row.
 */
#include "CalcTestApp.h"

#include "helper/component/MultiSelectComponent.h"
#include "view/components/EmergencyDrugInput.h"

#include <QRegularExpression>

// The emergency drugs calculator: rows from the list, the Epinephrine strength, the checks per
// row, one call per drug in turn and a chain that goes on after a retry.
class TestEMERCalc : public QObject {
    Q_OBJECT
    std::unique_ptr<CalcTestApp> t;

    // Searches the active view afresh on each call, so rows that arrive later are seen and no
    // pointers from an earlier view are kept.
    QList<EmergencyDrugInput*> rows() { return t->active()->findChildren<EmergencyDrugInput*>(); }
    void openWithRows() {
        t->open("EMERCalc");
        QVERIFY(QTest::qWaitFor([this] { return rows().size() == 5; }, 10000));
    }
    // The rows use the same object names for their fields, so the search has to start from one
    // row. The index must be valid: a -1 from rowOf may not be passed on to at().
    QLineEdit* field(int row, const char* name) {
        return rows().at(row)->findChild<QLineEdit*>(QLatin1String(name));
    }
    int rowOf(const QString& name) {
        for (int i = 0; i < rows().size(); ++i)
            if (rows().at(i)->drugName() == name)
                return i;
        return -1;
    }

private slots:
    void init() {
        t = std::make_unique<CalcTestApp>();
        QVERIFY(t->signedIn);
    }
    void cleanup() { t.reset(); }

    // The values go into the Atropine row. A field fails when it is empty, blank, zero or
    // negative, and when both fields are bad the concentration is the one reported.
    void rowChecks_data() {
        QTest::addColumn<QString>("conc");
        QTest::addColumn<QString>("dose");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty dose") << "0.54"
                                    << ""
                                    << "Please enter a valid dosage for Atropine";
        QTest::newRow("both empty: concentration first")
            << ""
            << ""
            << "Please enter a valid concentration for Atropine";
        QTest::newRow("zero concentration") << "0"
                                            << "0.04"
                                            << "Please enter a valid concentration for Atropine";
        QTest::newRow("negative dose") << "0.54"
                                       << "-1"
                                       << "Please enter a valid dosage for Atropine";
        QTest::newRow("blank concentration") << "  "
                                             << "0.04"
                                             << "Please enter a valid concentration for Atropine";
    }
    void rowChecks() {
        QFETCH(QString, conc);
        QFETCH(QString, dose);
        QFETCH(QString, message);
        openWithRows();
        // With a good weight in place, the alert can come only from the drug rows.
        t->type("weight_input", "10");
        const int atropine = rowOf("Atropine");
        field(atropine, "conc_input")->setText(conc);
        field(atropine, "dose_input")->setText(dose);
        // Makes a second row bad as well. The expected message still names Atropine, so a single
        // alert for one row is what the user gets.
        field(rowOf("Lidocaine"), "dose_input")->clear();
        t->press("btnCalculate");
        QCOMPARE(CalcTestApp::alertText(), message);
    }

    // Lidocaine's list dose is 2 for a dog and 0.2 for a cat, and choosing a species rewrites the
    // dose field. Reset has to undo the species, the typed concentration and the weight together,
    // so the dose is back at the dog's 2.
    void speciesAndResetRestoreTheListDoses() {
        openWithRows();
        const int lidocaine = rowOf("Lidocaine");
        QCOMPARE(field(lidocaine, "dose_input")->text(), QStringLiteral("2"));
        QTest::mouseClick(t->find<QRadioButton>("cat_input"), Qt::LeftButton);
        QCOMPARE(field(lidocaine, "dose_input")->text(), QStringLiteral("0.2"));
        field(lidocaine, "conc_input")->setText("10");
        t->type("weight_input", "7.50");
        t->press("btnReset");
        QCOMPARE(field(lidocaine, "dose_input")->text(), QStringLiteral("2"));
        QCOMPARE(field(lidocaine, "conc_input")->text(), QStringLiteral("20"));
        QCOMPARE(t->find<QLineEdit>("weight_input")->text(), QString());
        QVERIFY(t->find<QRadioButton>("dog_input")->isChecked());
    }

    void everyDrugInTurnWithTheStrengthShown() {
        openWithRows();
        // 22.05 lb is about 10 kg, which keeps the expected volumes round.
        t->type("weight_input", "22.05");
        QTest::mouseClick(t->find<QRadioButton>("lb"), Qt::LeftButton);
        auto* strength =
            rows().at(rowOf("Epinephrine"))->findChild<MultiSelectComponent*>("conc_input_cb");
        QCOMPARE(strength->text(), QStringLiteral("1:1000"));
        // Moves from 1:1000, which is 1 mg/ml, to 1:10000. Were the first strength still used, the
        // answer for Epinephrine would be 0.1 ml.
        strength->setSelectedIndex(1);
        t->app->screenshot("calc_emer_input");
        t->press("btnCalculate");
        QVERIFY(t->waitForAnswer());
        QCOMPARE(t->calcRequests().size(), 5);
        QCOMPARE(t->text("inputWeight"), QStringLiteral("Body weight: 22.05 lb"));
        QVERIFY2(t->text("concColumn").contains("0.1 \n"), qPrintable(t->text("concColumn")));
        // Epinephrine at 1:10000 (0.1 mg/ml), 0.01 mg/kg for 10 kg: 1 ml.
        QVERIFY2(t->text("resultText").contains("Epinephrine:  1 ml\n"),
                 qPrintable(t->text("resultText")));
        // Lidocaine keeps its list values: 2 mg/kg for 10 kg is 20 mg, and at 20 mg/ml that is 1
        // ml.
        QVERIFY2(t->text("resultText").contains("Lidocaine:  1 ml\n"),
                 qPrintable(t->text("resultText")));
        t->app->screenshot("calc_emer_result");
    }

    void aFailedDrugIsRetriedAndTheChainGoesOn() {
        openWithRows();
        t->type("weight_input", "10");
        // The fault strikes a request whose body holds the value 20, which is Lidocaine's list
        // concentration. The weight is 10 here, so it cannot set the fault off by itself.
        t->fixture->server().injectFault(StandinPaths::CalcService,
                                         StandinFault::amfFault(1).onBodyContaining(">20<"));
        t->press("btnCalculate");
        // The button is looked up once, so it must already exist when press returns; the wait is
        // only for it to become visible.
        auto* retry = t->find<QPushButton>("btnRetry");
        QVERIFY(QTest::qWaitFor([retry] { return retry && retry->isVisible(); }, 10000));
        QCOMPARE(t->text("resultText"), QString());
        CalcTestApp::closeAlert();
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(t->waitForAnswer());
        // Each finished drug adds one line ending in ml, so five lines mean that the failed drug
        // and those after it were completed.
        QCOMPARE(t->text("resultText").count(" ml\n"), 5);
        // Five drugs and one repeated call make six. Starting the chain again from the first drug
        // would ask again for answers already received and raise the count.
        QCOMPARE(t->calcRequests().size(), 6);
    }
};

QTEST_MAIN(TestEMERCalc)
#include "tst_EMERCalc.moc"
