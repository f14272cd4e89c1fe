/*
 * Checks how placeholders in escaped form, such as &lt;pet name&gt;, are replaced in mail
 * templates and signatures. Small helpers build the pet, client, hospital and setting records as
 * QVariants, and the test slots pass them to static functions of KindpostFilling and
 * MessageComposerCore and compare the complete resulting text. Inputs travel as arguments, so the
 * rows share no state and no server or view is started. The cases keep two situations apart: a
 * record that is absent leaves its placeholders standing for a later fill, while a value that is
 * known to be empty removes its placeholder together with the punctuation around it.
 */
#include "platform/amf/Record.h"
#include "view/halverns/clientmessage/KindpostFilling.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"

#include <QTest>

namespace {
// Sets the fields on a fresh Record in list order and wraps it in a QVariant, the form in which
// the filling functions take their records.
QVariant record(const QList<QPair<QString, QVariant>>& fields) {
    Record row;
    for (const auto& [name, value] : fields)
        row.set(name, value);
    return QVariant::fromValue(row);
}

QVariant pet() {
    return record({{"Name", "Rex"},
                   {"SexDescription", "Male Neutered"},
                   {"Species", "Canine"},
                   {"Breed", "Labrador"},
                   {"Birthday", "03/14/2020"}});
}

QVariant client() {
    // The angle brackets in the name show that values are escaped on insertion: Anna <Berg> has to
    // come out as Anna &lt;Berg&gt;, or the browser-side text would hold a tag.
    return record({{"FullName", "Anna <Berg>"},
                   {"ClientPhone", "5550101"},
                   {"ClientAddress", "12 Elm Street"},
                   {"ClientCity", "Springfield"},
                   {"ClientState", "IL"},
                   {"ClientSpouse", "Jon"},
                   {"ClientZip", "62701"}});
}

QVariant hospital() {
    // The ampersand serves the same check as the client's brackets and is expected as Northside
    // &amp; Co. The website and email placeholders draw on HospitalSiteUrl and
    // HospitalEmailSupport, so the field names cannot be derived from the placeholder texts.
    return record({{"HospitalPhone", "2175550100"},
                   {"HospitalName", "Northside & Co"},
                   {"HospitalAddress", "100 Main Street"},
                   {"HospitalCity", "Springfield"},
                   {"HospitalState", "IL"},
                   {"HospitalCountry", "USA"},
                   {"HospitalZip", "62701"},
                   {"HospitalSiteUrl", "https://northside.example"},
                   {"HospitalEmailSupport", "desk@northside.example"}});
}

// Without a client the clientInfo field holds an invalid QVariant while InquirySubType stays set.
// That differs from passing no data object at all, where the appointment type has no source
// either.
QVariant data(bool withClient) {
    return record(
        {{"InquirySubType", "Checkup"}, {"clientInfo", withClient ? client() : QVariant()}});
}

// OnDefault selects the text that signature() uses: DefaultValue when it is true, otherwise Value.
// The defaults of the last two parameters therefore give a row whose own value counts.
QVariant setting(const QString& key, const QString& value, bool onDefault = false,
                 const QString& defaultValue = {}) {
    return record({{"Id", 1},
                   {"Key", key},
                   {"Value", value},
                   {"ArrayValues", QVariant()},
                   {"OnDefault", onDefault},
                   {"DefaultValue", defaultValue}});
}

// Templates are HTML, so the brackets are written as character references; a bare <pet name> would
// be read as a tag. The bars divide the pet, client, appointment and hospital groups and must come
// through unchanged.
const QString Every =
    "&lt;pet name&gt; &lt;pet sex&gt; &lt;pet species&gt; &lt;pet breed&gt; &lt;pet "
    "birthday&gt; | &lt;client name&gt; &lt;client phone&gt; &lt;client address&gt; "
    "&lt;client city&gt; &lt;client state&gt; &lt;client spouse&gt; &lt;client zip&gt; | "
    "&lt;appointment type&gt; | &lt;hospital phone&gt; &lt;hospital website&gt; &lt;hospital "
    "name&gt; &lt;hospital address&gt; &lt;hospital city&gt; &lt;hospital state&gt; "
    "&lt;hospital country&gt; &lt;hospital zip&gt; &lt;hospital email&gt;";
} // namespace

class TestKindpostFilling : public QObject {
    Q_OBJECT

private slots:
    // The hospital is not a column because templateFill passes the same hospital() for each row;
    // the case without one has its own test further down.
    void templateFill_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("pet");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every placeholder")
            << Every << pet() << data(true) << ""
            << "Rex Male Neutered Canine Labrador 03/14/2020 | Anna &lt;Berg&gt; 5550101 12 Elm "
               "Street Springfield IL Jon 62701 | Checkup | 2175550100 https://northside.example "
               "Northside &amp; Co 100 Main Street Springfield IL USA 62701 desk@northside.example";
        // Repeats both names to show that replacement does not stop at the first occurrence. The
        // missing pet does no harm here, as the text asks for no pet field.
        QTest::newRow("client and hospital name twice")
            << "&lt;client name&gt;, &lt;client name&gt; at &lt;hospital name&gt; / &lt;hospital "
               "name&gt;"
            << QVariant() << data(true) << ""
            << "Anna &lt;Berg&gt;, Anna &lt;Berg&gt; at Northside &amp; Co / Northside &amp; Co";
        // An absent pet record is not the same as an empty name: the label and the placeholder
        // both survive, so a later fill with a pet can still find them.
        QTest::newRow("no patient: pet label and placeholders stay")
            << "Pet: &lt;pet name&gt;" << QVariant() << data(true) << ""
            << "Pet: &lt;pet name&gt;";
        QTest::newRow("the pet's name fills its line")
            << "Pet: &lt;pet name&gt;" << pet() << QVariant() << ""
            << "Pet: Rex";
        // InquirySubType is present although the client is not, so within one text the appointment
        // type fills and the client name stays.
        QTest::newRow("no client record: client placeholders stay")
            << "&lt;client name&gt; &lt;appointment type&gt;" << pet() << data(false) << ""
            << "&lt;client name&gt; Checkup";
        QTest::newRow("no data object: appointment type stays")
            << "&lt;appointment type&gt;" << QVariant() << QVariant() << ""
            << "&lt;appointment type&gt;";
        // The outer spaces and the opening and closing list tags go, and a closing item tag in
        // either letter case becomes a break. After "two" there are thus two breaks, one from
        // </li> and one that was already in the text; </ul> adds none.
        QTest::newRow("breaks and list items")
            << "  <ul><li class=\"a\">one</LI><li>two</li></ul><br />end  " << QVariant()
            << QVariant() << ""
            << "one<br />two<br /><br />end";
        // In C++ source the doubled backslash is one character, so the text holds a bracketed
        // backslash and the letter n, not a real line feed. This marker becomes a break.
        QTest::newRow("escaped line marker") << "a<\\n>b" << QVariant() << QVariant() << ""
                                             << "a<br />b";
        QTest::newRow("each field on its line")
            << "<ul><li>Date: 1</li><li>Time: 2</li></ul>" << QVariant() << QVariant() << ""
            << "Date: 1<br />Time: 2<br />";
        // The signature joins the text directly, with no break or space between them, and its
        // paragraph tags are kept.
        QTest::newRow("signature appended")
            << "<p>Hi</p>" << QVariant() << QVariant() << "<p>Sig</p>"
            << "<p>Hi</p><p>Sig</p>";
    }
    void templateFill() {
        QFETCH(QString, text);
        QFETCH(QVariant, pet);
        QFETCH(QVariant, data);
        QFETCH(QString, signature);
        QFETCH(QString, expected);
        // The fetched locals pet and data hide the helper functions of the same names. hospital()
        // can still be called here because no column is named hospital.
        QCOMPARE(KindpostFilling::templateText(text, pet, data, hospital(), signature), expected);
    }

    // A placeholder without a value takes the label and the mark that join it to the text.
    void missingValuesTakeTheirPunctuation_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values"); // of <a>, <b>, <c>
        QTest::addColumn<QString>("expected");
        // With a = 1, b = 2 and c empty, the part from the semicolon through "spouse" goes along
        // with the third placeholder, while the closing bracket and the comma behind it stay.
        QTest::newRow("after a semicolon") << "(&lt;a&gt;, &lt;b&gt;; spouse &lt;c&gt;),"
                                           << QStringList{"1", "2", ""} << "(1, 2),";
        // The colon leads up to the empty value and goes with it; the full stop ends the sentence
        // and remains, which gives "born 3/14).".
        QTest::newRow("after a colon")
            << "born &lt;a&gt;): &lt;b&gt;." << QStringList{"3/14", ""} << "born 3/14).";
        // No mark stands between the bracket and the first placeholder, so the comma after it is
        // dropped instead. Otherwise "(, 2)" would be left.
        QTest::newRow("first in brackets")
            << "(&lt;a&gt;, &lt;b&gt;)" << QStringList{"", "2"} << "(2)";
        // Brackets left with nothing inside vanish, along with one of the two spaces around them.
        QTest::newRow("alone in brackets") << "Rex (&lt;a&gt;) is" << QStringList{""} << "Rex is";
        // The label "Date:" goes, but the removal stops at the paragraph tag before it and leaves
        // the break after it.
        QTest::newRow("a line of its own")
            << "<p>x</p>Date: &lt;a&gt;<br />" << QStringList{""} << "<p>x</p><br />";
        // The semicolon here ends &amp;. Taking it for a separator would cut the reference apart,
        // so both it and the space after it stay.
        QTest::newRow("a character reference is no mark")
            << "Tom &amp; &lt;a&gt;" << QStringList{""} << "Tom &amp; ";
        // No value is missing, so the comma stays, and <2> is escaped as it goes in.
        QTest::newRow("values fill as they are")
            << "&lt;a&gt;, &lt;b&gt;" << QStringList{"1", "<2>"} << "1, &lt;2&gt;";
    }
    void missingValuesTakeTheirPunctuation() {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        MessageComposerCore::Placeholders table;
        // Pairs the values with letters by position: index 0 gives &lt;a&gt; and index 2 gives
        // &lt;c&gt;. An empty string still gets an entry, which is what marks the value as known
        // to be missing.
        for (qsizetype i = 0; i < values.size(); ++i)
            table.append({QStringLiteral("&lt;%1&gt;").arg(QChar('a' + int(i))), values.at(i)});
        QCOMPARE(MessageComposerCore::fillLeavingNoGaps(text, table), expected);
    }

    // A template chosen before the hospital information came keeps the hospital's
    // placeholders for the refill.
    void withoutTheHospitalItsPlaceholdersWait() {
        // The invalid QVariant stands for the hospital. The client name must be filled right away
        // and not wait for the hospital as well.
        QCOMPARE(KindpostFilling::templateText("&lt;hospital name&gt; &lt;client name&gt;", pet(),
                                               data(true), QVariant(), ""),
                 QString("&lt;hospital name&gt; Anna &lt;Berg&gt;"));
    }

    void signatureFill_data() {
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<QVariant>("pet");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("expected");
        const QString sig = "HOSPITAL_MAIL_SIGNATURE";
        const QString toggle = "HOSPITAL_MAIL_SIGNATURE_TOGGLE";
        const QString hospitalEvery = "&lt;hospital name&gt; &lt;hospital name&gt; &lt;hospital "
                                      "website&gt; &lt;hospital email&gt; &lt;hospital phone&gt; "
                                      "&lt;hospital zip&gt;";
        QTest::newRow("every hospital placeholder, every occurrence")
            << QVariantList{setting(sig, hospitalEvery), setting(toggle, "ON")} << QVariant()
            << QVariant()
            << "Northside &amp; Co Northside &amp; Co https://northside.example "
               "desk@northside.example 2175550100 62701";
        // OnDefault is true, so "own" is ignored and the default text is used, and that text has
        // its placeholders filled too.
        QTest::newRow("the default text when chosen")
            << QVariantList{setting(sig, "own", true, "default &lt;pet name&gt;"),
                            setting(toggle, "ON")}
            << pet() << QVariant() << "default Rex";
        // Unlike templateText with the same data, the signature leaves the appointment type
        // standing here, even though InquirySubType holds "Checkup".
        QTest::newRow("no client yet: client placeholders stay")
            << QVariantList{setting(sig, "&lt;client name&gt; &lt;appointment type&gt;"),
                            setting(toggle, "ON")}
            << QVariant() << data(false) << "&lt;client name&gt; &lt;appointment type&gt;";
        QTest::newRow("client known")
            << QVariantList{setting(sig, "&lt;client name&gt; &lt;client zip&gt;"),
                            setting(toggle, "ON")}
            << QVariant() << data(true) << "Anna &lt;Berg&gt; 62701";
        QTest::newRow("toggle off") << QVariantList{setting(sig, "text"), setting(toggle, "OFF")}
                                    << pet() << data(true) << "";
        // A missing toggle row counts as off: the signature is empty although its text is there.
        QTest::newRow("toggle row missing")
            << QVariantList{setting(sig, "text")} << pet() << data(true) << "";
        QTest::newRow("signature row missing")
            << QVariantList{setting(toggle, "ON")} << pet() << data(true) << "";
        QTest::newRow("no rows") << QVariantList{} << QVariant() << QVariant() << "";
    }
    void signatureFill() {
        QFETCH(QVariantList, rows);
        QFETCH(QVariant, pet);
        QFETCH(QVariant, data);
        QFETCH(QString, expected);
        QCOMPARE(KindpostFilling::signature(rows, pet, data, hospital()), expected);
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included below it;
// without that the meta-object code would be missing at link time.
QTEST_MAIN(TestKindpostFilling)
#include "tst_KindpostFilling.moc"
