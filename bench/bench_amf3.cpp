// Decode and encode of a result of 10,000 rows of 20 fields, beside Qt's JSON parse of the
// same rows; and the decode of the same bytes into registered value objects.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Record.h"

struct BenchDoctor {
    Q_GADGET
    Q_PROPERTY(int Code MEMBER Code)
    Q_PROPERTY(QString Description MEMBER Description)
public:
    int Code = 0;
    QString Description;
    bool operator==(const BenchDoctor&) const = default;
};

// The rows' class as a registered value object, its members in the stream's order.
struct BenchPatientRow {
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(int OwnerId MEMBER OwnerId)
    Q_PROPERTY(int HospitalId MEMBER HospitalId)
    Q_PROPERTY(int PhotoId MEMBER PhotoId)
    Q_PROPERTY(int Age MEMBER Age)
    Q_PROPERTY(double Weight MEMBER Weight)
    Q_PROPERTY(double Balance MEMBER Balance)
    Q_PROPERTY(double Latitude MEMBER Latitude)
    Q_PROPERTY(double Duration MEMBER Duration)
    Q_PROPERTY(QString Species MEMBER Species)
    Q_PROPERTY(QString Status MEMBER Status)
    Q_PROPERTY(QString Type MEMBER Type)
    Q_PROPERTY(QString Sex MEMBER Sex)
    Q_PROPERTY(QString PatientName MEMBER PatientName)
    Q_PROPERTY(QString OwnerName MEMBER OwnerName)
    Q_PROPERTY(QString Email MEMBER Email)
    Q_PROPERTY(QString Notes MEMBER Notes)
    Q_PROPERTY(QDateTime StartDate MEMBER StartDate)
    Q_PROPERTY(BenchDoctor Doctor MEMBER Doctor)
    Q_PROPERTY(bool HasReviewed MEMBER HasReviewed)
public:
    int Id = 0, OwnerId = 0, HospitalId = 0, PhotoId = 0, Age = 0;
    double Weight = 0, Balance = 0, Latitude = 0, Duration = 0;
    QString Species, Status, Type, Sex, PatientName, OwnerName, Email, Notes;
    QDateTime StartDate;
    BenchDoctor Doctor;
    bool HasReviewed = false;
};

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

// The same bytes with the rows' classes registered, so that each row becomes a value object.
void BM_Amf3DecodeTyped(benchmark::State& state) {
    const QByteArray& bytes = rows().amf;
    ClassAliasRegistry::registerClass<BenchDoctor>(QStringLiteral("vo.Doctor"));
    ClassAliasRegistry::registerClass<BenchPatientRow>(QStringLiteral("vo.PatientRow"));
    for (auto _ : state) {
        QVariant value;
        const bool ok = Amf3Decoder::decode(bytes, &value);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(value);
    }
    ClassAliasRegistry::unregisterClass(QStringLiteral("vo.PatientRow"));
    ClassAliasRegistry::unregisterClass(QStringLiteral("vo.Doctor"));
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
BENCHMARK(BM_Amf3DecodeTyped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Amf3Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonDocumentParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonDocumentParseToVariant)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

#include "bench_amf3.moc"
