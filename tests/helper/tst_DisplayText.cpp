/*
 * Checks how server text that may hold HTML becomes plain text for a label, and how an edited text
 * goes back. of drops tags, decodes entities and tidies blanks; it gives separate lines by default
 * and a single line with Breaks::Blanks, and a row holds both results for one input. edited is the
 * way back: it returns the server's markup if the shown text matches its plain form, and the shown
 * text otherwise.
 */
#include "helper/DisplayText.h"

#include <QElapsedTimer>
#include <QTest>

// Server text as a label shows it: no markup, no entities, no words run together.
class TestDisplayText : public QObject {
    Q_OBJECT

private slots:
    void of_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("oneLine");
        QTest::newRow("inline tags go, entities decode")
            << "<b>Call</b> each owner &amp; note it <i>in the chart</i>."
            << "Call each owner & note it in the chart."
            << "Call each owner & note it in the chart.";
        // Dropping the tag without a break would run the words together as bookedfor.
        QTest::newRow("a line break parts the words") << "Follow-up booked<br/>for Friday."
                                                      << "Follow-up booked\nfor Friday."
                                                      << "Follow-up booked for Friday.";
        QTest::newRow("capital break tags") << "A<BR>B"
                                            << "A\nB"
                                            << "A B";
        QTest::newRow("paragraphs and divisions")
            << "<p>Hello,</p><div>Could we come in?</div><p>Thanks,<br>Lisa</p>"
            << "Hello,\nCould we come in?\nThanks,\nLisa"
            << "Hello, Could we come in? Thanks, Lisa";
        // Entities are decoded before blanks collapse, so two no-break spaces end up as one plain
        // blank. The line that holds only blanks between the two breaks disappears.
        QTest::newRow("blanks collapse and lines are trimmed")
            << "  a \t b&nbsp;&nbsp;c <br>  <br> d  "
            << "a b c\nd"
            << "a b c d";
        // In a text with tags a line feed is plain white space, as in HTML. In the plain text of
        // the next row it parts lines; there a carriage return with its line feed is one break,
        // and the empty line is dropped.
        QTest::newRow("a line feed in markup is a blank") << "<p>Call <b>back</b>\nsoon</p>"
                                                          << "Call back soon"
                                                          << "Call back soon";
        QTest::newRow("line feeds of a plain text") << "one\r\ntwo\n\nthree"
                                                    << "one\ntwo\nthree"
                                                    << "one two three";
        // Decoding runs once, so a decoded ampersand doesn't form a new entity with the letters
        // after it. Decoded angle brackets aren't taken for a tag, or the i and its brackets would
        // vanish.
        QTest::newRow("entities decode once") << "&amp;lt;b&amp;gt; &lt;i&gt; &#39;x&#39;"
                                              << "&lt;b&gt; <i> 'x'"
                                              << "&lt;b&gt; <i> 'x'";
        // 66, hex 43 and 68 are B, C and D, the last one accepted without its semicolon. Code 0
        // becomes the replacement character U+FFFD.
        QTest::newRow("numeric references") << "&#66;&#x43;&#68 &#0; caf&eacute; &AMP;"
                                            << "BCD \uFFFD café &"
                                            << "BCD \uFFFD café &";
        QTest::newRow("an ampersand that names nothing stays") << "Tom & Jerry &unknown; &"
                                                               << "Tom & Jerry &unknown; &"
                                                               << "Tom & Jerry &unknown; &";
        // A blank, a digit or a minus after the less-than sign opens no tag, so comparisons and
        // arrows survive.
        QTest::newRow("a less-than that opens no tag stays") << "weight < 5 kg, 3<4, a <-> b"
                                                             << "weight < 5 kg, 3<4, a <-> b"
                                                             << "weight < 5 kg, 3<4, a <-> b";
        // Here the content goes along with the tags, including the tags inside the script's
        // string.
        QTest::newRow("script, style and comments give nothing")
            << "a<script>alert('<b>x</b>')</script> b<style>p{}</style><!-- c --> d"
            << "a b d"
            << "a b d";
        // A greater-than sign inside quotes doesn't end the tag; if it did, the rest of the
        // attributes would show as text.
        QTest::newRow("attributes with quotes") << "<a href=\"x>y\" title='1>2'>link</a> text"
                                                << "link text"
                                                << "link text";
        QTest::newRow("an unclosed tag is text") << "a <b c"
                                                 << "a <b c"
                                                 << "a <b c";
        QTest::newRow("nothing but markup") << "<p><br/></p>"
                                            << ""
                                            << "";
    }
    void of() {
        QFETCH(QString, server);
        QFETCH(QString, lines);
        QFETCH(QString, oneLine);
        QCOMPARE(DisplayText::of(server), lines);
        QCOMPARE(DisplayText::of(server, DisplayText::Breaks::Blanks), oneLine);
    }

    void nothing() {
        QCOMPARE(DisplayText::of(QVariant()), QString());
        // A variant that holds nullptr is valid but null, so it is a case apart from the empty
        // variant above.
        QCOMPARE(DisplayText::of(QVariant::fromValue(nullptr)), QString());
        QCOMPARE(DisplayText::of(42), QStringLiteral("42"));
    }

    // An editor gives back the server's own text while it shows it untouched.
    void edited_data() {
        QTest::addColumn<QVariant>("server");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        const QString task = QStringLiteral("<b>Call</b> each owner &amp; note it.");
        // Nothing was edited, so the original goes back with its markup; sending the shown text
        // would strip it. One changed word, as in the next row, and the plain text is sent.
        QTest::newRow("untouched") << QVariant(task) << "Call each owner & note it." << task;
        QTest::newRow("changed") << QVariant(task) << "Call each owner."
                                 << "Call each owner.";
        QTest::newRow("no server text") << QVariant() << "New text"
                                        << "New text";
        QTest::newRow("nothing at all") << QVariant() << ""
                                        << "";
    }
    void edited() {
        QFETCH(QVariant, server);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        QCOMPARE(DisplayText::edited(server, shown), sent);
    }

    // A long hostile text costs time in proportion to its length.
    void longText() {
        // This makes 320,000 characters, with 20000 tag openings in the first part. Searching
        // ahead from each opening through the rest would take time that grows with the square of
        // the length.
        const QString text =
            QStringLiteral("<b x='").repeated(20000) + QStringLiteral("a&amp;<br>").repeated(20000);
        QElapsedTimer clock;
        clock.start();
        const QString shown = DisplayText::of(text);
        QVERIFY(shown.endsWith(QStringLiteral("a&\na&")));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_MAIN(TestDisplayText)
#include "tst_DisplayText.moc"
