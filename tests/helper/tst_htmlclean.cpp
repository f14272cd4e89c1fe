#include "helper/HTMLClean.h"
#include "helper/Utility.h"

#include <QTest>

namespace {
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
};

void TestHTMLClean::betterFormatHtml() {
    const QString cleaned = HTMLClean::betterFormatHTML(kEditorHtml);
    QCOMPARE(cleaned, QStringLiteral("<p ><b>Hello</b><b>World</b></p>"));
    QCOMPARE(HTMLClean::wellformatHtmlText(cleaned),
             QStringLiteral("<br><b>Hello</b><b>World</b></br>"));
}

void TestHTMLClean::keepsAlignment() {
    QCOMPARE(HTMLClean::betterFormatHTMLNotRemoveFontAndAlign(kEditorHtml),
             QStringLiteral("<p align=\"left\"><b>Hello</b><b>World</b></p>"));
}

void TestHTMLClean::colour_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<QString>("keptFontAndAlign");
    QTest::newRow("on a font tag") << "<FONT COLOR=\"#FF0000\">red</FONT>"
                                   << "red"
                                   << "red";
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
    QCOMPARE(HTMLClean::betterFormatHTML("<P SIZE=\"1.5\" FACE=\"Arial, Sans\">x</P>"),
             QStringLiteral("<p size=\"1.5\" face=\"arial, sans\">x</p>"));
    QCOMPARE(HTMLClean::betterFormatHTML("<FONT SIZE=\"1.5\">x</FONT>"), QStringLiteral("x"));
}

void TestHTMLClean::paragraphRewriteIsStable() {
    const QString once = HTMLClean::wellformatHtmlText("<P>a</P><PRE>b</PRE>");
    QCOMPARE(once, QStringLiteral("<br>a</br><br>b</br>"));
    QCOMPARE(HTMLClean::wellformatHtmlText(once), once);
}

void TestHTMLClean::surveyLinkRoad() {
    // Decoding keeps the placeholder escaped, so it can still be found and replaced.
    const QString body = HTMLClean::wellformatHtmlText(
        HTMLClean::betterFormatHTML("<P>Go: &lt;survey link&gt;</P>"));
    const QString decoded = Utility::htmlDecode(body);
    QCOMPARE(decoded, QStringLiteral("<br>Go: &lt;survey link&gt;</br>"));
}

void TestHTMLClean::emptyEditor() {
    QCOMPARE(HTMLClean::betterFormatHTML(""), QString(""));
    QCOMPARE(HTMLClean::betterFormatHTMLNotRemoveFontAndAlign(""), QString(""));
    QCOMPARE(HTMLClean::wellformatHtmlText(""), QString(""));
    QCOMPARE(HTMLClean::stripHtmlTags(""), QString(""));
}

QTEST_GUILESS_MAIN(TestHTMLClean)
#include "tst_htmlclean.moc"
