/*
 * Checks the report menu: its entries and their order, the screen each one opens, and the message
 * for a screen that isn't registered. The menu pushes screens by name through the view registry,
 * so the tests register or remove names before tapping a row. Row numbers tie the tests together:
 * the order of labels in the first is the order of ids and screen names in the second.
 */
#include "../../record/RecordTestApp.h"
#include "view/halverns/report/HalvernReportView.h"
#include "view/more/MenuRowRenderer.h"

#include <QLabel>

class TestHalvernReportView : public QObject {
    Q_OBJECT

private slots:
    void entriesInOrder() {
        RecordTestApp app;
        auto* menu = app.app->push<HalvernReportView>();
        QCOMPARE(menu->title(), QStringLiteral("Reports"));
        const QStringList expected{"Halverns Logins",
                                   "Email Address Stats",
                                   "Future Reminders",
                                   "Survey Results",
                                   "Client Transaction",
                                   "Animal Species Statistics",
                                   "Animal Age Statistics",
                                   "Appointment Inquiry Statistics",
                                   "Service Inquiry Statistics",
                                   "Information Inquiry Statistics",
                                   "New Client Added to Practice Management Software"};
        QCOMPARE(menu->list()->dataProvider()->length(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            // The eleven entries may not fit on the screen at once, so each row is scrolled in and
            // laid out before its renderer is fetched; a row out of view may have none.
            menu->list()->ensureIndexIsVisible(i);
            QCoreApplication::processEvents();
            auto* row = qobject_cast<MenuRowRenderer*>(menu->list()->rendererAt(i));
            QVERIFY(row);
            QCOMPARE(row->label()->text(), expected[i]);
            QVERIFY(row->arrow()->isVisibleTo(row));
        }
        // Its own back button: the navigator's, no More button.
        QVERIFY(!menu->hasNavigationContent());
        QVERIFY(menu->tabBarVisible());
        Screenshot::save(app.app->frame.window(), "report-menu");
    }

    // Each row number pairs with the entry at the same position in the expected labels above, so a
    // new or moved entry has to change both tables and the range of ids below.
    void tapOpensTheEntrysScreen_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("screen");
        QTest::newRow("0") << 0 << "HalvernLoginView";
        QTest::newRow("1") << 1 << "EmailAddressView";
        QTest::newRow("2") << 2 << "FutureReminderView";
        QTest::newRow("3") << 3 << "SurveyResultView";
        QTest::newRow("4") << 4 << "ClientTransactionView";
        QTest::newRow("5") << 5 << "AnimalSpeciesStaticView";
        QTest::newRow("6") << 6 << "AnimalAgeStaticView";
        QTest::newRow("7") << 7 << "AppoinmentInquiryReportView";
        QTest::newRow("8") << 8 << "ServiceInquiryReportView";
        QTest::newRow("9") << 9 << "InformationInquiryView";
        QTest::newRow("10") << 10 << "NewClientRegistrationView";
    }
    void tapOpensTheEntrysScreen() {
        QFETCH(int, row);
        QFETCH(QString, screen);
        RecordTestApp app;
        QStringList all;
        for (int id = 0; id <= 10; ++id)
            all << HalvernReportView::screenOf(id);
        // All eleven names are registered, not just the expected one. A row that opens the wrong
        // screen then shows up as a wrong name in opened instead of as an unavailable screen.
        registerTargets(all);
        auto* menu = app.app->push<HalvernReportView>();
        FrameTestApp::tapRow(menu->list(), row);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first().name, screen);
        // An invalid QVariant means the screen was pushed without data, so a report opened from
        // the menu starts from its own defaults.
        QVERIFY(!opened.first().data.isValid());
        // Back at the menu, a new one without a selection.
        app.app->navigator()->popView();
        QCoreApplication::processEvents();
        auto* again = qobject_cast<HalvernReportView*>(app.app->navigator()->activeView());
        QVERIFY(again);
        // -1 is the index for no selection. With the tapped row still selected, the entry would
        // look chosen on return.
        QCOMPARE(again->list()->selectedIndex(), -1);
    }

    void aScreenNotBuiltSaysSo() {
        RecordTestApp app;
        // The registry outlives a single test, so the name is taken out explicitly in case an
        // earlier test has registered it. Row 3 is the entry that leads to it.
        toolkit::ViewRegistry::remove(QStringLiteral("SurveyResultView"));
        auto* menu = app.app->push<HalvernReportView>();
        FrameTestApp::tapRow(menu->list(), 3);
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), HalvernReportView::notAvailableText());
        // The refused push must leave the stack as it was, with the same menu object on top behind
        // the alert.
        QCOMPARE(app.app->navigator()->activeView(), menu);
        FrameTestApp::answerAlert();
    }
};

QTEST_MAIN(TestHalvernReportView)
#include "tst_HalvernReportView.moc"
