// Decode and encode of a result of 10,000 rows of 20 fields, beside Qt's JSON parse of the
// same rows.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/Record.h"

namespace {
constexpr int kRows = 10000;

const QStringList kSpecies = {QStringLiteral("Canine"), QStringLiteral("Feline"),
                              QStringLiteral("Equine"), QStringLiteral("Avian")};
const QStringList kStatus = {QStringLiteral("Reviewed"), QStringLiteral("Pending")};

struct Rows {
    QVariant value;
    QByteArray amf;
    QByteArray json;
};

// Integers, doubles, short repeated strings, unique strings, a date and a nested object.
const Rows& rows() {
    static const Rows data = [] {
        Rows rows;
        QVariantList list;
        QJsonArray jsonList;
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(1767261600000LL, Qt::UTC);
        for (int i = 0; i < kRows; ++i) {
            Record doctor(QStringLiteral("vo.Doctor"));
            doctor.set(QStringLiteral("Code"), i % 17);
            doctor.set(QStringLiteral("Description"), QStringLiteral("Dr. %1").arg(i % 17));
            Record row(QStringLiteral("vo.PatientRow"));
            row.set(QStringLiteral("Id"), i);
            row.set(QStringLiteral("OwnerId"), 100000 + i);
            row.set(QStringLiteral("HospitalId"), 54);
            row.set(QStringLiteral("PhotoId"), i * 3);
            row.set(QStringLiteral("Age"), i % 20);
            row.set(QStringLiteral("Weight"), 3.25 + i * 0.01);
            row.set(QStringLiteral("Balance"), i * 1.5);
            row.set(QStringLiteral("Latitude"), 45.0 + i * 1e-4);
            row.set(QStringLiteral("Duration"), 15.0);
            row.set(QStringLiteral("Species"), kSpecies[i % 4]);
            row.set(QStringLiteral("Status"), kStatus[i % 2]);
            row.set(QStringLiteral("Type"), QStringLiteral("Medical"));
            row.set(QStringLiteral("Sex"), i % 2 ? QStringLiteral("M") : QStringLiteral("F"));
            row.set(QStringLiteral("PatientName"), QStringLiteral("Patient %1").arg(i));
            row.set(QStringLiteral("OwnerName"), QStringLiteral("Owner %1 Smith").arg(i));
            row.set(QStringLiteral("Email"), QStringLiteral("owner%1@example.org").arg(i));
            row.set(QStringLiteral("Notes"), QStringLiteral("Follow-up for visit %1").arg(i));
            row.set(QStringLiteral("StartDate"), start.addSecs(qint64(i) * 600));
            row.set(QStringLiteral("Doctor"), QVariant::fromValue(doctor));
            row.set(QStringLiteral("HasReviewed"), i % 3 == 0);
            list.append(QVariant::fromValue(row));

            QJsonObject json;
            for (const QString& key : row.keys()) {
                const QVariant value = row.value(key);
                if (key == QLatin1String("StartDate"))
                    json.insert(key, value.toDateTime().toString(Qt::ISODateWithMs));
                else if (key == QLatin1String("Doctor"))
                    json.insert(
                        key, QJsonObject{{QStringLiteral("Code"), i % 17},
                                         {QStringLiteral("Description"),
                                          doctor.value(QStringLiteral("Description")).toString()}});
                else
                    json.insert(key, QJsonValue::fromVariant(value));
            }
            jsonList.append(json);
        }
        Record result;
        result.set(QStringLiteral("IsSuccess"), true);
        result.set(QStringLiteral("Result"), list);
        result.set(QStringLiteral("PageCount"), 1);
        result.set(QStringLiteral("RecordCount"), kRows);
        result.set(QStringLiteral("Message"), QString());
        rows.value = QVariant::fromValue(result);
        rows.amf = Amf3Encoder::encode(rows.value);
        rows.json = QJsonDocument(QJsonObject{{QStringLiteral("IsSuccess"), true},
                                              {QStringLiteral("Result"), jsonList},
                                              {QStringLiteral("PageCount"), 1},
                                              {QStringLiteral("RecordCount"), kRows},
                                              {QStringLiteral("Message"), QString()}})
                        .toJson(QJsonDocument::Compact);
        return rows;
    }();
    return data;
}

void report(benchmark::State& state, qsizetype bytes) {
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["rows/s"] =
        benchmark::Counter(double(state.iterations()) * kRows, benchmark::Counter::kIsRate);
    state.counters["size_kB"] = double(bytes) / 1024.0;
}

void BM_Amf3Decode(benchmark::State& state) {
    const QByteArray& bytes = rows().amf;
    for (auto _ : state) {
        QVariant value;
        const bool ok = Amf3Decoder::decode(bytes, &value);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(value);
    }
    report(state, bytes.size());
}

void BM_Amf3Encode(benchmark::State& state) {
    const QVariant& value = rows().value;
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = Amf3Encoder::encode(value);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    report(state, size);
}

void BM_QJsonDocumentParse(benchmark::State& state) {
    const QByteArray& json = rows().json;
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(json);
        benchmark::DoNotOptimize(document.isObject());
    }
    report(state, json.size());
}

// The JSON parse taken as far as the decoder goes: to QVariant values.
void BM_QJsonDocumentParseToVariant(benchmark::State& state) {
    const QByteArray& json = rows().json;
    for (auto _ : state) {
        const QVariant value = QJsonDocument::fromJson(json).toVariant();
        benchmark::DoNotOptimize(value);
    }
    report(state, json.size());
}
} // namespace

BENCHMARK(BM_Amf3Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Amf3Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonDocumentParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonDocumentParseToVariant)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
