/*
 * Feeds small pieces of HTML to HTMLSanitizer and compares the results with the exact text
 * expected. clean_data() fills a table of input and output, and Qt Test runs clean() once per row,
 * so a new rule needs just a new row. A separate check covers text(), which keeps the words and
 * drops the markup. Qt Test finds the test methods as private slots, through the moc file included
 * at the end.
 */
#include "helper/HTMLSanitizer.h"

#include <QTest>

// What server HTML keeps before it is shown.
class TestHTMLSanitizer : public QObject {
    Q_OBJECT

private slots:
    void clean_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");
        // Tag names come out in lower case and the line break comes out self-closed, so the
        // comparison fixes the spelling of the output too.
        QTest::newRow("text tags stay, attributes go")
            << "<P class=\"x\" style=\"color:red\" onclick=\"steal()\">Hi <B>Rex</B><br>ok</P>"
            << "<p>Hi <b>Rex</b><br/>ok</p>";
        QTest::newRow("script and style go with their content")
            << "a<script type=\"text/javascript\">alert('<b>x</b>')</script>b<STYLE>p{}</STYLE>c"
            << "abc";
        QTest::newRow("iframe and object go with their content")
            << "a<iframe src=\"https://evil.example\">fallback</iframe>b<object "
               "data=\"x\">o</object>c"
            << "abc";
        // Without an end tag nothing marks where the script stops, so no text after it may be
        // kept.
        QTest::newRow("an unclosed script takes the rest") << "a<script>alert(1)"
                                                           << "a";
        QTest::newRow("pictures go") << "a<img src=\"file:///etc/passwd\"><img src=\"data:,x\">b"
                                     << "ab";
        QTest::newRow("other tags go, their text stays")
            << "<div><span>one</span> <font face=\"x\">two</font></div>"
            << "one two";
        QTest::newRow("web link keeps its address only")
            << "<a href=\"https://example.com/a?b=1\" onmouseover=\"x()\" target=\"_top\">t</a>"
            << "<a href=\"https://example.com/a?b=1\">t</a>";
        QTest::newRow("mail link") << "<a href='mailto:anna@example.com'>me</a>"
                                   << "<a href=\"mailto:anna@example.com\">me</a>";
        QTest::newRow("script link loses its address") << "<a href=\"javascript:alert(1)\">x</a>"
                                                       << "<a>x</a>";
        // The address has to be decoded before its scheme is judged: hex 61 is the letter a, so
        // this one reads as javascript and goes.
        QTest::newRow("encoded script link") << "<a href=\"jav&#x61;script:alert(1)\">x</a>"
                                             << "<a>x</a>";
        QTest::newRow("file and data links")
            << "<a href=\"file:///etc\">f</a><a href=\"data:,x\">d</a>"
            << "<a>f</a><a>d</a>";
        QTest::newRow("comments go") << "a<!-- <script>x</script> -->b"
                                     << "ab";
        // A bracket followed by a space opens no tag, so it is escaped; the closing one is left as
        // it stands.
        QTest::newRow("a stray bracket is text") << "1 < 2 and 3 > 2"
                                                 << "1 &lt; 2 and 3 > 2";
        QTest::newRow("entities stay as written") << "&lt;b&gt; &amp; &nbsp;"
                                                  << "&lt;b&gt; &amp; &nbsp;";
        // The bracket inside the quotes must not end the tag, or the rest of the title would show
        // up as text.
        QTest::newRow("quoted bracket in an attribute") << "<p title=\"a>b\">x</p>"
                                                        << "<p>x</p>";
    }
    void clean() {
        QFETCH(QString, html);
        QFETCH(QString, shown);
        QCOMPARE(HTMLSanitizer::clean(html), shown);
    }

    void theTextHasNoMarkupAndNoScript() {
        QCOMPARE(
            HTMLSanitizer::text("<p>Hi <b>Rex</b></p><script>steal()</script><style>p{}</style>"),
            QString("Hi Rex"));
    }
};

QTEST_MAIN(TestHTMLSanitizer)
#include "tst_HTMLSanitizer.moc"
