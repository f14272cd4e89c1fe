/*
 * Runs table rows through the number helpers and the unit conversions and compares the results.
 * Text is read strictly into an optional number, a comma list of answers is read by position, and
 * results are rounded and written without exponent or separators. A missing result takes two
 * forms: parse returns an empty optional, while answers and conversions give NaN. A method ending
 * in _data fills the rows that the method of the same name fetches, one run per row.
 */
#include "helper/CalcNumber.h"
#include "helper/Conversion.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

class TestCalcNumber : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "12" << true << 12.0;
        QTest::newRow("trailing zero") << "12.50" << true << 12.5;
        QTest::newRow("blanks around") << "  7.5 " << true << 7.5;
        QTest::newRow("exponent") << "1e2" << true << 100.0;
        QTest::newRow("signed exponent") << "-2.5E-1" << true << -0.25;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("plus sign") << "+3" << true << 3.0;
        // The comparison takes -0 and 0 as equal, so this row checks only that the text is
        // accepted.
        QTest::newRow("negative zero") << "-0" << true << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks only") << "   " << false << 0.0;
        // A comma is refused in both of its uses, as a decimal sign here and as a thousands sign
        // in the next row, so no text with one is read as a wrong number.
        QTest::newRow("decimal comma") << "12,5" << false << 0.0;
        QTest::newRow("thousands") << "1,000" << false << 0.0;
        QTest::newRow("hex") << "0x1A" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("infinity") << "-Infinity" << false << 0.0;
        // The largest double is about 1.8e308, so this text has no finite value.
        QTest::newRow("overflow") << "1e400" << false << 0.0;
        QTest::newRow("letters") << "12kg" << false << 0.0;
        QTest::newRow("inner blank") << "1 2" << false << 0.0;
        QTest::newRow("bare point") << "." << false << 0.0;
        QTest::newRow("bare exponent") << "e5" << false << 0.0;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        const std::optional<double> read = CalcNumber::parse(text);
        // A failed comparison leaves the method, so the optional is read only when it holds a
        // value. The 0.0 of the refused rows isn't compared.
        QCOMPARE(read.has_value(), valid);
        if (valid)
            QCOMPARE(*read, value);
    }

    void positiveOnly() {
        QVERIFY(CalcNumber::parsePositive(QStringLiteral("0.1")));
        // Zero is refused along with negatives, so an accepted number can serve as a divisor.
        QVERIFY(!CalcNumber::parsePositive(QStringLiteral("0")));
        QVERIFY(!CalcNumber::parsePositive(QStringLiteral("-1")));
        QVERIFY(!CalcNumber::parsePositive(QStringLiteral(" ")));
    }

    void answerPositions_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first") << "1.5,2" << 0 << "1.5";
        QTest::newRow("blanks around") << " 3 , 4" << 1 << "4";
        // A position past the end gives NaN, as does a negative one, instead of a read outside the
        // list.
        QTest::newRow("missing position") << "1,2" << 2 << "NaN";
        // An empty position counts as 0, unlike in parse, which refuses an empty text. Letters
        // still give NaN.
        QTest::newRow("empty between commas") << "1,,3" << 1 << "0";
        QTest::newRow("junk") << "1,abc" << 1 << "NaN";
        QTest::newRow("negative index") << "1" << -1 << "NaN";
    }
    void answerPositions() {
        QFETCH(QString, answer);
        QFETCH(int, index);
        QFETCH(QString, shown);
        QCOMPARE(CalcNumber::text(CalcNumber::answerAt(CalcNumber::positions(answer), index)),
                 shown);
    }

    void rounding_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        // 0.0625 is exact in binary, so 62.5 thousandths is a true tie. Ties go up: 62.5 becomes
        // 63, and -62.5 becomes -62, not -63.
        QTest::newRow("half up") << 0.0625 << 3 << "0.063";
        QTest::newRow("negative half toward +inf") << -0.0625 << 3 << "-0.062";
        // -0.4 thousandths rounds to zero and has to lose its sign, or the text would be -0.
        QTest::newRow("small negative to zero") << -0.0004 << 3 << "0";
        QTest::newRow("2.5 whole") << 2.5 << 0 << "3";
        QTest::newRow("-2.5 whole") << -2.5 << 0 << "-2";
        QTest::newRow("three places") << 0.4567 << 3 << "0.457";
        QTest::newRow("two places") << 2.34567 << 3 << "2.346";
        QTest::newRow("no trailing zeros") << 12.5 << 2 << "12.5";
        QTest::newRow("whole stays whole") << 3.0 << 2 << "3";
        QTest::newRow("no separators") << 12345.678 << 2 << "12345.68";
        // Very large and very small numbers are written with all their digits. The small one in
        // the next row is 125 units of the seventh decimal, so 7 decimals keep it whole.
        QTest::newRow("no exponent large") << 1e21 << 0 << "1000000000000000000000";
        QTest::newRow("no exponent small") << 0.0000125 << 7 << "0.0000125";
        QTest::newRow("nan") << NaN << 2 << "NaN";
    }
    void rounding() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, shown);
        QCOMPARE(CalcNumber::rounded(value, decimals), shown);
    }

    void conversion_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<double>("factor");
        // An amount in a times the factor gives the amount in b. The pound rows rest on 2.205 lb
        // to the kilogram: ng to lb is 1e-12 * 2.205, and lb to gm is 1000 / 2.205, about 453.5.
        QTest::newRow("kg lb") << "weight"
                               << "kg"
                               << "lb" << 2.205;
        QTest::newRow("lb kg") << "weight"
                               << "lb"
                               << "kg" << 1 / 2.205;
        QTest::newRow("ng lb") << "weight"
                               << "ng"
                               << "lb" << 1e-12 * 2.205;
        QTest::newRow("lb gm") << "weight"
                               << "lb"
                               << "gm" << 1000 / 2.205;
        QTest::newRow("mg ug") << "weight"
                               << "mg"
                               << "ug" << 1000.0;
        QTest::newRow("ug kg") << "weight"
                               << "ug"
                               << "kg" << 1e-9;
        QTest::newRow("lb lb") << "weight"
                               << "lb"
                               << "lb" << 1.0;
        // Unit names match by exact case: KG isn't kg here, and kj isn't kJ in the energy table,
        // so both give NaN.
        QTest::newRow("KG capitals") << "weight"
                                     << "KG"
                                     << "lb" << NaN;
        QTest::newRow("kcal kJ") << "energy"
                                 << "kcal"
                                 << "kJ" << 4.184;
        QTest::newRow("cal kJ") << "energy"
                                << "cal"
                                << "kJ" << 0.004184;
        // This is 1000 / 4.184, the inverse of the row above.
        QTest::newRow("kJ cal") << "energy"
                                << "kJ"
                                << "cal" << 239.0057361376673;
        QTest::newRow("kj lower") << "energy"
                                  << "kcal"
                                  << "kj" << NaN;
        QTest::newRow("hr day") << "time"
                                << "hr"
                                << "day" << 1.0 / 24;
        QTest::newRow("hr min") << "time"
                                << "hr"
                                << "min" << 60.0;
        QTest::newRow("sec day") << "time"
                                 << "sec"
                                 << "day" << 1.0 / 86400;
        QTest::newRow("day min") << "time"
                                 << "day"
                                 << "min" << 1440.0;
        // .1L is a unit of its own, worth 100 ml. In the next row 1 ul is 0.001 ml, and 0.001 /
        // 100 = 0.00001 of it.
        QTest::newRow(".1L ml") << "volume"
                                << ".1L"
                                << "ml" << 100.0;
        QTest::newRow("ul .1L") << "volume"
                                << "ul"
                                << ".1L" << 0.00001;
        QTest::newRow("L ul") << "volume"
                              << "L"
                              << "ul" << 1e6;
        // One percent means 1 g in 100 ml, which is 1000 mg per .1L or 0.01 gm per ml. ng has no
        // factor here, though the weight table knows it.
        QTest::newRow("pct mg .1L") << "pct"
                                    << "mg"
                                    << ".1L" << 1000.0;
        QTest::newRow("pct gm ml") << "pct"
                                   << "gm"
                                   << "ml" << 0.01;
        QTest::newRow("pct ng ml") << "pct"
                                   << "ng"
                                   << "ml" << NaN;
        QTest::newRow("mole") << "mole"
                              << "mEq"
                              << "mmol" << 1.0;
        QTest::newRow("mole unknown") << "mole"
                                      << "mol"
                                      << "mmol" << NaN;
    }
    void conversion() {
        QFETCH(QString, table);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(double, factor);
        const Conversion conversion;
        // A table name that matches none of the five goes to mole, so a new table needs its own
        // branch here.
        const double found = table == QLatin1String("weight")   ? conversion.weight(a, b)
                             : table == QLatin1String("energy") ? conversion.energy(a, b)
                             : table == QLatin1String("time")   ? conversion.time(a, b)
                             : table == QLatin1String("volume") ? conversion.volume(a, b)
                             : table == QLatin1String("pct")    ? conversion.fromPctVolume(a, b)
                                                                : conversion.mole(a, b);
        // NaN isn't equal to itself, so a missing factor is checked with isnan. The others are
        // compared relative to their size, which makes the check as strict for 2.205e-12 as for
        // 1000.
        if (std::isnan(factor))
            QVERIFY(std::isnan(found));
        else
            QCOMPARE(found, factor);
    }

    void tenPoundsInKilograms() {
        // The expected number is 10 / 2.205. It follows the rounded factor; the exact pound would
        // give about 4.5359.
        QCOMPARE(10 * Conversion().weight(QStringLiteral("lb"), QStringLiteral("kg")),
                 4.535147392290249);
    }
};

QTEST_APPLESS_MAIN(TestCalcNumber)
#include "tst_CalcNumber.moc"
