/*
 * Builds nested tables of multipliers once, in the constructor, and serves each conversion from
 * them. Every public method picks its own table and hands it to lookup, which finds the row of the
 * first unit and then the cell of the second. A caller multiplies an amount in the first unit by
 * the result to get the amount in the second. After construction the tables are only read.
 */
#include "helper/Conversion.h"

#include <QList>
#include <QPair>

#include <cmath>
#include <limits>

namespace {
// Both directions between pounds and metric weights derive from this one rounded factor, so
// converting there and back returns to the starting amount, apart from floating-point rounding.
constexpr double PoundsPerKilogram = 2.205;
constexpr double KilojoulesPerKilocalorie = 4.184;
} // namespace

Conversion::Conversion() {
    // Metric weights by their power of ten of the gram; the pound by its kilogram.
    const QList<QPair<QString, int>> metric = {{QStringLiteral("ng"), -9},
                                               {QStringLiteral("ug"), -6},
                                               {QStringLiteral("mg"), -3},
                                               {QStringLiteral("gm"), 0},
                                               {QStringLiteral("kg"), 3}};
    const QString lb = QStringLiteral("lb");
    for (const auto& [a, ea] : metric) {
        // The factor is ten to the difference of the exponents: mg to ug is 10^(-3 + 6) = 1000.
        for (const auto& [b, eb] : metric)
            weightConversionMatrix[a][b] = std::pow(10.0, ea - eb);
        // Pounds are reached through the kilogram: 1 gm is 10^(0 - 3) = 0.001 kg, hence 0.002205
        // lb.
        const double toKg = std::pow(10.0, ea - 3);
        weightConversionMatrix[a][lb] = toKg * PoundsPerKilogram;
        weightConversionMatrix[lb][a] = std::pow(10.0, 3 - ea) / PoundsPerKilogram;
    }
    // The loop pairs lb with metric units only, so its own cell is set here.
    weightConversionMatrix[lb][lb] = 1;

    const QString cal = QStringLiteral("cal"), kcal = QStringLiteral("kcal"),
                  kJ = QStringLiteral("kJ");
    energyConversionMatrix = {
        {cal, {{cal, 1}, {kcal, 1.0 / 1000}, {kJ, 0.004184}}},
        {kcal, {{cal, 1000}, {kcal, 1}, {kJ, KilojoulesPerKilocalorie}}},
        {kJ, {{cal, 1 / 0.004184}, {kcal, 1 / KilojoulesPerKilocalorie}, {kJ, 1}}},
    };

    const QList<QPair<QString, double>> seconds = {{QStringLiteral("sec"), 1},
                                                   {QStringLiteral("min"), 60},
                                                   {QStringLiteral("hr"), 3600},
                                                   {QStringLiteral("day"), 86400}};
    // Dividing the larger size by the smaller keeps the quotient whole: day to hr is 86400 / 3600
    // = 24, and hr to day is its reciprocal.
    for (const auto& [a, sa] : seconds)
        for (const auto& [b, sb] : seconds)
            timeConversionMatrix[a][b] = a == b ? 1 : (sa >= sb ? sa / sb : 1 / (sb / sa));

    const QList<QPair<QString, double>> microlitres = {{QStringLiteral("ul"), 1},
                                                       {QStringLiteral("ml"), 1000},
                                                       {QStringLiteral(".1L"), 100000},
                                                       {QStringLiteral("L"), 1000000}};
    for (const auto& [a, ua] : microlitres)
        for (const auto& [b, ub] : microlitres)
            volumeConversionMatrix[a][b] = a == b ? 1 : (ua >= ub ? ua / ub : 1 / (ub / ua));

    const QString ml = QStringLiteral("ml"), tenth = QStringLiteral(".1L"),
                  litre = QStringLiteral("L");
    // One gram in 100 ml is 10 mg in each ml, and so 1000 mg in .1L. There is no ul column, so
    // that volume gives NaN.
    fromPctVolumeMatrix = {
        {QStringLiteral("ug"), {{ml, 10000}, {tenth, 1e6}, {litre, 1e7}}},
        {QStringLiteral("mg"), {{ml, 10}, {tenth, 1000}, {litre, 10000}}},
        {QStringLiteral("gm"), {{ml, 1.0 / 100}, {tenth, 1}, {litre, 10}}},
    };

    const QString mmol = QStringLiteral("mmol"), mEq = QStringLiteral("mEq");
    moleConversionMatrix = {{mmol, {{mmol, 1}, {mEq, 1}}}, {mEq, {{mmol, 1}, {mEq, 1}}}};
}

double Conversion::lookup(const Matrix& matrix, const QString& a, const QString& b) {
    // An absent unit must stay distinct from a stored factor: value() would give 0 for it, which
    // would pass as a real result.
    const auto row = matrix.constFind(a);
    if (row == matrix.constEnd())
        return std::numeric_limits<double>::quiet_NaN();
    const auto cell = row->constFind(b);
    return cell == row->constEnd() ? std::numeric_limits<double>::quiet_NaN() : *cell;
}

double Conversion::weight(const QString& a, const QString& b) const {
    return lookup(weightConversionMatrix, a, b);
}
double Conversion::energy(const QString& a, const QString& b) const {
    return lookup(energyConversionMatrix, a, b);
}
double Conversion::time(const QString& a, const QString& b) const {
    return lookup(timeConversionMatrix, a, b);
}
double Conversion::volume(const QString& a, const QString& b) const {
    return lookup(volumeConversionMatrix, a, b);
}
double Conversion::fromPctVolume(const QString& q, const QString& v) const {
    return lookup(fromPctVolumeMatrix, q, v);
}
double Conversion::mole(const QString& a, const QString& b) const {
    return lookup(moleConversionMatrix, a, b);
}
