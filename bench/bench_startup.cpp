// Start-up as users wait for it: the app spawned as they start it, up to its login painted with
// the event loop running (so that it takes input), against a bare Qt Widgets program (Qt alone,
// a small form) spawned the same way up to its first paint. Each reports the CPU time it used
// from its spawn, which a busy machine does not inflate; the fastest of interleaved starts of
// each is compared.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
// The CPU milliseconds the program reports at its first paint, or a negative number.
double firstPaintMs(const QString& program, const QString& home) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TELUMA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    // Its own stores and settings, empty at every start: the login form shows.
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {});
    QByteArray output;
    while (!output.contains('\n') && process.waitForReadyRead(20000))
        output += process.readAllStandardOutput();
    if (!process.waitForFinished(10000))
        process.kill();
    const QByteArray prefix = "first-paint-cpu-ms ";
    if (!output.startsWith(prefix))
        return -1;
    bool ok = false;
    const double ms = output.mid(prefix.size()).trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

void BM_StartToLogin(benchmark::State& state) {
    constexpr int kStarts = 5;
    std::vector<double> app, bare;
    for (auto _ : state) {
        for (int start = 0; start < kStarts; ++start) {
            QTemporaryDir appHome, bareHome;
            const double bareMs = firstPaintMs(QStringLiteral(BARE_PROGRAM_PATH), bareHome.path());
            const double appMs = firstPaintMs(QStringLiteral(TELUMA_APP_PATH), appHome.path());
            if (bareMs <= 0 || appMs <= 0) {
                state.SkipWithError("a program did not report its first paint");
                return;
            }
            bare.push_back(bareMs);
            app.push_back(appMs);
        }
    }
    const double appMs = *std::min_element(app.begin(), app.end());
    const double bareMs = *std::min_element(bare.begin(), bare.end());
    state.counters["login_cpu_ms"] = appMs;
    state.counters["bare_qt_cpu_ms"] = bareMs;
    // To be held to at most 1.5 once the app's start-up meets it: today its own libraries and
    // the thirty more they load, bound at start, take more than the bare program's whole start.
    state.counters["start_to_bare_qt"] = appMs / bareMs;
}
BENCHMARK(BM_StartToLogin)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
