/*
 * Computes the calculators' answers from the arguments of each SOAP call and serves their list
 * files from disk. calcService describes the operations, each with its typed inputs and a handler,
 * and install passes that description to the SOAP module before it adds one GET route per list
 * file. Handlers that need constants fetch them from the server at each call, so data replaced by
 * a test takes effect at once. Those handlers keep a plain pointer to the server, which must
 * therefore outlive them. Results are numbers in a fixed order, mostly joined by commas.
 */
#include "calculators/CalculatorsModule.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

#include "StandinPaths.h"
#include "StandinServer.h"
#include "soap/SoapServiceModule.h"

namespace {
const QString kString = QStringLiteral("s:string");
const QString kDouble = QStringLiteral("s:double");
const QString kInt = QStringLiteral("s:int");
const QString kBoolean = QStringLiteral("s:boolean");

// Fifteen significant digits hide binary rounding, so 0.1 + 0.2 is written as 0.3. The decimal
// sign is a point in every locale, which keeps the comma free as the separator between values.
QString number(double value) {
    return QString::number(value, 'g', 15);
}

// The values carry no names, so their order is all that a reader of the answer has to tell them
// apart.
QString joined(const QList<double>& values) {
    QStringList texts;
    for (double value : values)
        texts << number(value);
    return texts.join(QLatin1Char(','));
}

SoapAnswer answer(const QString& text) {
    return SoapAnswer::value(text);
}

// A view of the constants document. Absent entries read as 0 instead of failing, so a misspelt
// name shows up as a zero or infinite result.
struct Constants {
    QJsonObject all;
    // Only the exact text "cat" selects the cat value; any other species, including "Cat" or an
    // empty text, gets the dog value.
    double bySpecies(const char* table, const QString& species) const {
        const QJsonObject values = all.value(QLatin1String(table)).toObject();
        return values
            .value(species == QLatin1String("cat") ? QStringLiteral("cat") : QStringLiteral("dog"))
            .toDouble();
    }
    double value(const char* name) const { return all.value(QLatin1String(name)).toDouble(); }
};

Constants constants(const StandinServer& server) {
    return {server.data(QStringLiteral("calculators/constants")).toObject()};
}

// Month and day are not padded: 5 March 2024 becomes 3/5/2024.
QString usDate(const QDate& date) {
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

// The inputs and types are parallel lists: entry i of one belongs to entry i of the other, so
// types must be at least as long as inputs. The result type is a string for every operation,
// because even a single number is returned as text.
SoapOperation operation(const QString& name, const QStringList& inputs, const QStringList& types,
                        SoapOperation::Handler handler) {
    SoapOperation op;
    op.name = name;
    for (int i = 0; i < inputs.size(); ++i)
        op.inputs.append({inputs.at(i), types.at(i)});
    op.resultType = kString;
    op.handler = std::move(handler);
    return op;
}

SoapServiceDescription calcService(StandinServer& server) {
    SoapServiceDescription service;
    service.path = StandinPaths::CalcService;
    service.serviceName = QStringLiteral("CalcService");
    service.targetNamespace = QStringLiteral("http://standin.teluma.test/calculators/");
    StandinServer* s = &server;
    const QString sp = QStringLiteral("species"), kg = QStringLiteral("kgWeight");

    service.operations.append(
        operation(QStringLiteral("GetBSA"), {sp, kg}, {kString, kDouble}, [s](const SoapCall& c) {
            const Constants k = constants(*s);
            const QString species = c.text(QStringLiteral("species"));
            const double w = c.number(QStringLiteral("kgWeight"), NAN);
            // The weight is raised to the power 2/3 and the result divided by 100: 8 kg gives 4,
            // so a constant of 10 would yield 0.4.
            const double classic = k.bySpecies("bsaConstant", species) * std::pow(w, 2.0 / 3) / 100;
            const double hill = 1.02 * classic;
            const QJsonArray range = k.all.value(QStringLiteral("ettingerRangeKg"))
                                         .toObject()
                                         .value(species == QLatin1String("cat") ? "cat" : "dog")
                                         .toArray();
            // Both ends of the range count as inside. Outside it the third formula reports 0,
            // which also marks it as not applicable for the mean below.
            const bool inRange = w >= range.at(0).toDouble() && w <= range.at(1).toDouble();
            const double ettinger = inRange ? 0.98 * classic : 0;
            double sum = 0;
            int count = 0;
            // The mean covers only the non-zero results. With 0.5, 0.51 and 0.49 it is 0.5; with
            // the third out of range it is 1.01 / 2 = 0.505. If all are zero, the count stays 0
            // and the mean is given as 0 rather than 0 / 0.
            for (double v : {classic, hill, ettinger})
                if (v != 0) {
                    sum += v;
                    ++count;
                }
            return answer(joined({classic, hill, ettinger, count ? sum / count : 0}));
        }));

    service.operations.append(operation(
        QStringLiteral("BloodChemConversion"),
        {QStringLiteral("amount"), QStringLiteral("factor"), QStringLiteral("toUS")},
        {kDouble, kDouble, kBoolean}, [](const SoapCall& c) {
            const double amount = c.number(QStringLiteral("amount"), NAN);
            const double factor = c.number(QStringLiteral("factor"), NAN);
            // Only "true" in lower case, with blanks around it ignored, multiplies; any other text
            // divides. An amount of 10 with a factor of 2.5 gives 25 one way and 4 the other.
            const bool toUS = c.text(QStringLiteral("toUS")).trimmed() == QLatin1String("true");
            return answer(number(toUS ? amount * factor : amount / factor));
        }));

    service.operations.append(operation(
        QStringLiteral("ChocTox"),
        {QStringLiteral("bodyWeight"), QStringLiteral("weightUnits"), QStringLiteral("chocType"),
         QStringLiteral("caffType"), QStringLiteral("quantity"), QStringLiteral("quantityUnits")},
        {kDouble, kString, kDouble, kDouble, kDouble, kString}, [s](const SoapCall& c) {
            const Constants k = constants(*s);
            double w = c.number(QStringLiteral("bodyWeight"), NAN);
            // The two unit checks have opposite defaults: a weight is in kilograms unless marked
            // "lb", while a quantity is in grams unless marked "oz". From here on the sums use
            // kilograms and ounces.
            if (c.text(QStringLiteral("weightUnits")) == QLatin1String("lb"))
                w /= k.value("poundsPerKilogram");
            double oz = c.number(QStringLiteral("quantity"), NAN);
            if (c.text(QStringLiteral("quantityUnits")) != QLatin1String("oz"))
                oz /= k.value("gramsPerOunce");
            // The chocolate and caffeine types arrive as amounts per ounce, not as names. An
            // amount of 60 per ounce, 2 oz eaten and 10 kg of body weight give 12 per kilogram.
            const double theo = c.number(QStringLiteral("chocType"), NAN) * oz / w;
            const double caff = c.number(QStringLiteral("caffType"), NAN) * oz / w;
            const double total = theo + caff;
            QString outcome;
            // Each band is a pair of upper bound and text, and the first band that holds the total
            // wins, so the bands must be listed in ascending order. With bounds 20 and 40, a total
            // of 20 takes the first and 21 the second. A total above the last bound, or one that
            // is NaN, leaves the outcome empty and the answer ends in a comma.
            for (const QJsonValue& band : k.all.value(QStringLiteral("chocToxOutcomes")).toArray())
                if (outcome.isEmpty() && total <= band.toArray().at(0).toDouble())
                    outcome = band.toArray().at(1).toString();
            return answer(joined({theo, caff, total}) + QLatin1Char(',') + outcome);
        }));

    service.operations.append(operation(
        QStringLiteral("HeartWorm"),
        {QStringLiteral("negYear"), QStringLiteral("negMonth"), QStringLiteral("negDay"),
         QStringLiteral("posYear"), QStringLiteral("posMonth"), QStringLiteral("posDay")},
        {kInt, kInt, kInt, kInt, kInt, kInt}, [s](const SoapCall& c) {
            const QJsonArray months =
                constants(*s).all.value(QStringLiteral("heartwormDetectableMonths")).toArray();
            // Builds a date from the three inputs that share a prefix, such as negYear, negMonth
            // and negDay. Impossible dates such as 30 February come out invalid and are turned
            // into a client fault below.
            const auto date = [&c](const char* prefix) {
                const QString p = QLatin1String(prefix);
                return QDate(int(c.number(p + QStringLiteral("Year"))),
                             int(c.number(p + QStringLiteral("Month"))),
                             int(c.number(p + QStringLiteral("Day"))));
            };
            const QDate negative = date("neg"), positive = date("pos");
            if (!negative.isValid() || !positive.isValid())
                return SoapAnswer::fault(QStringLiteral("The test dates are not valid dates."),
                                         QStringLiteral("soap:Client"));
            // The larger month count goes back from the negative test and the smaller from the
            // positive one. With counts of 5 and 7, a negative test on 15 January 2024 and a
            // positive one on 15 July 2024 give 15 June 2023 to 15 February 2024, which is 245
            // days. addMonths moves a day that the target month lacks to that month's last day.
            const QDate earliest = negative.addMonths(-months.at(1).toInt());
            const QDate latest = positive.addMonths(-months.at(0).toInt());
            return answer(QStringLiteral("%1,%2,%3")
                              .arg(earliest.daysTo(latest))
                              .arg(usDate(earliest), usDate(latest)));
        }));

    service.operations.append(operation(
        QStringLiteral("GetEMER"), {sp, kg, QStringLiteral("conc"), QStringLiteral("dose")},
        {kString, kDouble, kDouble, kDouble}, [](const SoapCall& c) {
            // Dose per kilogram times weight gives the drug amount, and the concentration turns it
            // into a volume: 0.5 * 10 / 2 = 2.5.
            return answer(number(c.number(QStringLiteral("dose"), NAN) *
                                 c.number(QStringLiteral("kgWeight"), NAN) /
                                 c.number(QStringLiteral("conc"), NAN)));
        }));

    service.operations.append(operation(
        QStringLiteral("CRI"),
        {QStringLiteral("method"), QStringLiteral("bagSize"), kg,
         QStringLiteral("ugKgMinTargetDose"), QStringLiteral("mgMlConcentration"),
         QStringLiteral("mlKgDayFluidRate")},
        {kString, kDouble, kDouble, kDouble, kDouble, kDouble}, [](const SoapCall& c) {
            const double w = c.number(QStringLiteral("kgWeight"), NAN);
            // Fluid per day becomes fluid per hour: 60 ml/kg/day at 10 kg is 25 ml/h.
            const double fluidPerHour = c.number(QStringLiteral("mlKgDayFluidRate"), NAN) * w / 24;
            // Micrograms per minute become milligrams per hour: 5 ug/kg/min at 10 kg is 3 mg/h, or
            // 0.15 ml/h at 20 mg/ml.
            const double drugMgPerHour =
                c.number(QStringLiteral("ugKgMinTargetDose"), NAN) * w * 60 / 1000;
            const double drugMlPerHour =
                drugMgPerHour / c.number(QStringLiteral("mgMlConcentration"), NAN);
            // The bag's running time ties the two rates together. Continuing the same numbers, a
            // 1000 ml bag lasts 40 hours, so the answer is 6 ml of drug for the bag, 600 ml of
            // fluid per day and about 1.67 days.
            const double hours = c.number(QStringLiteral("bagSize"), NAN) / fluidPerHour;
            return answer(joined({drugMlPerHour * hours, fluidPerHour * 24, hours / 24}));
        }));

    service.operations.append(operation(
        QStringLiteral("GetRER"), {kg, QStringLiteral("conditionMultiplier")}, {kDouble, kDouble},
        [](const SoapCall& c) {
            // At 16 kg the power is 8, so the first result is 560; a multiplier of 1.5 makes the
            // second 840.
            const double rer = 70 * std::pow(c.number(QStringLiteral("kgWeight"), NAN), 0.75);
            return answer(
                joined({rer, rer * c.number(QStringLiteral("conditionMultiplier"), NAN)}));
        }));

    service.operations.append(operation(
        QStringLiteral("GetPHLE"), {sp, kg, QStringLiteral("hcrta"), QStringLiteral("hcrtd")},
        {kString, kDouble, kDouble, kDouble}, [s](const SoapCall& c) {
            const double volume =
                constants(*s).bySpecies("bloodVolumeMlPerKg", c.text(QStringLiteral("species"))) *
                c.number(QStringLiteral("kgWeight"), NAN);
            // With a volume of 1000, a first value of 40 and a second of 30, the answer is 1000,
            // 10, 25 percent and 250. The first value is the divisor and must not be 0.
            const double a = c.number(QStringLiteral("hcrta"), NAN);
            const double d = c.number(QStringLiteral("hcrtd"), NAN);
            return answer(joined({volume, a - d, (a - d) / a * 100, volume * (a - d) / a}));
        }));

    service.operations.append(operation(
        QStringLiteral("GetTRAN"),
        {sp, kg, QStringLiteral("hcrta"), QStringLiteral("hcrtt"), QStringLiteral("hcrtd")},
        {kString, kDouble, kDouble, kDouble, kDouble}, [s](const SoapCall& c) {
            const Constants k = constants(*s);
            const QString species = c.text(QStringLiteral("species"));
            const double volume = k.bySpecies("bloodVolumeMlPerKg", species) *
                                  c.number(QStringLiteral("kgWeight"), NAN);
            // The rise wanted is set against the donor's value: with a volume of 1000, from 20 to
            // 30 with donor blood at 40 takes 250 ml. Dividing that by the safe millilitres per
            // kilogram gives the smallest donor weight, 25 kg at 10 ml/kg.
            const double transfuse =
                volume *
                (c.number(QStringLiteral("hcrtt"), NAN) - c.number(QStringLiteral("hcrta"), NAN)) /
                c.number(QStringLiteral("hcrtd"), NAN);
            return answer(joined(
                {volume, transfuse, transfuse / k.bySpecies("safeDonationMlPerKg", species)}));
        }));
    return service;
}
} // namespace

// Each name serves both as the last part of the address and as the file's base name, so a new
// entry needs an XML file of the same name in the data folder.
QStringList CalculatorsModule::listFiles() {
    return {QStringLiteral("bloodChemDrugs"), QStringLiteral("chocolates"),
            QStringLiteral("emergencyDrugs"), QStringLiteral("conditionsDog"),
            QStringLiteral("conditionsCat")};
}

QString CalculatorsModule::listPath(const QString& name) {
    return QStringLiteral("/members/Calculators2/lists/%1.xml").arg(name);
}

void CalculatorsModule::install(StandinServer& server) {
    SoapServiceModule::addService(server, calcService(server));
    // The folder comes from the default data directory, not from the one a server may have been
    // constructed with.
    const QString folder =
        QDir(StandinServer::defaultDataDir()).filePath(QStringLiteral("files/calculators"));
    for (const QString& name : listFiles()) {
        const QString file = QDir(folder).filePath(name + QStringLiteral(".xml"));
        // The file is opened at each request, so an edit shows without a restart, and a file that
        // is absent gives a 404 only when asked for.
        server.route(QStringLiteral("GET"), listPath(name), [file](const StandinRequest&) {
            QFile xml(file);
            if (!xml.open(QIODevice::ReadOnly))
                return StandinReply::notFound();
            return StandinReply::text(xml.readAll(), "text/xml");
        });
    }
}
