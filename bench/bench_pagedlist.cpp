// A review list paged through the paged list controller against the stand-in: 40 pages of
// 25 rows, each asked for by scrolling to the list's end. Reports what appending a page costs
// on the client (from the answer's arrival to the list laid out and painted with the new
// rows) for the first pages and the last ones, their ratio (it stays near 1: nothing grows
// with the rows already shown), and the renderer widgets made against the rows in sight.
#include "BenchClock.h"
#include "StandinServer.h"
#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "gateway/AmfGateway.h"
#include "helper/component/GenericItemRenderer.h"
#include "helper/viewerbase/PagedListController.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/net/NetworkAccess.h"
#include "services/ServicesModule.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/ListView.h"
#include "toolkit/View.h"
#include "vo/halverns/PaginationVo.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 40;
constexpr int kRowsPerPage = 25;

StandinServer* g_server = nullptr;

// The answer of one page: 25 appointment rows and the page count.
QVariant pageAnswer(int index) {
    QVariantList rows;
    for (int i = 0; i < kRowsPerPage; ++i) {
        const int id = index * 100 + i;
        rows << QVariant::fromValue(
            Record::fromMap({{"Id", id},
                             {"OwnerName", QStringLiteral("Owner %1").arg(id)},
                             {"PatientName", QStringLiteral("Pet %1").arg(id)},
                             {"TheDate", QStringLiteral("9:%1 AM").arg(i, 2, 10, QChar('0'))},
                             {"Selected", false}}));
    }
    Record envelope = Record::from(ServicesModule::successRecord());
    envelope.set("Result", rows);
    envelope.set("PageCount", kPages);
    return QVariant::fromValue(envelope);
}

class AppointmentRow : public GenericItemRenderer {
public:
    AppointmentRow() {
        auto* label = new QLabel;
        setComponent(label);
        m_label = label;
    }
    void setData(const QVariant& data) override {
        GenericItemRenderer::setData(data);
        const Record row = Record::from(data);
        m_label->setText(row.value(QStringLiteral("TheDate")).toString() + QStringLiteral("  ") +
                         row.value(QStringLiteral("PatientName")).toString() +
                         QStringLiteral(" / ") + row.value(QStringLiteral("OwnerName")).toString());
    }

private:
    QLabel* m_label;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_PagedListFortyPages(benchmark::State& state) {
    std::vector<double> first, last;
    double renderersMade = 0, rowsInSight = 0;
    for (auto _ : state) {
        strandkit::GlobalTaskCache::clearAll();
        toolkit::View screen;
        screen.resize(360, 640);
        auto* list = new toolkit::ListView(&screen);
        (new QVBoxLayout(&screen))->addWidget(list);
        list->setItemRenderer<AppointmentRow>();
        auto* paging = new PagedListController(&screen, list);
        paging->setPageSize(kRowsPerPage);
        paging->setOperation(
            bindOperation(ServiceLocator::getInstance()->dailyOverviewServices,
                          &DailyOverviewService::GetDailyAppointmentWithEmailBounced),
            [](int page, int size) {
                PaginationVo paging;
                paging.PageIndex = page;
                paging.PageSize = size;
                return QVariantList{
                    QVariantList(), QVariant::fromValue(paging),  false,
                    false,          QStringLiteral("12/30/2026"), QStringLiteral("01/02/2027")};
            });
        // The client's part of a page starts when its answer has arrived, before it is
        // decoded: the network layer reports a finished reply before its reader runs.
        double started = 0;
        QObject::connect(NetworkAccess::manager(), &QNetworkAccessManager::finished, &screen,
                         [&started](QNetworkReply*) { started = threadSeconds(); });
        screen.show();

        std::vector<double> costs;
        QEventLoop loop;
        QObject::connect(paging, &PagedListController::pageLoaded, &loop, [&] {
            // Laid out and painted now, as the screen would be (a window's own paint waits
            // on a timer, which would leave the paint outside the figure).
            QCoreApplication::sendPostedEvents();
            screen.repaint();
            costs.push_back((threadSeconds() - started) * 1e6);
            loop.quit();
        });
        QObject::connect(paging, &PagedListController::pageFailed, &loop, [&] {
            state.SkipWithError("a page failed");
            loop.quit();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
            state.SkipWithError("a page did not come");
            loop.quit();
        });
        for (int page = 1; page <= kPages && costs.size() == size_t(page - 1); ++page) {
            guard.start(5000);
            if (page == 1)
                paging->reload();
            else
                list->setVerticalScrollPosition(list->maxScrollPosition());
            loop.exec();
        }
        if (costs.size() != size_t(kPages)) {
            state.SkipWithError("the list did not reach its last page");
            break;
        }
        // Medians of five pages at each end: one slow page says nothing about growth.
        first.push_back(median({costs.begin(), costs.begin() + 5}));
        last.push_back(median({costs.end() - 5, costs.end()}));
        renderersMade = list->renderersCreated();
        rowsInSight = double(list->visibleRenderers().size());
        if (paging->rows()->length() != kPages * kRowsPerPage)
            state.SkipWithError("rows are missing");
    }
    const double firstCost = median(first);
    const double lastCost = median(last);
    state.counters["first_pages_us"] = firstCost;
    state.counters["last_pages_us"] = lastCost;
    state.counters["last_to_first"] = firstCost > 0 ? lastCost / firstCost : 0;
    // An appended page costs the same however many rows came before it: a page that touched
    // every row before it would cost forty times the first, so 1.5 leaves a busy machine room.
    state.counters["last_to_first_goal"] = 1.5;
    state.counters["renderers_made"] = renderersMade;
    state.counters["rows_in_sight"] = rowsInSight;
    // The renderer widgets never grow with the rows: those in sight and a few more.
    if (renderersMade > rowsInSight + 4)
        state.SkipWithError("renderer widgets grew with the rows");
}
BENCHMARK(BM_PagedListFortyPages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    StandinServer server;
    server.installDefaultModules();
    if (!server.start(0))
        return 1;
    g_server = &server;
    server.configure(DeploymentSettings::instance());
    ModelLocator::getInstance()->applyDeploymentSettings();
    ModelLocator::getInstance()->setHOSPITAL_KEY(54);
    AmfGateway::of(server).addOperation(
        ServicesModule::sourceOf(QStringLiteral("DailyOverviewService")),
        QStringLiteral("GetDailyAppointmentWithEmailBounced"), [](const GatewayCall& call) {
            return pageAnswer(call.arguments.value(6).value<PaginationVo>().PageIndex);
        });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
