// A list of 10,000 rows filled and scrolled from top to bottom, a screen at a time.
// Reports the fill time (rows handed over and painted), the time per scrolled screen, the renderer
// widgets made (they stay within the rows in sight plus a few) and the resident memory before and
// after (flat).
#include "helper/component/GenericItemRenderer.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;

// A typical two-line row: a name and a detail line, inside the shared row host.
class TwoLineRow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    TwoLineRow() {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_name = new QLabel(this));
        column->addWidget(m_detail = new QLabel(this));
    }
    QVariant data() const { return m_data; }
    void setData(const QVariant& data) {
        m_data = data;
        const Record row = Record::from(data);
        m_name->setText(row.value(QStringLiteral("Name")).toString());
        m_detail->setText(row.value(QStringLiteral("Detail")).toString());
    }

private:
    QVariant m_data;
    QLabel* m_name;
    QLabel* m_detail;
};

class TwoLineHost : public GenericItemRenderer {
public:
    TwoLineHost() { setComponent(new TwoLineRow); }
};

QVariantList makeRows() {
    QVariantList rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        Record row;
        row.set(QStringLiteral("Name"), QStringLiteral("Patient %1").arg(i));
        row.set(QStringLiteral("Detail"),
                QStringLiteral("Owner %1, appointment at %2:00").arg(i).arg(8 + i % 10));
        rows.append(QVariant::fromValue(row));
    }
    return rows;
}

double residentKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

// Counts the paints a widget receives.
struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Timed: handing the rows to a shown, empty list and its first paint with them. The list
// is made and shown before the clock runs and destroyed after it stops.
void BM_FillList(benchmark::State& state) {
    const QVariantList rows = makeRows();
    PaintCounter paints;
    double paintedRows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto collection = std::make_unique<toolkit::ArrayCollection>();
        auto list = std::make_unique<toolkit::ListView>();
        list->resize(360, 552);
        list->setItemRenderer<TwoLineHost>();
        list->show();
        QCoreApplication::processEvents(); // the empty list shown and painted
        paints.count = 0;
        qApp->installEventFilter(&paints); // the list and every row widget in it
        state.ResumeTiming();
        collection->setSource(rows);
        list->setDataProvider(collection.get());
        // Pending layouts done, then painted now: a window's own paint waits on a timer.
        QCoreApplication::sendPostedEvents();
        list->repaint();
        benchmark::DoNotOptimize(list->visibleRenderers().size());
        state.PauseTiming();
        paintedRows += paints.count;
        qApp->removeEventFilter(&paints);
        list.reset();
        collection.reset();
        state.ResumeTiming();
    }
    // Widgets painted per fill (the rows' and the list's): the timed region paints them.
    state.counters["paints_per_fill"] = paintedRows / double(state.iterations());
}
BENCHMARK(BM_FillList)->Unit(benchmark::kMillisecond);

void BM_ScrollTopToBottom(benchmark::State& state) {
    toolkit::ArrayCollection collection(makeRows());
    toolkit::ListView list;
    list.resize(360, 552);
    list.setItemRenderer<TwoLineHost>();
    list.show();
    list.setDataProvider(&collection);
    const double screen = list.viewport()->height();
    // One pass first, so every row has been measured and memory has settled.
    for (double y = 0; y <= list.maxScrollPosition(); y += screen) {
        list.setVerticalScrollPosition(y);
        QCoreApplication::processEvents();
    }
    list.setVerticalScrollPosition(0);
    const double rssBefore = residentKb("VmRSS:");
    qint64 screens = 0;
    for (auto _ : state) {
        for (double y = 0; y <= list.maxScrollPosition(); y += screen) {
            list.setVerticalScrollPosition(y);
            QCoreApplication::processEvents(); // lay out and paint the screen, as the app would
            ++screens;
        }
        list.setVerticalScrollPosition(0);
    }
    state.counters["screens_per_pass"] = double(screens) / double(state.iterations());
    state.counters["time_per_screen"] = benchmark::Counter(
        double(screens), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["renderers_made"] = list.renderersCreated();
    state.counters["rows_in_sight"] = double(list.visibleRenderers().size());
    state.counters["rss_before_kb"] = rssBefore;
    state.counters["rss_after_kb"] = residentKb("VmRSS:");
    state.counters["peak_rss_kb"] = residentKb("VmHWM:");
}
BENCHMARK(BM_ScrollTopToBottom)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench_listview.moc"
