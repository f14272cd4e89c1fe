#include "FrameTestApp.h"
#include "StandinFixture.h"
#include "bussiness/ServiceLocator.h"
#include "gateway/AmfGateway.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/remoting/Fault.h"
#include "toolkit/UrlOpener.h"
#include "view/setting/AboutHelpView.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString ReportSource =
    QStringLiteral("Orv.VeDuzovServices.Controllers.Activity.TelumaReportService");

// An invalid QDateTime may be passed for updated: the retry test sends such a row and looks only
// at the name.
QVariant hospitalRow(const QString& name, const QDateTime& updated) {
    Record row;
    row.set("HospitalName", name);
    row.set("LastUpdated", updated);
    return QVariant::fromValue(row);
}

// Wraps the rows in a successful answer. An empty list is still a success, which sets the
// empty-result test apart from a refused answer with IsSuccess false.
QVariant answer(const QVariantList& rows) {
    Record result;
    result.set("IsSuccess", true);
    result.set("Result", rows);
    return QVariant::fromValue(result);
}

} // namespace

class TestAboutHelpView : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_standin = std::make_unique<StandinFixture>();
        QVERIFY(m_standin->isRunning());
        // Both support texts must be in place before applyDeploymentSettings() is called on the
        // new model below. The link test expects them back in the opened URLs.
        DeploymentSettings::instance().setText(AboutHelpView::SupportPhoneKey, "+1 (555) 010-0199");
        DeploymentSettings::instance().setText(AboutHelpView::SupportEmailKey,
                                               "help@teluma.example");
        ModelLocator::resetInstance();
        ServiceLocator::clearInstance();
        ModelLocator::getInstance()->applyDeploymentSettings();
        // The first test looks for this key in the request, as the only element it reads from the
        // list argument.
        ModelLocator::getInstance()->setHOSPITAL_KEY(54);
        m_opened.clear();
        // The opener captures this test object, so cleanup() has to put an empty one in its place.
        // Returning true reports the link as opened.
        toolkit::UrlOpener::setOpener([this](const QUrl& url) {
            m_opened << url.toString();
            return true;
        });
    }
    void cleanup() {
        FrameTestApp::flushDeletes();
        toolkit::UrlOpener::setOpener({});
        ServiceLocator::clearInstance();
        ModelLocator::resetInstance();
        m_standin.reset();
    }

    void showsTheHospitalAndItsLastUpdate() {
        AmfGateway::of(m_standin->server())
            .addResult(ReportSource, "GetHospitalLastUpdatedInfo",
                       answer({hospitalRow("Riverside Animal Hospital",
                                           QDateTime(QDate(2026, 12, 27), QTime(6, 0), Qt::UTC))}));
        FrameTestApp app;
        app.push<toolkit::View>();
        auto* view = app.push<AboutHelpView>();
        QCOMPARE(view->title(), "About & Help");
        QVERIFY(view->tabBarVisible());
        // Checked straight after the push, before the QTRY_COMPARE below waits for the answer.
        QCOMPARE(view->currentState(), "loading");
        QVERIFY(!view->lblHospital()->isVisibleTo(view));
        app.screenshot("AboutHelpView_loading");
        QTRY_COMPARE(view->currentState(), "default");
        QCOMPARE(view->lblHospital()->text(), "Riverside Animal Hospital");
        QVERIFY(!view->lblLastSync()->text().isEmpty());
        const QList<GatewayCall> calls =
            AmfGateway::of(m_standin->server()).callsOf("GetHospitalLastUpdatedInfo");
        QCOMPARE(calls.size(), 1);
        // One argument: a list holding the hospital key.
        QCOMPARE(calls.first().arguments.size(), 1);
        // A missing or empty list reads as 0 here, so a wrongly shaped argument fails the
        // comparison instead of crashing the test.
        QCOMPARE(calls.first().arguments.first().toList().value(0).toInt(), 54);
        app.screenshot("AboutHelpView");
    }

    void withTwoRowsTheSecondIsShown() {
        const QDateTime second(QDate(2026, 12, 20), QTime(14, 5), Qt::UTC);
        // First is dated 19 December 14:05 UTC and Second 20 December 14:05 UTC, so the expected
        // row is both the last in the list and the newer one.
        AmfGateway::of(m_standin->server())
            .addResult(
                ReportSource, "GetHospitalLastUpdatedInfo",
                answer({hospitalRow("First", second.addDays(-1)), hospitalRow("Second", second)}));
        FrameTestApp app;
        auto* view = app.push<AboutHelpView>();
        QTRY_COMPARE(view->currentState(), "default");
        QCOMPARE(view->lblHospital()->text(), "Second");
        // The update is named, and the app's version shows.
        QCOMPARE(view->lblLastSync()->text(), "Last updated: " + AboutHelpView::df(second));
        QCOMPARE(view->findChild<QLabel*>("lblVersion")->text(),
                 QStringLiteral("Version " TELUMA_VERSION));
    }

    void anEmptyResultShowsNoHospital() {
        // A success without rows must still end the loading state and reach "default", not the
        // failed state.
        AmfGateway::of(m_standin->server())
            .addResult(ReportSource, "GetHospitalLastUpdatedInfo", answer({}));
        FrameTestApp app;
        auto* view = app.push<AboutHelpView>();
        QTRY_COMPARE(view->currentState(), "default");
        QCOMPARE(view->lblHospital()->text(), QString());
        QCOMPARE(view->lblLastSync()->text(), QString());
    }

    void aFailedRequestSaysSoAndOffersARetry_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("reason");
        // The two ways to fail: a fault is an error of the call itself, while a refused answer
        // arrives normally but carries IsSuccess false and a Message. The reason has to reach the
        // user in both cases.
        QTest::newRow("fault") << false << "down";
        QTest::newRow("refused answer") << true << "Hospital not found";
    }
    void aFailedRequestSaysSoAndOffersARetry() {
        QFETCH(bool, refused);
        QFETCH(QString, reason);
        // Captured by reference in the handler, so clearing it later turns the next answer into a
        // success without registering the operation again.
        bool failing = true;
        AmfGateway::of(m_standin->server())
            .addOperation(
                ReportSource, "GetHospitalLastUpdatedInfo",
                [&failing, refused, reason](const GatewayCall&) {
                    if (!failing)
                        return answer({hospitalRow("Northside", QDateTime())});
                    if (!refused)
                        return QVariant::fromValue(Fault{"Server.Error", reason, {}, {}, {}});
                    Record result;
                    result.set("IsSuccess", false);
                    result.set("Message", reason);
                    return QVariant::fromValue(result);
                });
        FrameTestApp app;
        auto* view = app.push<AboutHelpView>();
        auto* retry = view->findChild<QPushButton*>("btnRetry");
        QVERIFY(retry);
        QVERIFY(!retry->isVisibleTo(view));
        // The busy state ends with an alert that says what failed and why.
        QTRY_COMPARE(view->currentState(), AboutHelpView::FailedState);
        QVERIFY(Alert::alert && Alert::alert->isOpen());
        QVERIFY(Alert::alert->text().contains("could not be loaded"));
        QVERIFY(Alert::alert->text().contains(reason));
        QVERIFY(!view->findChild<QWidget*>("busyIndicator")->isVisibleTo(view));
        QVERIFY(retry->isVisibleTo(view));
        app.screenshot("AboutHelpView_failed");
        FrameTestApp::answerAlert();
        // The links work meanwhile.
        QTest::mouseClick(view->lblPhone(), Qt::LeftButton);
        QTest::mouseClick(view->lblEmail(), Qt::LeftButton);
        // The label's text goes after the scheme exactly as shown.
        QCOMPARE(m_opened, QStringList({"tel:+1 (555) 010-0199", "mailto:help@teluma.example"}));

        failing = false;
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_COMPARE(view->currentState(), AboutHelpView::DefaultState);
        QCOMPARE(view->lblHospital()->text(), "Northside");
        QVERIFY(!retry->isVisibleTo(view));
        // One failed request and one from the tap on retry. A third would mean that the view also
        // repeats the request by itself.
        QCOMPARE(AmfGateway::of(m_standin->server()).callsOf("GetHospitalLastUpdatedInfo").size(),
                 2);
    }

private:
    std::unique_ptr<StandinFixture> m_standin;
    QStringList m_opened;
};

QTEST_MAIN(TestAboutHelpView)
#include "tst_AboutHelpView.moc"
