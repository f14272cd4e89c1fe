/*
 * Checks the shared helpers for phone numbers, duplicates, sizes, dates, weights and HTML text.
 * Most tests are tables of input and literal expected value, and they pin unusual results as well
 * as plain ones. The HTML cleaners are also run on random fragments and compared with slow
 * versions, written here, that apply each rule as one replacement at a time; a last test bounds
 * the time on large texts. Some helpers keep state between calls, such as the duplicate keys, the
 * model singleton and the density, so the tests that use them set or restore it.
 */
#include "TimeZoneTestMain.h"

#include "helper/HTMLClean.h"
#include "helper/HtmlEntities.h"
#include "helper/Utility.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

Record row(const QString& field, const QVariant& value) {
    Record record;
    record.set(field, value);
    return record;
}

QDateTime local(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, mi, s));
}

} // namespace

class TestUtility : public QObject {
    Q_OBJECT

private slots:
    void phoneString_data();
    void phoneString();
    void blankTest();
    void deduplicationKeepsFirstRowPerValue();
    void deduplicationComparesTextForms();
    void noticeGate_data();
    void noticeGate();
    void densityScaling();
    void sizeTables();
    void sizeTablesFollowTheRunningDensity();
    void weekNumber_data();
    void weekNumber();
    void weekNumberCountsElapsedTimeAcrossDst();
    void shortMonthIndex_data();
    void shortMonthIndex();
    void datesAsText();
    void textAsDate();
    void textAsDateTime_data();
    void textAsDateTime();
    void isDate_data();
    void isDate();
    void weight_data();
    void weight();

    void entityTable();
    void htmlDecode_data();
    void htmlDecode();
    void convertHtmlTagsToString_data();
    void convertHtmlTagsToString();
    void clearHtmlTags();
    void stripHtmlTags_data();
    void stripHtmlTags();
    void replaceHtmlTagsKeepsKeptTagsAsWritten();
    void removeAttributes_data();
    void removeAttributes();
    void removeTags_data();
    void removeTags();
    void lowerCaseAllTags();
    void paragraphRewrite();
    void betterFormatHtml();
    void formatClientMessageText_data();
    void formatClientMessageText();
    void emptyTextThroughEveryChain();
    void fastFormsFollowTheRules();
    void tagsGoInTurnAsTheRuleSays();
    void cleanersFollowTheirPatterns();
    void largeTextsStayFast();
};

void TestUtility::phoneString_data() {
    QTest::addColumn<QVariant>("area");
    QTest::addColumn<QVariant>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("area and number") << QVariant("555") << QVariant("867") << "555-867";
    QTest::newRow("null area") << QVariant() << QVariant("867") << "867";
    QTest::newRow("blank area") << QVariant(" \t") << QVariant("867") << "867";
    // Only text counts as an area or a number. The numeric 555 is treated as missing, and a
    // numeric phone number gives an empty result.
    QTest::newRow("numeric area counts as missing") << QVariant(555) << QVariant("867") << "867";
    QTest::newRow("blank number") << QVariant("555") << QVariant("   ") << "";
    QTest::newRow("numeric number") << QVariant("555") << QVariant(867) << "";
    QTest::newRow("null number") << QVariant("555") << QVariant() << "";
    // Blanks are trimmed to decide whether a value is empty, but the value is then joined as it
    // was given.
    QTest::newRow("number kept untrimmed") << QVariant("555") << QVariant(" 867 ") << "555- 867 ";
}

void TestUtility::phoneString() {
    QFETCH(QVariant, area);
    QFETCH(QVariant, number);
    QFETCH(QString, expected);
    QCOMPARE(Utility::setPhoneString(area, number), expected);
}

void TestUtility::blankTest() {
    QVERIFY(Utility::isNullOrEmpty(QString()));
    QVERIFY(Utility::isNullOrEmpty(QString()));
    // Whitespace alone counts as empty, while "0" is text like any other.
    QVERIFY(Utility::isNullOrEmpty(QStringLiteral("  \t ")));
    QVERIFY(!Utility::isNullOrEmpty(QStringLiteral("0")));
    QVERIFY(!Utility::isNullOrEmpty(QStringLiteral(" Mr ")));
}

void TestUtility::deduplicationKeepsFirstRowPerValue() {
    const Record a1 = row("Number", "A"), b = row("Number", "B"), a2 = row("Number", "A"),
                 c = row("Number", "C");
    const QVariantList input = {QVariant::fromValue(a1), QVariant::fromValue(b),
                                QVariant::fromValue(a2), QVariant::fromValue(c)};
    const QVariantList result = Utility::removedDuplicatesItemInArray(input, "Number");
    QCOMPARE(result.size(), 3);
    // The result holds the first record of each value, in input order, and holds the same objects
    // rather than copies, so a change to a result row shows in the input row too.
    QVERIFY(result[0].value<Record>().isSameObject(a1));
    QVERIFY(result[1].value<Record>().isSameObject(b));
    QVERIFY(result[2].value<Record>().isSameObject(c));
    QCOMPARE(input.size(), 4);
    // The helper leaves its working state in static members: the field it compared and the values
    // it met, here A, B and C.
    QCOMPARE(Utility::fieldCompare, QStringLiteral("Number"));
    QCOMPARE(Utility::keys.size(), 3);
}

void TestUtility::deduplicationComparesTextForms() {
    Record missing1, missing2;
    // Values are compared as text, so 5.0 and "5" count as one. A field set to null and a field
    // that is absent form two separate groups. The six rows thus shrink to 5.0, the first null row
    // and missing1.
    const QVariantList input = {
        QVariant::fromValue(row("Number", 5.0)),        QVariant::fromValue(row("Number", "5")),
        QVariant::fromValue(row("Number", QVariant())), QVariant::fromValue(missing1),
        QVariant::fromValue(row("Number", QVariant())), QVariant::fromValue(missing2)};
    const QVariantList result = Utility::removedDuplicatesItemInArray(input, "Number");
    QCOMPARE(result.size(), 3);
    QCOMPARE(result[0].value<Record>().value("Number"), QVariant(5.0));
    QVERIFY(result[1].value<Record>().value("Number").isNull());
    QVERIFY(result[2].value<Record>().isSameObject(missing1));
    // A second call starts afresh.
    QCOMPARE(Utility::removedDuplicatesItemInArray(input.mid(0, 1), "Other").size(), 1);
    // The key list is emptied at the start of a call. Otherwise it would still hold the three
    // values of the call before.
    QCOMPARE(Utility::keys.size(), 1);
}

void TestUtility::noticeGate_data() {
    QTest::addColumn<bool>("nonHospital");
    QTest::addColumn<bool>("noticeOn");
    QTest::addColumn<QList<bool>>("answers");
    // The gate remembers just the last title. For X, X, Y, X the second X is a repeat and answers
    // false, but the fourth follows Y and counts as new.
    QTest::newRow("non-hospital member, notice on")
        << true << true << QList<bool>{true, false, true, true};
    QTest::newRow("member with hospitals")
        << false << true << QList<bool>{false, false, false, false};
    QTest::newRow("notice off") << true << false << QList<bool>{false, false, false, false};
}

void TestUtility::noticeGate() {
    QFETCH(bool, nonHospital);
    QFETCH(bool, noticeOn);
    QFETCH(QList<bool>, answers);
    // The model is a singleton that survives from one data row to the next, so the two flags and
    // the remembered title are set afresh before each run.
    ModelLocator* model = ModelLocator::getInstance();
    model->USER_DATA()->setisnonHospital(nonHospital);
    model->setisShowNonHospitalMessage(noticeOn);
    model->setnonHospitalMessageView(QString());
    const QStringList titles = {"X", "X", "Y", "X"};
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(Utility::isShowNonHospitalmessage(titles[i]), answers[i]);
        // The title is remembered even when the answer is false, as in the rows for members with
        // hospitals and for the notice switched off.
        QCOMPARE(model->nonHospitalMessageView(), titles[i]);
    }
}

void TestUtility::densityScaling() {
    QCOMPARE(int(Utility::scaleNumberBaseOnDPI(160, 160, 10)), 10);
    // The size grows with the ratio of the densities: 10 * 240 / 160 = 15. The result is
    // fractional, which is why 120 gives 7.5 and the whole-number cases are cast first.
    QCOMPARE(int(Utility::scaleNumberBaseOnDPI(160, 240, 10)), 15);
    QCOMPARE(int(Utility::scaleNumberBaseOnDPI(160, 320, 10)), 20);
    QCOMPARE(Utility::scaleNumberBaseOnDPI(160, 120, 10), 7.5);
}

void TestUtility::sizeTables() {
    QCOMPARE(Utility::getListMenuIconWidthHeight(160), 24);
    QCOMPARE(Utility::getListMenuIconWidthHeight(240), 36);
    // Sizes come from a table and not from scaling: doubling the 24 of density 160 would give 48,
    // not 42. Density 480 gets 32, less than 320 does.
    QCOMPARE(Utility::getListMenuIconWidthHeight(320), 42);
    QCOMPARE(Utility::getListMenuIconWidthHeight(480), 32);
    QCOMPARE(Utility::getwidthToogleButton(160), 94);
    QCOMPARE(Utility::getwidthToogleButton(240), 131);
    QCOMPARE(Utility::getwidthToogleButton(320), 169);
    // A density of 120 gets the width for 160, and below 640 gets the height for 160.
    QCOMPARE(Utility::getwidthToogleButton(120), 94);
    QCOMPARE(Utility::getheightToogleButton(160), 27);
    QCOMPARE(Utility::getheightToogleButton(240), 38);
    QCOMPARE(Utility::getheightToogleButton(320), 49);
    QCOMPARE(Utility::getheightToogleButton(640), 27);
}

void TestUtility::sizeTablesFollowTheRunningDensity() {
    // Without an argument the helpers read the density set here, which is global to the process.
    toolkit::Density::setDpi(240);
    QCOMPARE(Utility::getListMenuIconWidthHeight(), 36);
    QCOMPARE(Utility::getwidthToogleButton(), 131);
    QCOMPARE(Utility::getheightToogleButton(), 38);
    toolkit::Density::setDpi(480);
    QCOMPARE(Utility::getListMenuIconWidthHeight(), 32);
    QCOMPARE(Utility::getwidthToogleButton(), 94);
    // Puts the density back to 0 so that later tests do not run with 480.
    toolkit::Density::setDpi(0);
}

void TestUtility::weekNumber_data() {
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<int>("week");
    // Weeks are counted from 0 in full blocks of seven days since 1 January, whatever weekday that
    // was. 7 January 23:59 has not completed the first block, and 8 January has.
    QTest::newRow("1 January") << local(2026, 1, 1) << 0;
    QTest::newRow("7 January 23:59") << local(2026, 1, 7, 23, 59) << 0;
    QTest::newRow("8 January") << local(2026, 1, 8) << 1;
    // 31 December is 364 days after 1 January in a common year, exactly 52 weeks, and 365 days in
    // a leap year, which still gives 52.
    QTest::newRow("31 December common year") << local(2025, 12, 31, 12) << 52;
    QTest::newRow("31 December leap year") << local(2024, 12, 31, 23, 59) << 52;
    QTest::newRow("29 February") << local(2024, 2, 29, 12) << 8;
}

void TestUtility::weekNumber() {
    QFETCH(QDateTime, date);
    QFETCH(int, week);
    QCOMPARE(Utility::calculateWeekNumber(date), week);
    // 7 * 24 * 3600 * 1000 milliseconds. The suffix makes the literal unsigned, because QCOMPARE
    // wants both sides of one type.
    QCOMPARE(Utility::MILLISECONDS_IN_WEEK, 604800000u);
}

void TestUtility::weekNumberCountsElapsedTimeAcrossDst() {
    // 12 March 2026 begins week 10 on the calendar; where the clocks went forward on
    // 8 March its first hour has not yet filled ten weeks of elapsed time.
    const int firstHour = TimeZoneTest::zoneHasDst() ? 9 : 10;
    QCOMPARE(Utility::calculateWeekNumber(local(2026, 3, 12, 0, 30)), firstHour);
    // 12 March is 70 days after 1 January. At 01:00 the hour lost to the clock change is made up,
    // so exactly 70 * 24 hours have passed and both kinds of zone give 10.
    QCOMPARE(Utility::calculateWeekNumber(local(2026, 3, 12, 1, 0)), 10);
}

void TestUtility::shortMonthIndex_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("Jan") << "Jan" << 0;
    QTest::newRow("SEP") << "SEP" << 8;
    QTest::newRow("dec") << "dec" << 11;
    // Three-letter names match in any case, but "Sept" does not match. Unknown text gives 0, the
    // same as January, so a caller cannot tell the two apart.
    QTest::newRow("Sept") << "Sept" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestUtility::shortMonthIndex() {
    QFETCH(QString, text);
    QFETCH(int, index);
    QCOMPARE(Utility::getShortMonthIndex(text), index);
}

void TestUtility::datesAsText() {
    QCOMPARE(Utility::dateToString(local(2001, 3, 5, 23, 59)), QStringLiteral("03/05/2001"));
    // This form leaves the month unpadded but pads the day, giving 3/05 where dateToString gives
    // 03/05.
    QCOMPARE(Utility::convertMM_DD_YYYY(local(2001, 3, 5)), QStringLiteral("3/05/2001"));
    QCOMPARE(Utility::dateToString(local(2024, 12, 31)), QStringLiteral("12/31/2024"));
    // A server date in UTC is written as its local calendar day.
    const QDateTime utc(QDate(2026, 3, 8), QTime(3, 0), Qt::UTC);
    QCOMPARE(Utility::dateToString(utc), QStringLiteral("03/07/2026"));
}

void TestUtility::textAsDate() {
    QCOMPARE(Utility::stringToDate("03/05/2001"), local(2001, 3, 5));
    QCOMPARE(Utility::stringToDate("3/5/2001"), local(2001, 3, 5));
    // The month comes first: this is 9 August, not 8 September.
    QCOMPARE(Utility::stringToDate("08/09/2026"), local(2026, 8, 9));
    QCOMPARE(Utility::stringToDate("02/29/2024"), local(2024, 2, 29));
    // Where clocks go forward on 8 March the result must still be midnight, not shifted by an
    // hour.
    QCOMPARE(Utility::stringToDate("03/08/2026").time(), QTime(0, 0));
    QVERIFY(!Utility::stringToDate("no date").isValid());
}

void TestUtility::textAsDateTime_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("two-part time") << "12/20/2026 14:30" << local(2026, 12, 20, 14, 30, 0);
    QTest::newRow("three-part time") << "12/20/2026 14:30:15" << local(2026, 12, 20, 14, 30, 15);
    // The marker after the time is dropped, so 2:30:00 PM is read as 02:30 and not 14:30.
    QTest::newRow("marker ignored") << "12/20/2026 2:30:00 PM" << local(2026, 12, 20, 2, 30, 0);
    QTest::newRow("no time") << "12/20/2026" << local(2026, 12, 20);
    // Unreadable text gives an invalid date, which equals a default-constructed QDateTime.
    QTest::newRow("not a date") << "yesterday noon" << QDateTime();
}

void TestUtility::textAsDateTime() {
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    QCOMPARE(Utility::stringToDateTime(text), expected);
}

void TestUtility::isDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("garbage") << "hello" << false;
    QTest::newRow("server day") << "03/05/2001" << true;
    QTest::newRow("server day and time") << "12/20/2026 2:30:00 PM" << true;
    QTest::newRow("iso") << "2026-03-08T02:30:00Z" << true;
    // This is a real day and well formed, yet the answer is false because it lies before 1970.
    QTest::newRow("before 1970") << "01/01/1960" << false;
    // 30 February is refused and not rolled over to 2 March.
    QTest::newRow("impossible day") << "02/30/2026" << false;
}

void TestUtility::isDate() {
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(Utility::isDate(text), expected);
}

void TestUtility::weight_data() {
    QTest::addColumn<QVariant>("weight");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("expected");
    const double nan = std::nan("");
    // Units match in any case. The two directions use factors rounded separately, 0.45359237 and
    // 2.20462, so converting there and back is not exact: 10 lbs comes back as about 9.99999.
    QTest::newRow("lbs to kg") << QVariant(10) << "LBS"
                               << "Kg" << 4.5359237;
    QTest::newRow("kg to lbs") << QVariant(10.0) << "kg"
                               << "lbs" << 22.0462;
    QTest::newRow("lbs to lbs") << QVariant(12.5) << "lbs"
                                << "LBS" << 12.5;
    QTest::newRow("kg to kg") << QVariant(3) << "KG"
                              << "kg" << 3.0;
    QTest::newRow("numeric text") << QVariant("10") << "lbs"
                                  << "kg" << 4.5359237;
    QTest::newRow("unknown unit") << QVariant(10) << "lbs"
                                  << "g" << nan;
    QTest::newRow("no number") << QVariant("heavy") << "lbs"
                               << "kg" << nan;
}

void TestUtility::weight() {
    QFETCH(QVariant, weight);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    const double result = Utility::convertWight(weight, from, to);
    // NaN is unequal even to itself, so the rows for an unknown unit and for text without a number
    // are checked with isnan.
    if (std::isnan(expected))
        QVERIFY(std::isnan(result));
    else
        QCOMPARE(result, expected);
}

void TestUtility::entityTable() {
    QCOMPARE(HtmlEntities::count(), 253);
    QCOMPARE(HtmlEntities::character("Agrave"), QString(QChar(0xC0)));
    QCOMPARE(HtmlEntities::character("agrave"), QString(QChar(0xE0)));
    QCOMPARE(HtmlEntities::character("yuml"), QString(QChar(0xFF)));
    QCOMPARE(HtmlEntities::character("diams"), QString(QChar(0x2666)));
    QCOMPARE(HtmlEntities::character("euro"), QString(QChar(0x20AC)));
    // Entity names are case-sensitive: Agrave and agrave are two characters, and AGRAVE is none
    // and gives a null string.
    QVERIFY(HtmlEntities::character("AGRAVE").isNull());
}

void TestUtility::htmlDecode_data() {
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("null") << QVariant() << "";
    QTest::newRow("numeric, last without semicolon") << QVariant("A&#66;&#67") << "ABC";
    // This decoder leaves lt and gt escaped, so decoded text cannot gain new tags.
    QTest::newRow("lt and gt stay escaped") << QVariant("&lt;b&gt;") << "&lt;b&gt;";
    QTest::newRow("amp before lt") << QVariant("&amp;lt;") << "&lt;";
    // Numeric references are decoded before named ones: "&#38;amp;" first becomes "&amp;" and then
    // "&".
    QTest::newRow("numeric amp then named") << QVariant("&#38;amp;") << "&";
    QTest::newRow("nbsp") << QVariant("a&nbsp;b") << QStringLiteral("a\u00A0b");
    QTest::newRow("apos") << QVariant("it&apos;s") << "it's";
    QTest::newRow("Rho") << QVariant("&Rho;") << QStringLiteral("\u03A1");
    QTest::newRow("case matters") << QVariant("&Agrave;&agrave;") << QStringLiteral("\u00C0\u00E0");
    // A reference that is well formed but has an unknown name is dropped, not shown as text.
    QTest::newRow("unknown name") << QVariant("a&foo;b") << "ab";
    QTest::newRow("survey placeholder survives")
        << QVariant("&lt;survey links&gt;") << "&lt;survey links&gt;";
    // 128512 is 0x1F600, above 0xFFFF, so it becomes a surrogate pair, two QChars in the string.
    QTest::newRow("beyond 16 bits") << QVariant("&#128512;") << QStringLiteral("\U0001F600");
    // An ampersand that opens no reference is text.
    QTest::newRow("lone ampersand before semicolon")
        << QVariant("fish & chips; peas") << "fish & chips; peas";
    QTest::newRow("Tom and Jerry") << QVariant("Tom & Jerry;") << "Tom & Jerry;";
    QTest::newRow("no semicolon") << QVariant("salt & pepper") << "salt & pepper";
    // The first ampersand is followed by "D " and a blank cannot stand in a name, so the search
    // must not run on to the semicolon of "&amp;" and swallow the text between.
    QTest::newRow("ampersand then reference") << QVariant("R&D &amp; QA") << "R&D & QA";
    QTest::newRow("hexadecimal stays") << QVariant("&#x41;") << "&#x41;";
    QTest::newRow("empty name") << QVariant("a&;b") << "a&;b";
}

void TestUtility::htmlDecode() {
    QFETCH(QVariant, text);
    QFETCH(QString, expected);
    QCOMPARE(Utility::htmlDecode(text), expected);
}

void TestUtility::convertHtmlTagsToString_data() {
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<bool>("clearTags");
    QTest::addColumn<QString>("expected");
    QTest::newRow("null") << QVariant() << true << "";
    QTest::newRow("escaped tag, tags kept") << QVariant("&lt;b&gt;") << false << "<b>";
    // Tags are cleared before references are decoded. The escaped tag is not yet a tag at that
    // moment, so it comes out as a visible one.
    QTest::newRow("escaped tag, tags cleared first") << QVariant("&lt;b&gt;") << true << "<b>";
    QTest::newRow("real tags cleared") << QVariant("<p>A&amp;B</p>") << true << "A&B";
    QTest::newRow("real tags kept") << QVariant("<p>A&#66;</p>") << false << "<p>AB</p>";
    // A non-breaking space becomes an ordinary blank here, while htmlDecode keeps it as U+00A0.
    QTest::newRow("nbsp is a blank") << QVariant("a&nbsp;b") << false << "a b";
    QTest::newRow("apos") << QVariant("&apos;") << false << "'";
    QTest::newRow("Rho") << QVariant("&Rho;") << false << QStringLiteral("\u03A1");
    QTest::newRow("unknown name") << QVariant("a&foo;b") << false << "ab";
    QTest::newRow("hexadecimal stays") << QVariant("&#x41;") << false << "&#x41;";
    // Named references are decoded once. The "&lt;" that comes out of "&amp;lt;" is not read
    // again, or it would end as "<".
    QTest::newRow("one pass") << QVariant("&amp;lt;") << false << "&lt;";
    QTest::newRow("lone ampersand") << QVariant("Tom & Jerry;") << false << "Tom & Jerry;";
}

void TestUtility::convertHtmlTagsToString() {
    QFETCH(QVariant, text);
    QFETCH(bool, clearTags);
    QFETCH(QString, expected);
    QCOMPARE(Utility::convertHTMLTagsToString(text, clearTags), expected);
}

void TestUtility::clearHtmlTags() {
    // Tags vanish without leaving a blank. Line breaks become blanks, and then any run of
    // whitespace shrinks to one.
    QCOMPARE(Utility::clearHtmlTags("<b>a</b>\r\n\r\nb   c"), QStringLiteral("a b c"));
    // The ends are not trimmed, so the leading blank and the tab, now a blank, remain.
    QCOMPARE(Utility::clearHtmlTags(" <p>x</p>\t"), QStringLiteral(" x "));
    QCOMPARE(Utility::clearHtmlTags("a < b"), QStringLiteral("a < b"));
}

void TestUtility::stripHtmlTags_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("expected");
    // Kept tags come out in lower case. "<br />" stays but "<br/>" goes, because a kept name has
    // to be followed by ">" or a blank, and a slash is neither.
    QTest::newRow("note rows keep br, b, i, u")
        << "<P>Say <B>hi</B><br/><br /><a href=\"x\">link</a></P>"
        << "br, b, i, u"
        << "Say <b>hi</b><br />link";
    // The whole name has to match, so keeping b does not keep body or br.
    QTest::newRow("b keeps neither br nor body") << "<body><b>x</b><br></body>"
                                                 << "b"
                                                 << "<b>x</b>";
    QTest::newRow("every tag without a list")
        << "<a href=\"http://x.org/a?b=[1].html\">go</a> <i>now</i>"
        << ""
        << "go now";
    QTest::newRow("tags across lines") << "<a\nhref=\"x\">y</a>"
                                       << ""
                                       << "y";
    // A tag is a name, optionally followed by one whitespace character and at least one more
    // character before ">". "<BR >" has nothing after its blank and is not removed, though it is
    // lower-cased; a second blank makes it a tag.
    QTest::newRow("name and one blank is no tag") << "A<BR >B"
                                                  << ""
                                                  << "A<br >B";
    QTest::newRow("name and two blanks is a tag") << "A<BR  >B"
                                                  << ""
                                                  << "AB";
    // In a kept span a style of one plain word is removed, while a value with a colon, such as
    // "color: red", stays.
    QTest::newRow("span kept, simple style goes")
        << "<SPAN STYLE=\"bold\" CLASS=\"x\">t</SPAN><span style=\"color: red\">u</span>"
        << "span, br, b, i, u"
        << "<span class=\"x\">t</span><span style=\"color: red\">u</span>";
    // Tags are removed by their exact text, so "<I>" and "<i>" are found and removed as two
    // different tags.
    QTest::newRow("removal is by exact text") << "<I>a</I><i>b</i>"
                                              << "b"
                                              << "ab";
    QTest::newRow("unclosed angle stays") << "a < b"
                                          << ""
                                          << "a < b";
}

void TestUtility::stripHtmlTags() {
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(QString, expected);
    QCOMPARE(Utility::stripHtmlTags(text, kept), expected);
}

void TestUtility::replaceHtmlTagsKeepsKeptTagsAsWritten() {
    // Kept tags retain their case and attributes here; the lower-casing is added by stripHtmlTags.
    // Each removed tag leaves one "|".
    QCOMPARE(Utility::replaceHtmlTags("<P>a<B STYLE=\"x\">b</B></P>", "b", "|"),
             QStringLiteral("|a<B STYLE=\"x\">b</B>|"));
}

void TestUtility::removeAttributes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    QTest::newRow("face of three words") << "<FONT FACE=\"Times New Roman\" SIZE=\"2\">"
                                         << QStringList{"FACE"} << "<FONT SIZE=\"2\">";
    // A value of several words is matched, but a comma or a dot in it keeps the whole attribute,
    // as in the "1.5" row below.
    QTest::newRow("face with a comma stays")
        << "<FONT FACE=\"Arial, Sans\">" << QStringList{"FACE"} << "<FONT FACE=\"Arial, Sans\">";
    // Names match in any case and also at the end of a longer name, so data-align loses its
    // "align" part.
    QTest::newRow("any case, end of a longer name")
        << "<P data-align=\"x\" Align=\"left\">" << QStringList{"ALIGN"} << "<P data->";
    QTest::newRow("STYLE entry takes class")
        << "<P class=\"a b\" id=\"p\">" << QStringList{"STYLE"} << "<Pid=\"p\">";
    // An entry of STYLE is special: it also takes class attributes, and it takes style itself only
    // when written in capitals, but then with any value.
    QTest::newRow("STYLE entry leaves lower-case style")
        << "<P style=\"color:red\">" << QStringList{"STYLE"} << "<P style=\"color:red\">";
    QTest::newRow("STYLE entry takes any value")
        << "<P STYLE=\"color: red; x:1\">" << QStringList{"STYLE"} << "<P>";
    QTest::newRow("fraction stays")
        << "<FONT SIZE=\"1.5\">" << QStringList{"SIZE"} << "<FONT SIZE=\"1.5\">";
}

void TestUtility::removeAttributes() {
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    QCOMPARE(Utility::removeAttributesFromString(text, names), expected);
}

void TestUtility::removeTags_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    // DIV is renamed to P and not removed, which leaves the paragraph break for a later step. Its
    // attributes go, and the lower-case closing tag matches too.
    QTest::newRow("DIV becomes P")
        << "<DIV class=\"a\">x</div>" << QStringList{"DIV"} << "<P>x</P>";
    // A name matches as a prefix, so an entry of FONT also removes "<FONTX a>".
    QTest::newRow("FONT prefix") << "<FONTX a>b</FONT><FONT>c</FONT>" << QStringList{"FONT"}
                                 << "bc";
    QTest::newRow("no list removes every tag") << "<b>a</b><br/>c" << QStringList{} << "ac";
    QTest::newRow("other tags stay")
        << "<SPAN><B>x</B></SPAN>" << QStringList{"SPAN"} << "<B>x</B>";
}

void TestUtility::removeTags() {
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    QCOMPARE(Utility::removeTagsFromString(text, names), expected);
}

void TestUtility::lowerCaseAllTags() {
    // Tags are lowered first and placeholders raised afterwards. In the other order the {link}
    // inside the href would end in lower case. Text outside tags and braces is untouched.
    QCOMPARE(Utility::lowerCaseAllTags("<A HREF=\"{link}\">Dear {client_name},</A>"),
             QStringLiteral("<a href=\"{LINK}\">Dear {CLIENT_NAME},</a>"));
    QCOMPARE(Utility::lowerCaseAllTags(""), QString(""));
}

void TestUtility::paragraphRewrite() {
    // The opening tag is dropped and the closing one becomes the line break, so a paragraph leaves
    // one break after its text. A pre block is treated alike.
    QCOMPARE(Utility::wellformatHtmlText("<P ALIGN=\"left\">a</P><pre>b</pre>"),
             QStringLiteral("a<br/>b<br/>"));
    QCOMPARE(Utility::htmlEmailFormat("<p>a</p>"), QStringLiteral("a<br/>"));
}

void TestUtility::betterFormatHtml() {
    const QString editor =
        "\n<TEXTFORMAT LEADING=\"2\"><P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"12\" "
        "COLOR=\"#0B333C\" LETTERSPACING=\"0\" KERNING=\"0\"><B>Hello</B> <B>World</B>"
        "</FONT></P></TEXTFORMAT>\n";
    // The blank between the two bold words is lost because whitespace next to a tag is removed.
    // TEXTFORMAT and FONT go, and the closing P becomes the break at the end.
    QCOMPARE(Utility::betterFormatHTML(editor), QStringLiteral("<b>Hello</b><b>World</b><br/>"));
    // Two steps work together here: DIV is turned into P, and the closing P then becomes the line
    // break.
    QCOMPARE(Utility::betterFormatHTML("<DIV>Dear {name}</DIV>"),
             QStringLiteral("Dear {NAME}<br/>"));
}

void TestUtility::formatClientMessageText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first line feed and runs") << "\nHello\n\n\nWorld"
                                              << "Hello\nWorld";
    // Each carriage return and line feed pair yields one line feed, so a blank line sent as two
    // pairs survives, while three bare line feeds shrink to one.
    QTest::newRow("two line pairs stay two") << "a\r\n\r\nb"
                                             << "a\n\nb";
    QTest::newRow("carriage returns") << "a\r\r\rb"
                                      << "a\nb";
    // FONT itself survives here, unlike in betterFormatHTML, but loses its FACE and keeps its
    // COLOR.
    QTest::newRow("font kept, div and paragraph rewritten")
        << "<DIV><FONT FACE=\"Arial\" COLOR=\"#FF0000\">Hi</FONT></DIV><P>x</P>"
        << "<FONT COLOR=\"#FF0000\">Hi</FONT><br/>x<br/>";
}

void TestUtility::formatClientMessageText() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Utility::formatClientMessageText(text), expected);
}

void TestUtility::emptyTextThroughEveryChain() {
    QCOMPARE(Utility::betterFormatHTML(""), QString(""));
    QCOMPARE(Utility::formatClientMessageText(""), QString(""));
    QCOMPARE(Utility::stripHtmlTags(""), QString(""));
    QCOMPARE(Utility::htmlDecode(QString("")), QString(""));
    QCOMPARE(Utility::cleanHtmlAtribute(""), QString(""));
}

namespace {

// The rules as written, one replacement at a time, to hold the fast forms against.
QString literalNumericDecode(const QString& text) {
    const QRegularExpression numeric(QStringLiteral("&#(\\d+);?"));
    QStringList codes;
    for (auto it = numeric.globalMatch(text); it.hasNext();)
        codes.append(it.next().captured(1));
    QString result = text;
    for (const QString& code : codes) {
        const auto match = numeric.match(result);
        if (!match.hasMatch())
            break;
        bool ok = false;
        const qulonglong number = code.toULongLong(&ok);
        // A number that overflows 64 bits or lies beyond the last code point becomes the
        // replacement character U+FFFD.
        const char32_t character = ok && number <= 0x10FFFF ? char32_t(number) : 0xFFFD;
        result.replace(match.capturedStart(), match.capturedLength(),
                       QString::fromUcs4(&character, 1));
    }
    return result;
}

// The tags are listed before anything is removed, and each one then goes wherever its text occurs.
// A tag that forms when a removal joins two pieces therefore stays unless its text is on the list.
// For "<<b>>" the listed tag is "<<b>", which leaves ">".
QString literalStrip(const QString& text) {
    const QRegularExpression tagForm(QStringLiteral("<[^>\\s]+(?:\\s[^>]+)?>"));
    QStringList tags;
    for (auto it = tagForm.globalMatch(text); it.hasNext();)
        tags.append(it.next().captured(0));
    QString result = text;
    for (const QString& tag : tags)
        result.replace(tag, QString());
    return result;
}

// The same with a replacement and a list of kept tags, as filterTags states it.
QString literalReplace(const QString& text, const QString& kept, const QString& replacement) {
    static const QRegularExpression tagForm(QStringLiteral("<[^>\\s]+(?:\\s[^>]+)?>"));
    // The kept names go into the pattern unescaped, so "b|i" would mean either of the two. A name
    // must be followed by ">" or a blank, otherwise b would also keep body.
    const QRegularExpression keptForm(QStringLiteral("</?(?:%1)(?:>| [^>]*>)").arg(kept),
                                      QRegularExpression::CaseInsensitiveOption);
    QStringList tags;
    for (auto it = tagForm.globalMatch(text); it.hasNext();) {
        const QString tag = it.next().captured(0);
        // A distinct tag is listed once, in order of first appearance, because the order of the
        // replacements can change the result.
        if (!tags.contains(tag) && (kept.isEmpty() || !keptForm.match(tag).hasMatch()))
            tags.append(tag);
    }
    QString result = text;
    for (const QString& tag : tags)
        result.replace(tag, replacement);
    return result;
}

// Changes the case of the matches and copies the text between them. Positions refer to the source
// and not to the output, so they stay right even if a case change alters the length.
QString literalMapMatches(const QString& source, const QRegularExpression& re, bool upper) {
    QString out;
    qsizetype last = 0;
    for (auto it = re.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        out += source.mid(last, match.capturedStart() - last);
        out += upper ? match.captured(0).toUpper() : match.captured(0).toLower();
        last = match.capturedEnd();
    }
    return out + source.mid(last);
}

// Wider than the tag form used for stripping: it also matches "<>" and "< b>", and a match may
// contain further "<" characters.
const QRegularExpression& literalTag() {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return tag;
}

// The inner call lowers the tags and the outer one raises the placeholders, so a placeholder
// inside a tag ends in capitals.
QString literalLowerCase(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("\\{\\w+\\}"));
    return literalMapMatches(literalMapMatches(text, literalTag(), false), placeholder, true);
}

QString literalClear(const QString& text) {
    QString result = text;
    result.remove(literalTag());
    result.replace(QRegularExpression(QStringLiteral("[\\r\\n]")), QStringLiteral(" "));
    result.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return result;
}

QString literalRichText(const QString& text) {
    QString result = text;
    // Just the first line feed is taken out. Later ones go only when they stand next to a tag or
    // at the ends of the text.
    if (const qsizetype lineFeed = result.indexOf(QLatin1Char('\n')); lineFeed >= 0)
        result.remove(lineFeed, 1);
    // This step and the next call the helpers under test themselves. The comparison therefore
    // checks how cleanRichText combines the steps, while the two removers have their own tables
    // above.
    result = Utility::removeAttributesFromString(result.trimmed(), {QStringLiteral("STYLE")});
    result = Utility::removeTagsFromString(result, {"DIV", "SPAN", "FONT", "TEXTFORMAT"});
    result.replace(QRegularExpression(QStringLiteral(">\\s+")), QStringLiteral(">"));
    result.replace(QRegularExpression(QStringLiteral("\\s+<")), QStringLiteral("<"));
    return literalLowerCase(result);
}

QString randomText(QRandomGenerator& random, const QStringList& pieces, int length) {
    QString text;
    for (int i = 0; i < length; ++i)
        text += pieces.at(random.bounded(int(pieces.size())));
    return text;
}

} // namespace

void TestUtility::fastFormsFollowTheRules() {
    // A fixed seed makes each run use the same texts, so a failure can be repeated.
    QRandomGenerator random(20261227);
    // The pieces are halves of references, and some decode to characters that build new ones:
    // "&#38;" gives "&", "&#35;" gives "#" and "&#54;" gives "6". Random joins thus hit the cases
    // where one decoding creates the next reference.
    const QStringList referencePieces = {"&", "#", "3",     "8",     ";",   "6",     "5",
                                         "a", " ", "&#38;", "&#35;", "&#5", "&#54;", "&#"};
    const QStringList tagPieces = {"<",    ">",     "b",      "a",     " ",      "<b>",
                                   "</b>", "<a x>", "<br  >", "<<b>>", "<a <b>", "x"};
    for (int round = 0; round < 3000; ++round) {
        const QString references = randomText(random, referencePieces, 12);
        // A failure prints the input text alone; run both forms on it to see where they differ.
        QVERIFY2(Utility::decodeNumericReferences(references) == literalNumericDecode(references),
                 qPrintable(references));
        const QString tags = randomText(random, tagPieces, 10);
        QVERIFY2(Utility::replaceHtmlTags(tags, QString(), QString()) == literalStrip(tags),
                 qPrintable(tags));
    }
}

void TestUtility::tagsGoInTurnAsTheRuleSays() {
    // Tags inside tags, "<" that opens none, and tags that a removal joins together.
    QRandomGenerator random(20261228);
    const QStringList fragments = {"<",      ">",     "b",      "a", " ",     "<b>", "</b>",
                                   "<a x>",  "<<b>>", "<a <b>", "x", "<a<b>", "b>",  "<b x",
                                   "<br  >", "< b>",  "<a",     "|", "\n",    "<i>", "a>"};
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 4 to 43 fragments, so short texts and texts with many nested tags both
        // occur.
        const QString text = randomText(random, fragments, 4 + round % 40);
        // An empty replacement lets the neighbours of a removed tag join, while "|" and "ab" leave
        // characters between them, which can become part of a later match.
        for (const QString& replacement : {QString(), QStringLiteral("|"), QStringLiteral("ab")}) {
            for (const QString& kept : {QString(), QStringLiteral("b")}) {
                QVERIFY2(
                    Utility::replaceHtmlTags(text, kept, replacement) ==
                        literalReplace(text, kept, replacement),
                    qPrintable(QString("[%1] kept \"%2\" by \"%3\"").arg(text, kept, replacement)));
            }
        }
    }
}

void TestUtility::cleanersFollowTheirPatterns() {
    QRandomGenerator random(20261229);
    const QStringList fragments = {"<",        ">",      " ",        "\n",    "\r",     "\t",
                                   "\v",       "x",      "{ab}",     "{",     "}",      "_",
                                   "<B>",      "<P  >",  "</Div>",   "{X_1}", "\u00a0", "<",
                                   "<SPAN a>", "\u00e9", "{\u00e9}", "> <",   "  "};
    for (int round = 0; round < 3000; ++round) {
        const QString text = randomText(random, fragments, 2 + round % 30);
        // Percent-encoding makes line breaks, tabs and non-breaking blanks visible in a failure
        // message. The array is kept in a variable because the checks below pass a pointer into
        // it.
        const QByteArray shown = text.toUtf8().toPercentEncoding();
        QVERIFY2(Utility::clearHtmlTags(text) == literalClear(text), shown.constData());
        QVERIFY2(Utility::lowerCaseAllTags(text) == literalLowerCase(text), shown.constData());
        QVERIFY2(Utility::cleanRichText(text, {QStringLiteral("STYLE")}) == literalRichText(text),
                 shown.constData());
        // With an empty list of attributes the tags are still lowered, but placeholders are not
        // raised, so the expected value uses the first of the two mappings alone.
        QVERIFY2(Utility::cleanHtmlAtribute(text, {}) ==
                     literalMapMatches(text, literalTag(), false),
                 shown.constData());
    }
}

void TestUtility::largeTextsStayFast() {
    QString references, tags, strays;
    // Each reference decodes to one letter from A (65) to Z (90). The links repeat 2000 different
    // tags, so both many tags and many distinct ones are covered.
    for (int i = 0; i < 100000; ++i) {
        references += QStringLiteral("&#%1;").arg(65 + i % 26);
        tags += QStringLiteral("<a href=\"x%1\">w</a> ").arg(i % 2000);
    }
    // Many distinct tags, each after a "<" that opens none: removed in turn, not one by one.
    for (int i = 0; i < 20000; ++i)
        strays += QStringLiteral("a <<b class=\"c%1\">x</b> < y ").arg(i);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(Utility::htmlDecode(references).size(), 100000);
    // Each of the 100000 links leaves "w" and a blank, hence 200000 characters. The call below
    // clears tags by default and must arrive at the same size.
    QCOMPARE(Utility::stripHtmlTags(tags).size(), 200000);
    QCOMPARE(Utility::convertHTMLTagsToString(tags).size(), 200000);
    // The extra "<" is taken as part of the tag that follows it, while the one before "y" opens
    // none and stays. Each piece leaves "a x < y ", 8 characters, which is the factor in the size
    // check below.
    QCOMPARE(Utility::stripHtmlTags(strays), QStringLiteral("a x < y ").repeated(20000));
    QCOMPARE(HTMLClean::stripHtmlTags(strays).size(), 20000 * 8);
    // Well under a second here; the bound only catches work that grows with the square.
    QVERIFY2(timer.elapsed() < 10000, "large texts took too long");
}

TIMEZONE_TEST_MAIN(TestUtility)
#include "tst_utility.moc"
