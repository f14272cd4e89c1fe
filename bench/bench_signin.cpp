// Start-up and sign-in times against the stand-in on loopback.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "StandinServer.h"
#include "TelumaMobile.h"
#include "bussiness/ServiceLocator.h"
#include "model/ConfigurationModel.h"
#include "model/ModelLocator.h"
#include "model/UserConfigurationModel.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/net/NetworkAccess.h"
#include "platform/store/KeyValueStore.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "strandkit/utils/SimpleConfigration.h"
#include "toolkit/ViewNavigator.h"
#include "view/login/LoginView.h"

namespace {
StandinServer* g_server = nullptr;

void freshSession() {
    ModelLocator::resetInstance();
    ServiceLocator::clearInstance();
    strandkit::GlobalTaskCache::clearAll();
    NetworkAccess::clearCookies();
    ModelLocator::getInstance()->applyDeploymentSettings();
}

LoginView* loginViewOf(TelumaMobile& app) {
    return qobject_cast<LoginView*>(app.nav1->activeView());
}

void BM_StartToLoginView(benchmark::State& state) {
    for (auto _ : state) {
        freshSession();
        TelumaMobile app;
        app.show();
        const bool shown = QTest::qWaitFor(
            [&app] {
                return loginViewOf(app) &&
                       loginViewOf(app)->currentState() == QLatin1String("default");
            },
            10000);
        if (!shown) {
            state.SkipWithError("the login view did not show");
            break;
        }
    }
}
BENCHMARK(BM_StartToLoginView)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SignInToFirstMenuView(benchmark::State& state) {
    qint64 requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshSession();
        // The member remembered the hospital: the road runs without the pop-up.
        auto* settings = new UserConfigurationModel;
        settings->setrememberHospitalChoice(true);
        settings->setselectedHospitalId(102);
        ModelLocator::getInstance()->CONFIGURATION()->setUserConfiguration(QStringLiteral("Multi"),
                                                                           settings);
        TelumaMobile app;
        app.show();
        (void)QTest::qWaitFor([&app] {
            return loginViewOf(app) && loginViewOf(app)->currentState() == QLatin1String("default");
        });
        LoginView* view = loginViewOf(app);
        view->findChild<QLineEdit*>(QStringLiteral("txtEmail"))->setText(QStringLiteral("multi"));
        view->findChild<QLineEdit*>(QStringLiteral("txtPassword"))
            ->setText(QStringLiteral("multi1234"));
        g_server->clearRequests();
        state.ResumeTiming();
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnLogin")),
                          Qt::LeftButton);
        if (!QTest::qWaitFor([&app] { return app.nav1->activeView() && !loginViewOf(app); },
                             20000)) {
            state.SkipWithError("the first menu view did not show");
            break;
        }
        requests = g_server->requests().size();
    }
    state.counters["http_requests"] = double(requests);
}
BENCHMARK(BM_SignInToFirstMenuView)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir stores;
    KeyValueStore::setDirectory(stores.path());
    StandinServer server;
    server.installDefaultModules();
    if (!server.start(0))
        return 1;
    server.configure(DeploymentSettings::instance());
    g_server = &server;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
