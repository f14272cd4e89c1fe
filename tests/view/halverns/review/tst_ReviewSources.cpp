/*
 * Checks the functions that turn service answers and a logo file into lookup tables and join these
 * into rows for a list. The tests follow the data: answer lists and XML become hashes keyed by
 * code, join() looks up each source in them by its CodeName, and byCodeName() puts rows in order.
 * The helpers in the unnamed namespace build the records that go in. No state passes from one test
 * to the next, so their order does not matter. Unreadable input is expected to give an empty table
 * or black, not an error.
 */
#include "platform/amf/Record.h"
#include "view/halverns/review/ReviewSources.h"

#include <QTest>

namespace {
QVariant record(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}
// Rows travel under Result, the field in which the converters look for their list.
QVariant answer(const QVariantList& rows) {
    return record({{"IsSuccess", true}, {"Result", rows}});
}
// The display name is the code in capitals, so source(3, "b") carries "b" and "B", and a mix-up of
// the two fields would show in a comparison.
QVariant source(int id, const QString& code) {
    return record({{"SourceId", id}, {"CodeName", code}, {"DisplayName", code.toUpper()}});
}
// An absent field comes out as an empty string, so tests that must tell absent from empty use
// isValid() or contains() instead.
QString text(const QVariant& row, const char* field) {
    return ReviewSources::field(row, field).toString();
}
// The last part, gateway.aspx, is what the address functions replace; the folder before it is
// kept.
const QString Gateway = QStringLiteral("http://web.example.test/halverns/gateway.aspx");
} // namespace

class TestReviewSources : public QObject {
    Q_OBJECT

private slots:
    void logoFileMapsCodesToEntries() {
        // Each entry tries one rule: "b" has another element name, "c" sits one level deeper, "a"
        // occurs twice and "d" has no colour. That leaves "a" and "d" in the table.
        const QString xml =
            QStringLiteral("<?xml version=\"1.0\"?><reviews>"
                           "<review code=\"a\" image=\"img/a1.png\" color=\"#112233\"/>"
                           "<other code=\"b\" image=\"img/b.png\"/>"
                           "<group><review code=\"c\" image=\"img/c.png\"/></group>"
                           "<review code=\"a\" image=\"img/a2.png\" color=\"#445566\"/>"
                           "<review code=\"d\" image=\"img/d.png\"/>"
                           "</reviews>");
        const QVariantHash logos = ReviewSources::logoConverter(xml).toHash();
        // Direct `review` children only; the later duplicate wins.
        QCOMPARE(QSet<QString>(logos.keyBegin(), logos.keyEnd()), (QSet<QString>{"a", "d"}));
        // The later "a" replaces the whole entry, not single fields: both its image a2.png and its
        // colour #445566 are expected.
        QCOMPARE(text(logos.value("a"), "image"), "img/a2.png");
        QCOMPARE(ReviewSources::colorOf(logos.value("a")), QColor(0x445566));
        QCOMPARE(ReviewSources::colorOf(logos.value("d")), QColor(Qt::black));
    }

    void malformedLogoFileGivesNoLogos() {
        // The text breaks off inside the tag, after the code has been read; no half-read entry may
        // reach the table.
        QVERIFY(ReviewSources::logoConverter(QStringLiteral("<reviews><review code=\"a\""))
                    .toHash()
                    .isEmpty());
        QVERIFY(ReviewSources::logoConverter(QStringLiteral("not xml at all")).toHash().isEmpty());
        // An invalid QVariant stands for a file whose text never arrived, and is handled like
        // unreadable text.
        QVERIFY(ReviewSources::logoConverter(QVariant()).toHash().isEmpty());
        // A document type declaration is refused before any entry is read.
        const QString withDtd =
            QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE reviews [<!ENTITY c \"x\">]>"
                           "<reviews><review code=\"&c;\" image=\"img/a.png\"/></reviews>");
        // The text is well formed, and expanding the entity would give an entry with the code "x".
        // The empty table therefore comes from the refusal, not from a parse error.
        QVERIFY(ReviewSources::logoConverter(withDtd).toHash().isEmpty());
    }

    void colourText_data() {
        QTest::addColumn<QVariant>("color");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("#RRGGBB") << QVariant("#4285F4") << QColor(0x4285F4);
        QTest::newRow("lower case") << QVariant("#c41200") << QColor(0xC41200);
        // Text without a # is read as a decimal number: 255 is 0x0000FF, pure blue.
        QTest::newRow("decimal") << QVariant("255") << QColor(0x0000FF);
        // The F keeps this from being a decimal number, and without its # it is not taken as
        // hexadecimal either, so black is used.
        QTest::newRow("hex digits without #") << QVariant("4285F4") << QColor(Qt::black);
        QTest::newRow("junk") << QVariant("#zz") << QColor(Qt::black);
        QTest::newRow("absent") << QVariant() << QColor(Qt::black);
    }
    void colourText() {
        QFETCH(QVariant, color);
        QFETCH(QColor, expected);
        Record logo;
        // An absent colour leaves the field out of the record altogether, which is a different
        // case from a field holding unreadable text.
        if (color.isValid())
            logo.set("color", color);
        QCOMPARE(ReviewSources::colorOf(QVariant::fromValue(logo)), expected);
    }

    void addressesBesideTheGateway() {
        QCOMPARE(ReviewSources::logoFileAddress(Gateway),
                 "http://web.example.test/halverns/logosyncreviews.xml");
        // The given path may bring folders of its own; it is put in place of gateway.aspx as it
        // stands.
        QCOMPARE(ReviewSources::besideGateway(Gateway, "images/reviews/a.png"),
                 "http://web.example.test/halverns/images/reviews/a.png");
        // Only the first occurrence.
        QCOMPARE(ReviewSources::besideGateway("http://h/gateway.aspx/x/gateway.aspx", "f.xml"),
                 "http://h/f.xml/x/gateway.aspx");
    }

    void tablesTakeTheLaterDuplicate() {
        // The summaries are keyed by SourceEngine, the logs further down by CodeName. For two rows
        // with the code "a" the count is 7, the later one, and not the sum 8.
        const QVariantHash summaries =
            ReviewSources::reviewConverter(
                answer({record({{"SourceEngine", "a"}, {"TotalReview", 1}}),
                        record({{"SourceEngine", "a"}, {"TotalReview", 7}})}))
                .toHash();
        QCOMPARE(ReviewSources::field(summaries.value("a"), "TotalReview").toInt(), 7);
        const QVariantHash logs = ReviewSources::reviewLogHospital(
                                      answer({record({{"CodeName", "b"}, {"Status", "Done"}})}))
                                      .toHash();
        QCOMPARE(text(logs.value("b"), "Status"), "Done");
        // No list: no rows.
        QVERIFY(ReviewSources::reviewConverter(record({{"Result", "none"}})).toHash().isEmpty());
        // An answer that never came gives an empty list, so callers can loop over the rows without
        // testing for it first.
        QVERIFY(ReviewSources::resultRows(QVariant()).isEmpty());
    }

    void joinAddsTheChosenFields() {
        // The tables overlap only in part: "a" has a summary and a logo but no log, "b" has a log
        // alone, and "zz" has a summary but no source.
        const QVariantHash summaries{
            {"a", record({{"SourceEngine", "a"}, {"TotalReview", 12}, {"AverageReview", 4.5}})},
            {"zz", record({{"SourceEngine", "zz"}, {"TotalReview", 99}})}};
        const QVariantHash logs{{"b", record({{"CodeName", "b"}, {"Status", "Running"}})}};
        const QVariantHash logos{{"a", record({{"code", "a"}, {"image", "img/a.png"}})}};
        // The flags are combined bit by bit and choose which fields are added. The sources decide
        // which rows exist, so "zz" gets none and two rows come out.
        const QVariantList rows = ReviewSources::join(
            {source(1, "a"), source(2, "b")}, summaries, logs, logos,
            ReviewSources::Dict | ReviewSources::LogHospital | ReviewSources::Logo |
                ReviewSources::Totals | ReviewSources::Picture,
            Gateway);
        QCOMPARE(rows.size(), 2);
        // The count changes its name on the way, from TotalReview in the summary to Total in the
        // row, while AverageReview keeps its name.
        QCOMPARE(ReviewSources::field(rows[0], "Total").toInt(), 12);
        QCOMPARE(ReviewSources::field(rows[0], "AverageReview").toDouble(), 4.5);
        // The logo's relative image path is completed beside the gateway, as besideGateway() does
        // it.
        QCOMPARE(text(rows[0], "url"), "http://web.example.test/halverns/img/a.png");
        // The log was asked for, but "a" has none: the field reads as invalid instead of holding
        // an empty record.
        QVERIFY(!ReviewSources::field(rows[0], "logHospital").isValid());
        // Without a summary or a logo entry: zeros, no picture, still listed.
        QCOMPARE(ReviewSources::field(rows[1], "Total").toInt(), 0);
        QCOMPARE(ReviewSources::field(rows[1], "AverageReview").toInt(), 0);
        // contains() tells a field that was never set from one set to an empty value, which text()
        // would show alike.
        QVERIFY(!Record::from(rows[1]).contains("url"));
        QVERIFY(!Record::from(rows[1]).contains("Image"));
        QCOMPARE(text(ReviewSources::field(rows[1], "logHospital"), "Status"), "Running");
        // With no logo joined to the row there is no colour to read, so black is used as in
        // colorOf().
        QCOMPARE(ReviewSources::sourceColor(rows[1]), QColor(Qt::black));
    }

    void joinAddsOnlyWhatTheScreenAsks() {
        const QVariantHash logos{{"a", record({{"code", "a"}, {"image", "img/a.png"}})}};
        // The logo table is needed to find the picture, but with Picture alone the logo record
        // itself stays out of the row.
        const QVariantList rows =
            ReviewSources::join({source(1, "a")}, {}, {}, logos, ReviewSources::Picture, Gateway);
        const Record row = Record::from(rows.first());
        QVERIFY(row.contains("url"));
        // The field's name is passed as the failure message, since the loop would otherwise not
        // tell which one was present.
        for (const char* absent : {"dict", "logHospital", "logo", "Total", "AverageReview"})
            QVERIFY2(!row.contains(absent), absent);
        // Logos alone make no rows: without a source the result is empty.
        QVERIFY(ReviewSources::join({}, {}, {}, logos, ReviewSources::Picture, Gateway).isEmpty());
    }

    void rowsOrderByCodeName() {
        // The ids run against the expected order (1 is "c", 2 is "a"), so sorting by id or leaving
        // the rows as given would fail.
        const QVariantList rows =
            ReviewSources::byCodeName({source(1, "c"), source(2, "a"), source(3, "b")});
        QStringList codes;
        for (const QVariant& row : rows)
            codes << text(row, "CodeName");
        QCOMPARE(codes, (QStringList{"a", "b", "c"}));
    }
};

QTEST_MAIN(TestReviewSources)
#include "tst_ReviewSources.moc"
