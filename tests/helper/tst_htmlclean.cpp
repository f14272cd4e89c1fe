/*
 * Pins down how rich-text editor markup is turned into simpler HTML or plain text, comparing exact
 * strings. Cleaning lower-cases tags and drops editor-specific ones; a second step, fed with the
 * cleaned text, rewrites paragraphs as br pairs. Stripping and removing take tags out, and the
 * spacing table fixes when a blank must replace them. The tests share no changing state, so they
 * can run in any order.
 */
#include "helper/HTMLClean.h"
#include "helper/Utility.h"

#include <QTest>

namespace {
// One editor paragraph in which TEXTFORMAT and FONT wrap the text. The single blank between the
// two bold words is content and has to outlive the removal of the tags around it.
const QString kEditorHtml =
    "<TEXTFORMAT LEADING=\"2\"><P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"12\" "
    "COLOR=\"#0B333C\" LETTERSPACING=\"0\" KERNING=\"0\"><B>Hello</B> <B>World</B>"
    "</FONT></P></TEXTFORMAT>";
}

class TestHTMLClean : public QObject {
    Q_OBJECT

private slots:
    void betterFormatHtml();
    void keepsAlignment();
    void colour_data();
    void colour();
    void valuesWithPointOrCommaStay();
    void paragraphRewriteIsStable();
    void surveyLinkRoad();
    void emptyEditor();
    void wordsStayApart_data();
    void wordsStayApart();
};

void TestHTMLClean::betterFormatHtml() {
    const QString cleaned = HTMLClean::betterFormatHTML(kEditorHtml);
    // The ALIGN attribute goes but the blank in front of it stays, hence "<p >". Code that matches
    // paragraph tags afterwards must accept that blank.
    QCOMPARE(cleaned, QStringLiteral("<p ><b>Hello</b> <b>World</b></p>"));
    // The rewrite takes the cleaned text as its input and still recognises "<p >" as a paragraph,
    // leaving no trace of the extra blank.
    QCOMPARE(HTMLClean::wellformatHtmlText(cleaned),
             QStringLiteral("<br><b>Hello</b> <b>World</b></br>"));
}

void TestHTMLClean::keepsAlignment() {
    // This variant drops the FONT tag as well. What it keeps here is the align attribute, with
    // both its name and its value in lower case.
    QCOMPARE(HTMLClean::betterFormatHTMLNotRemoveFontAndAlign(kEditorHtml),
             QStringLiteral("<p align=\"left\"><b>Hello</b> <b>World</b></p>"));
}

void TestHTMLClean::colour_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<QString>("keptFontAndAlign");
    // The colour is lost in both variants because the whole tag that carries it is removed,
    // leaving just its text.
    QTest::newRow("on a font tag") << "<FONT COLOR=\"#FF0000\">red</FONT>"
                                   << "red"
                                   << "red";
    // On a tag that survives, the variants differ: one cuts the attribute and leaves "<b >", the
    // other keeps it in lower case.
    QTest::newRow("on another tag") << "<B COLOR=\"red\">x</B>"
                                    << "<b >x</b>"
                                    << "<b color=\"red\">x</b>";
}

void TestHTMLClean::colour() {
    QFETCH(QString, text);
    QFETCH(QString, cleaned);
    QFETCH(QString, keptFontAndAlign);
    QCOMPARE(HTMLClean::betterFormatHTML(text), cleaned);
    QCOMPARE(HTMLClean::betterFormatHTMLNotRemoveFontAndAlign(text), keptFontAndAlign);
}

void TestHTMLClean::valuesWithPointOrCommaStay() {
    // A point or a comma inside a quoted value must not end the match early, or part of the
    // attribute would be left behind. SIZE and FACE stay on a paragraph, and their values are
    // lower-cased too.
    QCOMPARE(HTMLClean::betterFormatHTML("<P SIZE=\"1.5\" FACE=\"Arial, Sans\">x</P>"),
             QStringLiteral("<p size=\"1.5\" face=\"arial, sans\">x</p>"));
    // The same value on a FONT tag must not keep that tag from being recognised and removed whole.
    QCOMPARE(HTMLClean::betterFormatHTML("<FONT SIZE=\"1.5\">x</FONT>"), QStringLiteral("x"));
}

void TestHTMLClean::paragraphRewriteIsStable() {
    const QString once = HTMLClean::wellformatHtmlText("<P>a</P><PRE>b</PRE>");
    QCOMPARE(once, QStringLiteral("<br>a</br><br>b</br>"));
    // Running the rewrite on its own output changes nothing, so text that has already been
    // converted may pass through it again. PRE is treated like P, and neither is left after the
    // first pass.
    QCOMPARE(HTMLClean::wellformatHtmlText(once), once);
}

void TestHTMLClean::surveyLinkRoad() {
    // Decoding keeps the placeholder escaped, so it can still be found and replaced.
    const QString body = HTMLClean::wellformatHtmlText(
        HTMLClean::betterFormatHTML("<P>Go: &lt;survey link&gt;</P>"));
    // The input has passed both steps by now: the first gives a lower-case p pair, the second
    // turns it into the br pair expected below.
    const QString decoded = Utility::htmlDecode(body);
    QCOMPARE(decoded, QStringLiteral("<br>Go: &lt;survey link&gt;</br>"));
}

void TestHTMLClean::emptyEditor() {
    // Empty input must come back empty from all four operations, with no paragraph or blank added.
    QCOMPARE(HTMLClean::betterFormatHTML(""), QString(""));
    QCOMPARE(HTMLClean::betterFormatHTMLNotRemoveFontAndAlign(""), QString(""));
    QCOMPARE(HTMLClean::wellformatHtmlText(""), QString(""));
    QCOMPARE(HTMLClean::stripHtmlTags(""), QString(""));
}

void TestHTMLClean::wordsStayApart_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A removed block or line-break tag leaves a blank between the words beside it.
    QTest::newRow("strip br") << "strip"
                              << "Hello<br>World"
                              << "Hello World";
    QTest::newRow("strip closed br") << "strip"
                                     << "Hello<BR/>World"
                                     << "Hello World";
    // The adjoining closing and opening tags yield one blank, not two, and the outer tags add none
    // at the start or end of the text.
    QTest::newRow("strip paragraphs") << "strip"
                                      << "<P>Hello</P><P>World</P>"
                                      << "Hello World";
    // Several tags in a row still give one blank: "</li><li>" parts Rex from Tom, and the closing
    // "</li></ul>" leaves nothing after Tom.
    QTest::newRow("strip list item") << "strip"
                                     << "Pets:<ul><li>Rex</li><li>Tom</li></ul>"
                                     << "Pets: Rex Tom";
    // The text already has a blank before the tag, so no second one is added.
    QTest::newRow("strip keeps a blank as written") << "strip"
                                                    << "Hello <br>World"
                                                    << "Hello World";
    // Inline tags can sit inside a word, so a blank in their place would split "Hello" in two.
    QTest::newRow("strip inline tags join") << "strip"
                                            << "Hel<B>lo</B>"
                                            << "Hello";
    // A tag that is kept already parts the words, so no blank is put beside it.
    QTest::newRow("strip kept br parts the words") << "strip:br"
                                                   << "Hello<br>World"
                                                   << "Hello<br>World";
    // The dropped pair stands between two kept tags rather than two words, yet it must still leave
    // one blank, or "a" and "b" would run together.
    QTest::newRow("strip dropped p between kept b") << "strip:b"
                                                    << "<b>a</b></p><p><b>b</b>"
                                                    << "<b>a</b> <b>b</b>";
    QTest::newRow("remove every tag") << "remove"
                                      << "Hello<br>World"
                                      << "Hello World";
    QTest::newRow("remove named block") << "remove:TEXTFORMAT"
                                        << "a<TEXTFORMAT>b</TEXTFORMAT>c"
                                        << "a b c";
    QTest::newRow("remove named inline") << "remove:SPAN"
                                         << "<SPAN>Hel</SPAN>lo"
                                         << "Hello";
    // White space beside a tag goes only where a block tag parts the words anyway.
    QTest::newRow("clean blank between bold words") << "clean"
                                                    << "<B>Hello</B> <B>World</B>"
                                                    << "<b>Hello</b> <b>World</b>";
    // A run of three blanks shrinks to one instead of vanishing, because B does not part words by
    // itself.
    QTest::newRow("clean blank before a tag") << "clean"
                                              << "Hello   <B>World</B>"
                                              << "Hello <b>World</b>";
    // The tab after the removed FONT tag is the sole separator between the words, so it has to
    // survive as a blank.
    QTest::newRow("clean blank after a removed font")
        << "clean"
        << "<FONT FACE=\"Arial\">Hello</FONT>\t<I>World</I>"
        << "Hello <i>World</i>";
    // Here the blanks on both sides can go, since the line break itself separates the words.
    QTest::newRow("clean line break") << "clean"
                                      << "Hello <BR> World"
                                      << "Hello<br>World";
    QTest::newRow("clean paragraphs") << "clean"
                                      << "<P> Hello </P>\n\n<P>World</P>"
                                      << "<p>Hello</p><p>World</p>";
    // A DIV comes out as a paragraph, which parts the words without a blank.
    QTest::newRow("clean div") << "clean"
                               << "Hello<DIV>World</DIV>"
                               << "Hello<p>World</p>";
}

void TestHTMLClean::wordsStayApart() {
    QFETCH(QString, operation);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The part after the colon names a tag: "strip:br" gives "br", and plain "strip" gives empty
    // text.
    const QString argument = operation.section(QLatin1Char(':'), 1);
    if (operation.startsWith(QLatin1String("strip"))) {
        QCOMPARE(HTMLClean::stripHtmlTags(text, argument), expected);
    } else if (operation.startsWith(QLatin1String("remove"))) {
        // An empty list stands for removing every tag, so a missing argument must not become a
        // list holding one empty name.
        const QStringList tags = argument.isEmpty() ? QStringList() : QStringList{argument};
        QCOMPARE(HTMLClean::removeTagsFromString(text, tags), expected);
    } else {
        // The "clean" rows carry no alignment or colour, so both variants must agree on the same
        // expected text.
        QCOMPARE(HTMLClean::betterFormatHTML(text), expected);
        QCOMPARE(HTMLClean::betterFormatHTMLNotRemoveFontAndAlign(text), expected);
    }
}

QTEST_GUILESS_MAIN(TestHTMLClean)
#include "tst_htmlclean.moc"
