/*
 * Reads, rounds and writes the calculators' numbers independently of the user's locale. A pattern
 * decides which texts count as numbers before any conversion takes place. Failure is an empty
 * optional for typed fields but NaN for answer positions, and round() and text() both accept NaN.
 */
#include "helper/CalcNumber.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {
// Accepts "5.", ".5" and "-1.2e3", but not "." alone or "1,5". Compiled once and shared by later
// calls.
const QRegularExpression& numberPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return pattern;
}
} // namespace

std::optional<double> CalcNumber::parse(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !numberPattern().match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    // The pattern lets "1e999" through, but it is too large for a double and is refused here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> CalcNumber::parsePositive(const QString& text) {
    const std::optional<double> value = parse(text);
    if (!value || *value <= 0)
        return std::nullopt;
    return value;
}

// Empty parts are kept so that indexes stay true: "4,,7" gives three positions, with 7 at index 2.
QStringList CalcNumber::positions(const QString& answer) {
    return answer.split(QLatin1Char(','));
}

double CalcNumber::answerAt(const QStringList& positions, int index) {
    if (index < 0 || index >= positions.size())
        return std::numeric_limits<double>::quiet_NaN();
    // Has to come before parse(), which gives nothing for blank text and would turn this 0 into
    // NaN.
    if (positions.at(index).trimmed().isEmpty())
        return 0;
    return parse(positions.at(index)).value_or(std::numeric_limits<double>::quiet_NaN());
}

double CalcNumber::round(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    // For example, 1.26 to one decimal: 12.6 + 0.5 = 13.1, floor 13, result 1.3. A negative half
    // goes up: -2.5 to no decimals gives -2.
    return std::floor(value * scale + 0.5) / scale;
}

QString CalcNumber::text(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Negative zero also equals 0, so its sign is dropped here.
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
