// Cost of answering a screen's list call from the result cache.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "platform/amf/Record.h"
#include "platform/remoting/AsyncToken.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "strandkit/utils/Utility.h"

namespace {
// Arguments as a list screen sends them: hospital key, paging record, search text.
QVariantList typicalArguments() {
    Record paging(QStringLiteral("PagingVo"));
    paging.set(QStringLiteral("PageNo"), 3);
    paging.set(QStringLiteral("PageSize"), 10);
    paging.set(QStringLiteral("SortBy"), QStringLiteral("LastName"));
    paging.set(QStringLiteral("SortOrder"), QStringLiteral("ASC"));
    return {54, QVariant::fromValue(paging), QStringLiteral("smith")};
}

// The common answer record with `rows` client rows of eight fields.
QVariant answerWithRows(int rows) {
    QVariantList list;
    for (int i = 0; i < rows; ++i) {
        Record row(QStringLiteral("ClientVo"));
        row.set(QStringLiteral("ClientId"), 1000 + i);
        row.set(QStringLiteral("FirstName"), QStringLiteral("Ann"));
        row.set(QStringLiteral("LastName"), QStringLiteral("Smith"));
        row.set(QStringLiteral("Phone"), QStringLiteral("555-0100"));
        row.set(QStringLiteral("Email"), QStringLiteral("ann@example.org"));
        row.set(QStringLiteral("Balance"), 12.5);
        row.set(QStringLiteral("IsActive"), true);
        row.set(QStringLiteral("PatientCount"), 2);
        list.append(QVariant::fromValue(row));
    }
    Record answer;
    answer.set(QStringLiteral("IsSuccess"), true);
    answer.set(QStringLiteral("Result"), list);
    answer.set(QStringLiteral("PageCount"), 5);
    answer.set(QStringLiteral("Message"), QString());
    return QVariant::fromValue(answer);
}

// A whole hit: execute, "connect", key, lookup, copy of the filed result, "complete".
void BM_CacheHit(benchmark::State& state) {
    // The library may call this function several times for one row count, so an answer filed by an
    // earlier call must go first. Otherwise the first execute() would be a hit, the delegate would
    // not run and pending would stay null.
    strandkit::GlobalTaskCache::clearAll();
    AsyncToken* pending = nullptr;
    strandkit::DelegateInvoker invoker([&pending](const QVariantList& arguments) {
        pending = new AsyncToken(QStringLiteral("GetClientsByPage"), arguments);
        return pending;
    });
    invoker.setCacheId(QStringLiteral("clientService.GetClientsByPage"));
    invoker.setArguments(typicalArguments());
    int completions = 0;
    QObject screen;
    invoker.subscribe(&strandkit::Task::completed, &screen, "fill",
                      [&completions](strandkit::Task*) { ++completions; });
    // This first run misses, so the delegate makes the token, and applyResult() completes the run
    // and files the answer. It counts as one completion before timing starts.
    invoker.execute();
    pending->applyResult(answerWithRows(int(state.range(0))));
    delete pending;

    // The rows were built above, outside the timed loop. A run that missed here would make a token
    // that nobody answers, and so add no completion.
    for (auto _ : state) {
        invoker.execute();
        benchmark::DoNotOptimize(invoker.resultObject());
    }
    // One completion comes from the filling run and one from each timed run: 1000 iterations must
    // end with 1001.
    if (completions != int(state.iterations()) + 1)
        state.SkipWithError("a run was not answered from the cache");
    state.SetLabel(QStringLiteral("%1 rows").arg(state.range(0)).toStdString());
}
// The arguments are row counts, read back through state.range(0). Comparing them shows how far the
// cost of a hit grows with the size of the answer.
BENCHMARK(BM_CacheHit)->Arg(0)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// The argument key alone.
void BM_ArgumentKey(benchmark::State& state) {
    // Built once, so that the loop times the serializing and not the making of the records.
    const QVariant arguments = typicalArguments();
    for (auto _ : state)
        benchmark::DoNotOptimize(strandkit::Utility::serialize(arguments));
}
BENCHMARK(BM_ArgumentKey)->Unit(benchmark::kMicrosecond);

// The table lookup alone.
void BM_TableLookup(benchmark::State& state) {
    strandkit::GlobalTaskCache cache(QStringLiteral("clientService.GetClientsByPage"));
    const QString key = strandkit::Utility::serialize(typicalArguments());
    // The key and the entry are ready before timing starts, so both calls in the loop find
    // something. The time reported is for the pair of them.
    cache.saveCache(key, answerWithRows(10));
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.isCached(key));
        benchmark::DoNotOptimize(cache.getResult(key));
    }
}
BENCHMARK(BM_TableLookup)->Unit(benchmark::kMicrosecond);
} // namespace

// Written out instead of using the library's own main, so that a QCoreApplication exists before
// any benchmark runs.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
