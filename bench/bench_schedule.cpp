// A schedule day of 10,000 appointments as the schedule screen takes it, from the answer's last
// byte to the rows painted in its list: the decode, the screen's completion of every row, the
// start-time order, the day's filter and the list's first paint. Reports the time (the UI
// thread's own, the median of a few passes) and what the rows hold once completed, against the
// answer's size.
#include <QApplication>
#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <vector>

#include "BenchClock.h"
#include "model/ScheduleConfigurationModel.h"
#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/Record.h"
#include "platform/config/SystemTimeZone.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/schedule/ScheduleRenderer.h"
#include "view/schedule/ScheduleRows.h"

namespace {
constexpr int kRows = 10000;

const QStringList kFirstNames = {"Anna", "Tom", "Lisa", "Omar", "Zoe", "Pedro", "Hana", "Ivan"};
const QStringList kLastNames = {"Berg", "Keller", "Moreau", "Reyes", "Adams", "Alves", "Sato"};
const QStringList kPets = {"Bella", "Max", "Luna", "Charlie", "Milo", "Daisy", "Rocky"};
const QStringList kDoctors = {"Dr. Hale", "Dr. Ortiz", "Dr. Nakamura", "", "Dr. Singh"};
const QStringList kRooms = {"Exam 1", "Exam 2", "Surgery", "", "Treatment"};
const QStringList kReasons = {"Recheck", "Vaccines", "Spay", "Skin itch", "Nail trim"};

QDate benchDay() {
    return QDate(2026, 3, 2);
}

// The answer of one day as the servers send it: the usual result record around rows of one
// class with fourteen fields, the client and patient names differing from row to row.
QByteArray dayAnswer() {
    QVariantList rows;
    rows.reserve(kRows);
    const QString date = benchDay().toString(QStringLiteral("MM/dd/yyyy"));
    for (int i = 0; i < kRows; ++i) {
        const QTime time = QTime(7, 0).addSecs(qint64(i % 48) * 900);
        Record row(QStringLiteral("Orv.Dto.ScheduleAppointment"));
        row.set("Date", date);
        row.set("Time", QLocale(QLocale::English).toString(time, QStringLiteral("hh:mm AP")));
        row.set("Duration", 15 + (i % 4) * 15);
        row.set("Client", kFirstNames[i % kFirstNames.size()] + QLatin1Char(' ') +
                              kLastNames[(i / 8) % kLastNames.size()] +
                              QStringLiteral(" %1").arg(i));
        row.set("Animal", kPets[i % kPets.size()] + QStringLiteral(" %1").arg(i));
        row.set("ClientId", 100000 + i);
        row.set("AnimalId", 200000 + i);
        row.set("HospitalId", 54);
        row.set("Doctor", kDoctors[i % kDoctors.size()]);
        row.set("RoomAlias", kRooms[(i / 3) % kRooms.size()]);
        row.set("AppointFlag", QString::number(i % 6));
        row.set("IsBlockOff", i % 50 == 0);
        row.set("Reason", kReasons[i % kReasons.size()]);
        row.set("Note", i % 4 == 0 ? QStringLiteral("Note %1").arg(i) : QString());
        rows.append(QVariant::fromValue(row));
    }
    Record result;
    result.set("IsSuccess", true);
    result.set("Result", rows);
    result.set("PageCount", 1);
    result.set("RecordCount", kRows);
    result.set("Message", QString());
    return Amf3Encoder::encode(QVariant::fromValue(result));
}

double threadMs() {
    return threadSeconds() * 1e3;
}

double heapBytes() {
    return double(mallinfo2().uordblks);
}

// One pass as the screen runs it; the list is made and shown before the clock starts.
struct Pass {
    double ms = 0;
    double heapDecoded = 0;
    double heapAfterConversion = 0; // what the completed rows hold
    qsizetype shown = 0;
};

Pass onePass(const QByteArray& answer, ScheduleConfigurationModel* flags) {
    Pass pass;
    auto collection = std::make_unique<toolkit::ArrayCollection>();
    auto list = std::make_unique<toolkit::ListView>();
    list->resize(360, 552);
    list->setItemRenderer<ScheduleRenderer>();
    list->setDataProvider(collection.get());
    list->show();
    QCoreApplication::processEvents();
    const QDate day = benchDay();
    const double heapBefore = heapBytes();
    const double start = threadMs();
    QVariant envelope;
    if (!Amf3Decoder::decode(answer, &envelope))
        return pass;
    pass.heapDecoded = heapBytes() - heapBefore;
    QVariantList rows = ScheduleRows::withPatientDay({}, envelope, day);
    envelope = QVariant();
    pass.heapAfterConversion = heapBytes() - heapBefore;
    collection->setSource(rows);
    collection->setFilterFunction([day, flags](const QVariant& row) {
        return ScheduleRows::patientAppointmentFilterFunction(row, day, ScheduleRows::FILTER_DOCTOR,
                                                              {}, {}, flags);
    });
    QCoreApplication::sendPostedEvents();
    list->repaint();
    pass.ms = threadMs() - start;
    pass.shown = collection->length();
    return pass;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_ScheduleDayToPaintedRows(benchmark::State& state) {
    const QByteArray answer = dayAnswer();
    ScheduleConfigurationModel flags;
    std::vector<double> times, heaps, decodedHeaps;
    for (auto _ : state) {
        // Medians of a few passes: one pass on a busy machine says little.
        for (int round = 0; round < 5; ++round) {
            const Pass pass = onePass(answer, &flags);
            if (pass.shown == 0) {
                state.SkipWithError("the day's rows did not show");
                return;
            }
            times.push_back(pass.ms);
            heaps.push_back(pass.heapAfterConversion);
            decodedHeaps.push_back(pass.heapDecoded);
        }
    }
    state.counters["answer_kB"] = double(answer.size()) / 1024.0;
    state.counters["last_byte_to_painted_ms"] = median(times);
    state.counters["last_byte_to_painted_ms_goal"] = 100;
    state.counters["rows_heap_to_answer"] = median(heaps) / double(answer.size());
    // Each field a row gains costs its 9 bytes (value and kind), here 80 B a row; a per-row copy
    // of any value (a text not held in its own block, a shape) shows as 7.4x or more.
    state.counters["rows_heap_to_answer_goal"] = 7;
    state.counters["decoded_heap_to_answer"] = median(decodedHeaps) / double(answer.size());
}
BENCHMARK(BM_ScheduleDayToPaintedRows)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SystemTimeZone::readOnce(); // as the app does at start-up
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
