#include "CalcTestApp.h"

#include "view/choctoxcalc/CalculatorView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLayout>

// The calculators menu: one document check per calculator, buttons in table order whatever
// order the answers come in, a failed check said and retried.
class TestCalculatorMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<CalcTestApp> t;

    // Walks the layout rather than findChildren, since the position on screen is what the tests
    // compare. A menu that is missing or hidden gives an empty list, and buttons that are present
    // but hidden are left out.
    QStringList shownButtons() {
        QStringList shown;
        auto* menu = t->find<QWidget>(QStringLiteral("calcMenu"));
        if (!menu || !menu->isVisible())
            return shown;
        auto* layout = menu->layout();
        for (int i = 0; i < layout->count(); ++i)
            if (auto* button = qobject_cast<QPushButton*>(layout->itemAt(i)->widget()))
                if (button->isVisible())
                    shown << button->text();
        return shown;
    }
    bool waitForMenu() {
        return QTest::qWaitFor(
            [this] { return t->active() && t->active()->currentState() != "loading"; }, 10000);
    }
    // Replaces the member's whole document list; an empty list allows nothing. The key is the
    // member id CalcTestApp signs in with by default. QJsonObject is a value type, so each changed
    // level has to be inserted back into its parent and the outermost handed to the server again.
    void grant(const QStringList& documents) {
        QJsonObject permissions = t->fixture->server().data("permissions").toObject();
        QJsonObject areas = permissions.value("Documents").toObject();
        areas.insert("100345", QJsonArray::fromStringList(documents));
        permissions.insert("Documents", areas);
        t->fixture->server().setData("permissions", permissions);
    }

private slots:
    void init() {
        t = std::make_unique<CalcTestApp>();
        QVERIFY(t->signedIn);
    }
    void cleanup() { t.reset(); }

    void everyAllowedCalculatorInTableOrder() {
        t->open("CalculatorView");
        QVERIFY(waitForMenu());
        QCOMPARE(t->active()->currentState(), QStringLiteral("default"));
        QStringList labels;
        for (const CalculatorView::CalcLink& link : CalculatorView::CALC_LINKS())
            labels << link.label;
        QCOMPARE(shownButtons(), labels);
        // A lower bound of one check per calculator, so further requests to the same service do
        // not upset the test.
        QCOMPARE(t->fixture->server().requestsTo(StandinPaths::PermissionService).size() >= 9,
                 true);
        t->app->screenshot("calc_menu");
    }

    void laterAnswerStillStandsInItsPlace() {
        // Row 9 answers before row 1.
        grant({"5315924", "5315892"});
        // The angle brackets make the pattern match the complete element text, so only this
        // document's check is held back by 400 ms. Both buttons are expected as soon as loading
        // ends, so the menu must not settle on the early answer alone.
        t->fixture->server().injectFault(StandinPaths::PermissionService,
                                         StandinFault::delay(400).onBodyContaining(">5315924<"));
        t->open("CalculatorView");
        QVERIFY(waitForMenu());
        QCOMPARE(shownButtons(), (QStringList{"Body Surface Area", "Energy Requirements"}));
    }

    void aFailedCheckHidesOnlyItsCalculatorAndIsSaid() {
        grant({"5315924", "5315936", "5315946"});
        t->fixture->server().injectFault(StandinPaths::PermissionService,
                                         StandinFault::amfFault().onBodyContaining(">5315946<"));
        t->open("CalculatorView");
        QVERIFY(waitForMenu());
        QCOMPARE(shownButtons(), (QStringList{"Body Surface Area", "Transfusion Volume"}));
        auto* retry = t->find<QPushButton>("btnRetry");
        QVERIFY(retry && retry->isVisible());
        QVERIFY(CalcTestApp::shownAlert());
        CalcTestApp::closeAlert();
        // The fault has to go before the retry, or the same check would fail again. Chocolate
        // Toxicity then joins at the end, its place in the table, and the two calculators already
        // allowed remain.
        t->fixture->server().clearFaults();
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(waitForMenu());
        QCOMPARE(shownButtons(),
                 (QStringList{"Body Surface Area", "Transfusion Volume", "Chocolate Toxicity"}));
        QVERIFY(!retry->isVisible());
    }

    void noCalculatorWhenNothingIsAllowed_data() {
        QTest::addColumn<bool>("faulted");
        QTest::newRow("all false") << false;
        QTest::newRow("all fault") << true;
    }
    // A refusal and a failure both end in "nocalc"; the retry button is what tells them apart, as
    // trying again only makes sense after a failure.
    void noCalculatorWhenNothingIsAllowed() {
        QFETCH(bool, faulted);
        grant({});
        if (faulted)
            t->fixture->server().injectFault(StandinPaths::PermissionService,
                                             StandinFault::httpStatus(500));
        t->open("CalculatorView");
        QVERIFY(waitForMenu());
        QCOMPARE(t->active()->currentState(), QStringLiteral("nocalc"));
        auto* retry = t->find<QPushButton>("btnRetry");
        QCOMPARE(retry->isVisible(), faulted);
        t->app->screenshot(faulted ? "calc_menu_failed" : "calc_menu_none");
    }

    // Each calculator is named as the button that opened it.
    void eachCalculatorIsTitledAsItsButton() {
        t->open("CalculatorView");
        QVERIFY(waitForMenu());
        // Each round returns to the menu and waits for its title before the next press, because
        // press() looks for the button in the active view only. QTRY_COMPARE polls, which gives
        // the navigator time to change views.
        for (const CalculatorView::CalcLink& link : CalculatorView::CALC_LINKS()) {
            t->press("btn_" + link.inputScreen);
            QTRY_COMPARE(t->active()->title(), link.label);
            t->app->navigator()->popView();
            QTRY_COMPARE(t->active()->title(), QStringLiteral("Calculators"));
        }
    }

    void coveredMenuKeepsItsButtons() {
        t->open("CalculatorView");
        QVERIFY(waitForMenu());
        // Counted before leaving the menu, so an equal count after coming back shows that the
        // buttons were kept without asking the server again. The wait after popView gives a
        // repeated check time to show up in the count.
        const int checks = t->fixture->server().requestsTo(StandinPaths::PermissionService).size();
        t->press("btn_BSACalc");
        QTest::qWait(400);
        QCOMPARE(t->active()->title(), QStringLiteral("Body Surface Area"));
        t->app->navigator()->popView();
        QTest::qWait(400);
        QCOMPARE(t->fixture->server().requestsTo(StandinPaths::PermissionService).size(), checks);
        QCOMPARE(shownButtons().size(), 9);
    }
};

QTEST_MAIN(TestCalculatorMenu)
#include "tst_CalculatorMenu.moc"
