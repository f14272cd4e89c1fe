#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The calculators' numbers: what a typed field accepts, how an answer's positions read, and how
// a result is rounded and written.
class CalcNumber {
public:
    // A typed number: blanks around it ignored; a sign, digits with a decimal point, an
    // exponent. Empty or blank text, a decimal comma, hex, "nan" and "inf" forms and values
    // beyond the finite range give nothing.
    static std::optional<double> parse(const QString& text);
    // A typed number that must also be above 0 (weights, doses, haematocrits...).
    static std::optional<double> parsePositive(const QString& text);

    // Position `index` of a comma-separated answer: missing or not a number gives NaN, an
    // empty position 0.
    static double answerAt(const QStringList& positions, int index);
    static QStringList positions(const QString& answer);

    // Multiplies by 10^decimals, rounds halves toward +infinity, divides back.
    static double round(double value, int decimals);
    // Shortest decimal form without exponent or separators; never "-0"; "NaN" for NaN.
    static QString text(double value);
    // round() then text().
    static QString rounded(double value, int decimals) { return text(round(value, decimals)); }
};
