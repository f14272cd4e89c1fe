/*
 * Checks two single-level reports, the e-mail address statistics and the client transactions. Each
 * sends a call as soon as it is pushed, draws the answer as a pie or a list, and asks again when
 * the basis is picked or the range is confirmed. Answers are therefore scripted before the push
 * when the test looks at them, and replaced afterwards to show how the screen handles a different,
 * late or failed answer. The clock is fixed because the default date range is derived from today.
 */
#include "ReportTestSupport.h"
#include "helper/component/DateSelectComponent.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "view/halverns/report/clienttransaction/ClientTransactionView.h"
#include "view/halverns/report/emailaddress/EmailAddressView.h"

#include <QLabel>
#include <QPushButton>

using namespace reporttest;

namespace {

const QString kAvimark = QStringLiteral("GetClientEmailStats");
const QString kActive = QStringLiteral("GetClientTransactionEmailStats");
const QString kActivity = QStringLiteral("GetClientActivityStats");

// The handler keeps its own copy of the answer, as it is called long after the argument is gone.
// It returns the same rows whatever is asked, so the request is checked on the recorded call.
AmfGateway::Handler rows(QVariantList answer) {
    return [answer](const GatewayCall&) { return RecordTestApp::envelope(answer); };
}

// Stands for a choice by the user. The index comes first, because the signal carries the item
// selected at that moment.
void pick(MultiSelectComponent* picker, int row) {
    picker->setSelectedIndex(row);
    emit picker->change(picker->selectedItem());
}

} // namespace

class TestStatisticReports : public ScreenClockTest {
    Q_OBJECT

public:
    TestStatisticReports()
        : ScreenClockTest(QDateTime(QDate(2024, 3, 15), QTime(10, 0))) {}

private slots:

    void emailStatsOnEitherBasis() {
        RecordTestApp app;
        app.script("ReportService", kAvimark,
                   rows({point("Valid", 1), point("Missing", 1), point("Bounced", 1)}));
        app.script("ReportService", kActive, rows({point("With e-mail", 1), point("None", 7)}));
        auto* screen = app.app->push<EmailAddressView>();
        QVERIFY(app.waitForCalls(kAvimark));
        QVERIFY(waitShown(screen->frame(), 0));
        QCOMPARE(screen->title(), "Email Address Stats");
        QCOMPARE(screen->cmbMenu()->text(), "Based on Avimark");
        const GatewayCall first = app.calls(kAvimark).first();
        QCOMPARE(first.arguments.value(0).toInt(), 54);
        const ReportParamVo parameters = first.arguments.value(1).value<ReportParamVo>();
        QCOMPARE(parameters.Level, 0);
        QVERIFY(parameters.Filter.isNull());
        // The pie labels carry count and share, 1 of 3 being 33%, while the legend below has the
        // bare names.
        QCOMPARE(sliceLabels(screen->chartPanel()),
                 QStringList({"Valid\n1 (33%)", "Missing\n1 (33%)", "Bounced\n1 (33%)"}));
        QCOMPARE(legendNames(screen->chartPanel()), QStringList({"Valid", "Missing", "Bounced"}));
        app.app->screenshot("Report_Email_chart");

        // A slice opens nothing.
        ChartTaps::tap(screen->chartPanel(), ChartTaps::sliceAt(screen->chartPanel(), 0));
        // There is no level beneath these slices, so the same view must still be the active one.
        QCOMPARE(app.app->navigator()->activeView(), screen);

        // The list, then the other basis: shown as a list too.
        QTest::mouseClick(screen->bar()->listButton(), Qt::LeftButton);
        QCOMPARE(screen->currentState(), "list");
        pick(screen->cmbMenu(), 1);
        QVERIFY(app.waitForCalls(kActive));
        // Level 0 is already shown for the first basis, so the new answer is recognised by its
        // size: the list goes from three rows to two.
        QVERIFY(QTest::qWaitFor([&] { return screen->levelRows()->length() == 2; }, 10000));
        QCOMPARE(screen->currentState(), "list");
        screen->levelList()->ensureIndexIsVisible(1);
        QCoreApplication::processEvents();
        auto* row = qobject_cast<ReportRowRenderer*>(screen->levelList()->rendererAt(1));
        QCOMPARE(row->message()->text(), "Total: 7");
        QVERIFY(!row->arrow()->isVisibleTo(row));
        app.app->screenshot("Report_Email_list");
        QTest::mouseClick(screen->bar()->chartButton(), Qt::LeftButton);
        // Out of 8, 1 is 12.5% and 7 is 87.5%, shown as 13% and 88%. The chart follows the basis
        // picked while the list was in view.
        QCOMPARE(sliceLabels(screen->chartPanel()),
                 QStringList({"With e-mail\n1 (13%)", "None\n7 (88%)"}));
        // The same basis again asks again.
        pick(screen->cmbMenu(), 1);
        QVERIFY(app.waitForCalls(kActive, 2));
    }

    void anAnswerForTheBasisLeftIsDropped() {
        RecordTestApp app;
        app.script("ReportService", kAvimark, rows({point("Valid", 5)}));
        app.script("ReportService", kActive, rows({point("None", 7)}));
        auto* screen = app.app->push<EmailAddressView>();
        QVERIFY(waitShown(screen->frame(), 0));
        // Delays the call for the second basis, which the next pick sends, so that it is still
        // open when the first basis is picked again.
        delayCalls(app, 700, 1);
        pick(screen->cmbMenu(), 1);
        QVERIFY(app.waitForCalls(kActive));
        // Emptied at once while the answer is awaited.
        QVERIFY(sliceLabels(screen->chartPanel()).isEmpty());
        pick(screen->cmbMenu(), 0);
        QVERIFY(app.waitForCalls(kAvimark, 2));
        // Outlasts the delay of 700. By then both answers have come in, the one for the left basis
        // possibly last, and the pie must still show "Valid".
        QTest::qWait(1000);
        QCOMPARE(sliceLabels(screen->chartPanel()), QStringList{"Valid\n5 (100%)"});
    }

    void allZeroShowsTheNotice() {
        RecordTestApp app;
        app.script("ReportService", kAvimark, rows({point("Valid", 0), point("Missing", 0)}));
        auto* screen = app.app->push<EmailAddressView>();
        QVERIFY(waitShown(screen->frame(), 0));
        // Rows that all count 0 have no shares to draw, so the panel shows its notice although the
        // answer was not empty.
        QVERIFY(screen->chartPanel()->showsNoData());
        app.app->screenshot("Report_Email_allzero");
    }

    void clientTransactionsOfTheRange() {
        RecordTestApp app;
        app.script("ReportService", kActivity, rows({point("Invoices", 3), point("Payments", 1)}));
        auto* screen = app.app->push<ClientTransactionView>();
        QVERIFY(app.waitForCalls(kActivity));
        QVERIFY(waitShown(screen->frame(), 0));
        QCOMPARE(screen->title(), "Client Transaction");
        QVERIFY(screen->keptAlive());
        ReportDateParamVo asked = periodOf(app.calls(kActivity).first());
        QCOMPARE(asked.Option, "Custom");
        QCOMPARE(asked.Level, 0);
        // The default range runs from the first of the current month to tomorrow: on 15 March it
        // ends on the 16th. Dates are sent as text, month first.
        QCOMPARE(asked.CustomStartDate, "03/01/2024");
        QCOMPARE(asked.CustomEndDate, "03/16/2024");
        QVERIFY(asked.Filter.isNull());
        QCOMPARE(asked.ExactYearValue, 0);
        QCOMPARE(screen->currentState(), "chart");
        QCOMPARE(sliceLabels(screen->chartPanel()),
                 QStringList({"Invoices\n3 (75%)", "Payments\n1 (25%)"}));
        app.app->screenshot("Report_ClientTransaction_chart");

        // A start after the end goes as it is.
        screen->txtStart()->setSelectedDate(QDateTime(QDate(2024, 4, 2), QTime()));
        screen->txtEnd()->setSelectedDate(QDateTime(QDate(2024, 3, 2), QTime()));
        // The empty answer is scripted before the button is clicked, since the click sends the
        // call.
        app.script("ReportService", kActivity, rows({}));
        QTest::mouseClick(screen->btnGo(), Qt::LeftButton);
        QVERIFY(app.waitForCalls(kActivity, 2));
        asked = periodOf(app.calls(kActivity).last());
        QCOMPARE(asked.CustomStartDate, "04/02/2024");
        QCOMPARE(asked.CustomEndDate, "03/02/2024");
        QTRY_COMPARE(screen->currentState(), "no_data");
        app.app->screenshot("Report_ClientTransaction_nodata");
        // The list can be opened without data too; it then has no rows.
        QTest::mouseClick(screen->bar()->listButton(), Qt::LeftButton);
        QCOMPARE(screen->currentState(), "list");
        QCOMPARE(screen->levelRows()->length(), 0);
    }

    void aFailedRangeSaysWhyAndKeepsThePie() {
        RecordTestApp app;
        app.script("ReportService", kActivity, rows({point("Invoices", 3)}));
        auto* screen = app.app->push<ClientTransactionView>();
        QVERIFY(waitShown(screen->frame(), 0));
        // The fault is set after the first answer is drawn, so there is a pie that the failure
        // could wrongly clear.
        app.scriptFault("ReportService", kActivity, "range too long");
        QTest::mouseClick(screen->btnGo(), Qt::LeftButton);
        QTRY_VERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), "Error");
        QVERIFY(Alert::alert->text().contains("range too long"));
        FrameTestApp::answerAlert();
        // Loading has to end on a failure as well, not just on an answer, while the chart state
        // and the old slice remain.
        QVERIFY(!screen->frame()->isLoading());
        QCOMPARE(screen->currentState(), "chart");
        QCOMPARE(sliceLabels(screen->chartPanel()), QStringList{"Invoices\n3 (100%)"});
    }

    void monthEnds_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // The end is the day after today, so it crosses into the next month here and into the next
        // year in the second case.
        QTest::newRow("last of a month") << QDate(2024, 4, 30) << "04/01/2024"
                                         << "05/01/2024";
        QTest::newRow("new year's eve") << QDate(2024, 12, 31) << "12/01/2024"
                                        << "01/01/2025";
    }
    void monthEnds() {
        QFETCH(QDate, today);
        QFETCH(QString, start);
        QFETCH(QString, end);
        // Set before the screen is pushed, because the default range already goes out with the
        // first call. Only that request is examined, so no answer is scripted.
        ScreenClock::setNow(QDateTime(today, QTime(9, 0)));
        RecordTestApp app;
        app.app->push<ClientTransactionView>();
        QVERIFY(app.waitForCalls(kActivity));
        const ReportDateParamVo asked = periodOf(app.calls(kActivity).first());
        QCOMPARE(asked.CustomStartDate, start);
        QCOMPARE(asked.CustomEndDate, end);
    }
};

QTEST_MAIN(TestStatisticReports)
#include "tst_StatisticReports.moc"
