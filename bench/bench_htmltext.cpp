// The HTML decoding and mail cleaning on long server texts: a message body of ordinary mail
// markup, a text dense with entities, one dense with distinct tags (some with a stray "<"
// before them), one with runs of "<" that open no tag, and one with long runs of white space,
// each at 10 KB and 100 KB. BM_HtmlTextGrowth reports, per cleaning step,
// the cost per byte at 100 KB against 10 KB: a linear step stays near 1.
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

#include "BenchClock.h"
#include "HtmlTextSteps.h"

namespace {
enum class Kind { Mail, Entities, Tags, Strays, Blanks };

QString makeText(Kind kind, qsizetype size) {
    QString text;
    text.reserve(size + 200);
    for (int i = 0; text.size() < size; ++i) {
        switch (kind) {
        case Kind::Mail:
            text += QStringLiteral(
                        "<P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"12\" COLOR=\"#333333\" "
                        "LETTERSPACING=\"0\" KERNING=\"0\">Dear owner %1,  your pet&#39;s "
                        "visit is on <B>Monday</B> &amp; the &quot;recheck&quot; follows."
                        "</FONT></P>\n<DIV STYLE=\"margin: 0\"><SPAN>Call us &nbsp;at "
                        "555-0100</SPAN><BR/></DIV>\n<TEXTFORMAT LEADING=\"2\"><P>Line "
                        "%1 &#8217; caf&eacute;</P></TEXTFORMAT>\n")
                        .arg(i);
            break;
        case Kind::Entities:
            text +=
                QStringLiteral("&amp;&lt;b&gt;&#66;&#8217;&nbsp;&eacute;&copy;&#12345 x&y; &#%1")
                    .arg(i % 1000);
            break;
        case Kind::Tags:
            text += QStringLiteral("<a href=\"u%1\">link %1</a> <<b class=\"c%1\">x</b><br> "
                                   "<p id=\"p%1\">y</p>")
                        .arg(i);
            break;
        case Kind::Strays:
            // "<" that opens no tag, in runs, with a closing ">" only now and then.
            text += i % 200 == 199 ? QStringLiteral("<b> x>\n")
                                   : QStringLiteral("a << b <%1 < <<c <x y").arg(i % 7);
            break;
        case Kind::Blanks:
            // Long runs of white space between words and beside tags.
            text += QString(500, QLatin1Char(' ')) + QStringLiteral("x") +
                    QString(300, QLatin1Char('\t')) + QStringLiteral("<p>y</p>");
            break;
        }
    }
    return text;
}

using fuzz::TextStep;

const std::vector<TextStep>& steps() {
    return fuzz::htmlTextSteps();
}

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Mail:
        return "mail";
    case Kind::Entities:
        return "entities";
    case Kind::Tags:
        return "tags";
    case Kind::Strays:
        return "strays";
    case Kind::Blanks:
        return "blanks";
    }
    return "";
}

double secondsOf(const TextStep& step, const QString& text) {
    const double start = threadSeconds();
    const QString out = step.run(text);
    const double seconds = threadSeconds() - start;
    benchmark::DoNotOptimize(out.size());
    return seconds;
}

// Every step on every input of 100 KB, one after the other.
void BM_HtmlTextAllSteps(benchmark::State& state) {
    const Kind kind = Kind(state.range(0));
    const QString text = makeText(kind, 100 * 1024);
    for (auto _ : state)
        for (const TextStep& step : steps())
            benchmark::DoNotOptimize(step.run(text).size());
    state.SetLabel(kindName(kind));
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2 *
                            int64_t(steps().size()));
}
BENCHMARK(BM_HtmlTextAllSteps)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Every step on a short message, as the fuzz target runs them on each input.
void BM_HtmlTextShortMessage(benchmark::State& state) {
    const QString text = makeText(Kind::Mail, 300).left(300) + makeText(Kind::Tags, 100).left(100);
    for (auto _ : state)
        for (const TextStep& step : steps())
            benchmark::DoNotOptimize(step.run(text).size());
    state.counters["runs_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HtmlTextShortMessage)->Unit(benchmark::kMicrosecond);

// Per step and input: the cost per byte at 100 KB over the cost per byte at 10 KB.
void BM_HtmlTextGrowth(benchmark::State& state) {
    for (auto _ : state) {
        for (Kind kind : {Kind::Mail, Kind::Entities, Kind::Tags, Kind::Strays, Kind::Blanks}) {
            const QString small = makeText(kind, 10 * 1024), large = makeText(kind, 100 * 1024);
            for (const TextStep& step : steps()) {
                std::vector<double> a, b;
                for (int round = 0; round < 9; ++round) {
                    a.push_back(secondsOf(step, small) / double(small.size()));
                    b.push_back(secondsOf(step, large) / double(large.size()));
                }
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
                const std::string name = std::string(kindName(kind)) + "_" + step.name;
                state.counters[name + "_growth"] = b[4] / a[4];
                // Linear steps stay near 1; a quadratic one reads 10. The 100 KB input no
                // longer fits the caches the 10 KB one does, which alone reads up to about 1.6.
                state.counters[name + "_growth_goal"] = 2.5;
                state.counters[name + "_100k_ms"] = b[4] * double(large.size()) * 1e3;
            }
        }
    }
}
BENCHMARK(BM_HtmlTextGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
