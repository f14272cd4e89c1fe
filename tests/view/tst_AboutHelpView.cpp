#include "FrameTestApp.h"
#include "StandinFixture.h"
#include "bussiness/ServiceLocator.h"
#include "gateway/AmfGateway.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/remoting/Fault.h"
#include "toolkit/UrlOpener.h"
#include "view/setting/AboutHelpView.h"

#include <QLabel>

namespace {

const QString ReportSource =
    QStringLiteral("Orv.VeDuzovServices.Controllers.Activity.TelumaReportService");

QVariant hospitalRow(const QString& name, const QDateTime& updated) {
    Record row;
    row.set("HospitalName", name);
    row.set("LastUpdated", updated);
    return QVariant::fromValue(row);
}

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
        DeploymentSettings::instance().setText(AboutHelpView::SupportPhoneKey, "+1 (555) 010-0199");
        DeploymentSettings::instance().setText(AboutHelpView::SupportEmailKey,
                                               "help@teluma.example");
        ModelLocator::resetInstance();
        ServiceLocator::clearInstance();
        ModelLocator::getInstance()->applyDeploymentSettings();
        ModelLocator::getInstance()->setHOSPITAL_KEY(54);
        m_opened.clear();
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
                       answer({hospitalRow("Northside Animal Hospital",
                                           QDateTime(QDate(2026, 12, 27), QTime(6, 0), Qt::UTC))}));
        FrameTestApp app;
        app.push<toolkit::View>();
        auto* view = app.push<AboutHelpView>();
        QCOMPARE(view->title(), "About & Help");
        QVERIFY(view->tabBarVisible());
        QCOMPARE(view->currentState(), "loading");
        QVERIFY(!view->lblHospital()->isVisibleTo(view));
        app.screenshot("AboutHelpView_loading");
        QTRY_COMPARE(view->currentState(), "default");
        QCOMPARE(view->lblHospital()->text(), "Northside Animal Hospital");
        QVERIFY(!view->lblLastSync()->text().isEmpty());
        const QList<GatewayCall> calls =
            AmfGateway::of(m_standin->server()).callsOf("GetHospitalLastUpdatedInfo");
        QCOMPARE(calls.size(), 1);
        // One argument: a list holding the hospital key.
        QCOMPARE(calls.first().arguments.size(), 1);
        QCOMPARE(calls.first().arguments.first().toList().value(0).toInt(), 54);
        app.screenshot("AboutHelpView");
    }

    void withTwoRowsTheSecondIsShown() {
        const QDateTime second(QDate(2026, 12, 20), QTime(14, 5), Qt::UTC);
        AmfGateway::of(m_standin->server())
            .addResult(
                ReportSource, "GetHospitalLastUpdatedInfo",
                answer({hospitalRow("First", second.addDays(-1)), hospitalRow("Second", second)}));
        FrameTestApp app;
        auto* view = app.push<AboutHelpView>();
        QTRY_COMPARE(view->currentState(), "default");
        QCOMPARE(view->lblHospital()->text(), "Second");
        QCOMPARE(view->lblLastSync()->text(), AboutHelpView::df(second));
    }

    void anEmptyResultShowsNoHospital() {
        AmfGateway::of(m_standin->server())
            .addResult(ReportSource, "GetHospitalLastUpdatedInfo", answer({}));
        FrameTestApp app;
        auto* view = app.push<AboutHelpView>();
        QTRY_COMPARE(view->currentState(), "default");
        QCOMPARE(view->lblHospital()->text(), QString());
        QCOMPARE(view->lblLastSync()->text(), QString());
    }

    void aFailedRequestStaysLoadingWhileTheLinksWork() {
        AmfGateway::of(m_standin->server())
            .addOperation(ReportSource, "GetHospitalLastUpdatedInfo", [](const GatewayCall&) {
                return QVariant::fromValue(Fault{"Server.Error", "down", {}, {}, {}});
            });
        FrameTestApp app;
        auto* view = app.push<AboutHelpView>();
        QTRY_VERIFY(
            AmfGateway::of(m_standin->server()).callsOf("GetHospitalLastUpdatedInfo").size() == 1);
        QTest::qWait(50);
        QCOMPARE(view->currentState(), "loading");
        QTest::mouseClick(view->lblPhone(), Qt::LeftButton);
        QTest::mouseClick(view->lblEmail(), Qt::LeftButton);
        // The label's text goes after the scheme exactly as shown.
        QCOMPARE(m_opened, QStringList({"tel:+1 (555) 010-0199", "mailto:help@teluma.example"}));
    }

private:
    std::unique_ptr<StandinFixture> m_standin;
    QStringList m_opened;
};

QTEST_MAIN(TestAboutHelpView)
#include "tst_AboutHelpView.moc"
