// Start-up and sign-in times against the stand-in, on loopback and with every route answering
// late as a network would. Start-up is a fresh process each time, beside a bare window's. Waits run
// the event loop and wake on the app's own signals, so the figures hold no polling.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "StandinServer.h"
#include "TelumaMobile.h"
#include "bussiness/ServiceLocator.h"
#include "helper/wrapper/UserPermissionWrapper.h"
#include "model/ConfigurationModel.h"
#include "model/ModelLocator.h"
#include "model/UserConfigurationModel.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/net/NetworkAccess.h"
#include "platform/remoting/AmfChannel.h"
#include "platform/store/KeyValueStore.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "strandkit/utils/SimpleConfigration.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"
#include "view/login/LoginView.h"

namespace {
StandinServer* g_server = nullptr;

void freshSession() {
    ModelLocator::resetInstance();
    ServiceLocator::clearInstance();
    strandkit::GlobalTaskCache::clearAll();
    UserPermissionWrapper::clearPermissions();
    NetworkAccess::clearCookies();
    AmfChannel::resetAll();
    ModelLocator::getInstance()->applyDeploymentSettings();
}

LoginView* loginViewOf(TelumaMobile& app) {
    return qobject_cast<LoginView*>(app.nav1->activeView());
}

bool loginFormShows(TelumaMobile& app) {
    return loginViewOf(app) && loginViewOf(app)->currentState() == QLatin1String("default");
}

bool menuShows(TelumaMobile& app) {
    return app.nav1->activeView() && !loginViewOf(app);
}

// Runs the event loop until `done` holds, looking again whenever the first navigator's view
// or that view's state changes; false when it still does not hold after timeoutMs. `done` is
// not asked again once it held.
bool runUntil(TelumaMobile& app, const std::function<bool()>& done, int timeoutMs) {
    if (done())
        return true;
    QEventLoop loop;
    bool held = false;
    auto check = [&] {
        if (!held && done()) {
            held = true;
            loop.quit();
        }
    };
    QMetaObject::Connection stateWatch;
    auto watchStateOf = [&](toolkit::View* view) {
        QObject::disconnect(stateWatch);
        if (view)
            stateWatch = QObject::connect(view->states(), &toolkit::ViewStates::currentStateChanged,
                                          &loop, check);
    };
    QObject::connect(app.nav1, &toolkit::ViewNavigator::activeViewChanged, &loop,
                     [&](toolkit::View* view) {
                         watchStateOf(view);
                         check();
                     });
    watchStateOf(app.nav1->activeView());
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(stateWatch);
    return held;
}

// Every route answers `delayMs` late; none when 0.
void delayEveryRoute(int delayMs) {
    g_server->clearFaults();
    if (delayMs > 0)
        g_server->injectFault(QStringLiteral("*"), StandinFault::delay(delayMs));
}

// A fresh process of this program in probe mode: from its start to the line it writes once
// the window it builds has painted. Process start-up, Qt's and the window's construction,
// style sheets, the first layout and paint are all inside; the probe exits at once after.
QString g_probeProgram;
QString g_deploymentFile;
QString g_probeHome;

double startProbe(const QString& kind, bool* ok) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Its own stores and settings, the same at every start.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), g_probeHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), g_probeHome);
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    probe.start(g_probeProgram,
                {QStringLiteral("--probe=") + kind, QStringLiteral("--config"), g_deploymentFile});
    QByteArray output;
    while (!output.contains('\n') && probe.waitForReadyRead(10000))
        output += probe.readAllStandardOutput();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    *ok = output.startsWith("painted");
    probe.waitForFinished(5000);
    return ms;
}

void startBench(benchmark::State& state, const QString& kind) {
    for (auto _ : state) {
        bool ok = false;
        state.SetIterationTime(startProbe(kind, &ok) / 1e3);
        if (!ok) {
            state.SkipWithError("the probe did not paint its window");
            break;
        }
    }
}

// The app's window, as main() builds it, until its login form is painted.
void BM_StartToLoginView(benchmark::State& state) {
    startBench(state, QStringLiteral("app"));
}
BENCHMARK(BM_StartToLoginView)->Unit(benchmark::kMillisecond)->UseManualTime();

// The floor beside it: a bare Qt Widgets window of the same size, until it is painted.
void BM_StartToBareWindow(benchmark::State& state) {
    startBench(state, QStringLiteral("bare"));
}
BENCHMARK(BM_StartToBareWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

// Probe mode: says "painted" on its standard output once `painted` holds after a paint of
// `watched`'s window, then ends the process without tearing down.
class PaintProbe : public QObject {
public:
    explicit PaintProbe(std::function<bool()> painted)
        : m_painted(std::move(painted)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done && m_painted()) {
            m_done = true;
            // Once this paint and the rest of its frame are done.
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    std::function<bool()> m_painted;
    bool m_done = false;
};

int runProbe(int argc, char** argv, const QString& kind) {
    QApplication app(argc, argv);
    QTimer::singleShot(10000, [] { std::_Exit(1); });
    if (kind == QLatin1String("bare")) {
        QWidget window;
        window.resize(360, 640);
        PaintProbe probe([] { return true; });
        window.installEventFilter(&probe);
        window.show();
        return app.exec();
    }
    // As main() does.
    QApplication::setApplicationName(QStringLiteral("TelumaMobile"));
    QApplication::setOrganizationName(QStringLiteral("Teluma"));
    DeploymentSettings::instance().loadFromArguments(QApplication::arguments());
    ModelLocator::getInstance()->applyDeploymentSettings();
    TelumaMobile window;
    PaintProbe probe([&window] { return loginFormShows(window); });
    // Every paint of the window's widgets passes through the application.
    app.installEventFilter(&probe);
    window.show();
    return app.exec();
}

// The member remembered the hospital, so the road runs without the pop-up.
void rememberHospital() {
    ConfigurationModel stored;
    stored.setconfigVersion(TelumaMobile::CurrentConfigVersion);
    auto* settings = new UserConfigurationModel;
    settings->setrememberHospitalChoice(true);
    settings->setselectedHospitalId(102);
    stored.setUserConfiguration(QStringLiteral("Multi"), settings);
    strandkit::SimpleConfigration::saveConfiguration(&stored);
}

// The sign-in as the app runs it, from the press of the button to the first menu view, every
// request answered `delay_ms` late as through a delaying proxy. Each run is a new session that
// fetches its service descriptions anew; the counts are those of the last run.
void BM_SignInToFirstMenuView(benchmark::State& state) {
    const int delayMs = int(state.range(0));
    qint64 requests = 0;
    int roundTrips = 0;
    int descriptionRefetches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        delayEveryRoute(0);
        freshSession();
        rememberHospital();
        auto app = std::make_unique<TelumaMobile>();
        app->show();
        if (!runUntil(
                *app, [&app] { return loginFormShows(*app); }, 10000)) {
            state.SkipWithError("the login view did not show");
            break;
        }
        LoginView* view = loginViewOf(*app);
        view->findChild<QLineEdit*>(QStringLiteral("txtEmail"))->setText(QStringLiteral("multi"));
        view->findChild<QLineEdit*>(QStringLiteral("txtPassword"))
            ->setText(QStringLiteral("multi1234"));
        delayEveryRoute(delayMs);
        g_server->clearRequests();
        state.ResumeTiming();
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnLogin")),
                          Qt::LeftButton);
        // Counted as the menu shows: what the menu view then loads itself is not on the road.
        const bool landed = runUntil(
            *app,
            [&app, &requests, &roundTrips, &descriptionRefetches] {
                if (!menuShows(*app))
                    return false;
                const QList<StandinRequest> road = g_server->requests();
                requests = road.size();
                roundTrips = g_server->roundTrips();
                QSet<QString> described;
                descriptionRefetches = 0;
                for (const StandinRequest& request : road) {
                    if (!request.query.hasQueryItem(QStringLiteral("WSDL")))
                        continue;
                    const QString path = request.path.toLower();
                    if (described.contains(path))
                        ++descriptionRefetches;
                    described.insert(path);
                }
                return true;
            },
            20000);
        state.PauseTiming();
        if (!landed) {
            state.SkipWithError("the first menu view did not show");
            break;
        }
        delayEveryRoute(0);
        app.reset();
        state.ResumeTiming();
    }
    state.counters["http_requests"] = double(requests);
    // A description is fetched once per run.
    state.counters["description_refetches"] = descriptionRefetches;
    state.counters["description_refetches_goal"] = 0;
    // Only answers that come late keep requests sent together in one round trip.
    if (delayMs > 0) {
        state.counters["round_trips"] = roundTrips;
        state.counters["round_trips_goal"] = 7;
    }
}
BENCHMARK(BM_SignInToFirstMenuView)
    ->ArgName("delay_ms")
    ->Arg(0)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i)
        if (qstrncmp(argv[i], "--probe=", 8) == 0)
            return runProbe(argc, argv, QString::fromLatin1(argv[i] + 8));
    QApplication app(argc, argv);
    QTemporaryDir stores;
    KeyValueStore::setDirectory(stores.path());
    StandinServer server;
    server.installDefaultModules();
    if (!server.start(0))
        return 1;
    server.configure(DeploymentSettings::instance());
    g_server = &server;
    g_probeProgram = QCoreApplication::applicationFilePath();
    g_deploymentFile = stores.filePath(QStringLiteral("deployment.ini"));
    g_probeHome = stores.filePath(QStringLiteral("probe"));
    if (!server.writeDeploymentFile(g_deploymentFile))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
