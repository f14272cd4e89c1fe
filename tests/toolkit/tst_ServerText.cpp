/*
 * Feeds markup that names a local 300-pixel picture to labels, a label row, a rich text field and
 * an HTML viewer, and checks that the picture is neither laid out nor read. initTestCase has to
 * come first: it installs the plain-text rule on the application and writes the picture the other
 * tests point to. Size is the main evidence, since a rendered picture would make the content at
 * least 300 pixels high, while the checks allow less than 100. Where a document is involved, it is
 * also asked for the image directly and must answer with the placeholder.
 */
#include "platform/amf/Record.h"
#include "toolkit/LabelItemRenderer.h"
#include "toolkit/PlainTextLabels.h"
#include "toolkit/ResourcelessDocument.h"
#include "toolkit/RichTextField.h"
#include "toolkit/SafeHtmlViewer.h"
#include "toolkit/UrlOpener.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// Text from the servers is shown as it stands: markup in it is not rendered, and no image
// source in it is read.
class TestServerText : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_picturePath;

    // Markup that, rendered, shows a 300-pixel picture read from a local file.
    QString hostileText() const {
        return QStringLiteral("<b>Ann</b><img src=\"%1\"><a href=\"x\">link</a>")
            .arg(QUrl::fromLocalFile(m_picturePath).toString());
    }

private slots:
    void initTestCase() {
        toolkit::PlainTextLabels::install(qApp);
        QImage picture(300, 300, QImage::Format_RGB32);
        picture.fill(Qt::red);
        m_picturePath = m_dir.filePath("picture.png");
        // The picture has to exist: with a missing file the size checks could pass even if a
        // widget did try to read it.
        QVERIFY(picture.save(m_picturePath));
    }

    void labelsShowMarkupAsText_data() {
        // QLabel's default format guesses from the text, so both orders are tried: markup present
        // at the first show, and markup arriving in a label already shown.
        QTest::addColumn<bool>("setBeforeShow");
        QTest::newRow("text set before the label shows") << true;
        QTest::newRow("text set after the label shows") << false;
    }
    void labelsShowMarkupAsText() {
        QFETCH(bool, setBeforeShow);
        QLabel label;
        if (setBeforeShow)
            label.setText(hostileText());
        label.show();
        if (!setBeforeShow)
            label.setText(hostileText());
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QVERIFY(label.sizeHint().height() < 100); // the picture was not laid out
        // Rendered, it would be the picture and two words; as text it is every character.
        QVERIFY(label.sizeHint().width() >= label.fontMetrics().horizontalAdvance(hostileText()));
    }

    void aLabelThatAsksForMarkupKeepsIt() {
        QLabel label;
        // An explicit format set before the show has to come through it, although the plain-text
        // rule is installed for the whole application.
        label.setTextFormat(Qt::RichText);
        label.setText(QStringLiteral("<b>ours</b>"));
        label.show();
        QCOMPARE(label.textFormat(), Qt::RichText);
    }

    void theLabelRowShowsMarkupAsText() {
        toolkit::LabelItemRenderer row;
        row.setData(QVariant::fromValue(Record::fromMap({{"label", hostileText()}})));
        QCOMPARE(row.label()->textFormat(), Qt::PlainText);
        QCOMPARE(row.label()->text(), hostileText());
    }

    // Every picture is the local placeholder: an empty answer would make Qt read the file.
    void theRichTextFieldReadsNoImage() {
        toolkit::RichTextField field;
        field.resize(400, 400);
        field.setHtml(hostileText());
        field.show();
        QCoreApplication::processEvents();
        const QUrl source = QUrl::fromLocalFile(m_picturePath);
        // Qt's layout fetches images through this same call, so asking with the picture's own URL
        // shows what it is given.
        QCOMPARE(field.document()->resource(QTextDocument::ImageResource, source).value<QImage>(),
                 toolkit::ResourcelessDocument::placeholder());
        QVERIFY(field.document()->size().height() < 100);
        QVERIFY(field.toPlainText().contains("Ann")); // the markup itself still shows
    }

    void theViewerReadsNoResourceAndHandsLinksToTheOpener_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("local file") << QUrl::fromLocalFile(m_picturePath).toString();
        QTest::newRow("bare path") << m_picturePath;
        QTest::newRow("web address") << "http://127.0.0.1:1/tracker.png";
        QTest::newRow("resource") << ":/skins/folder.svg";
    }
    void theViewerReadsNoResourceAndHandsLinksToTheOpener() {
        QFETCH(QString, source);
        QList<QUrl> opened;
        toolkit::UrlOpener::setOpener([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        toolkit::SafeHtmlViewer viewer;
        viewer.resize(400, 400);
        // arg() fills both %1 places, so each source is tried as an image and as a style sheet.
        viewer.setHtml(QStringLiteral("<p>Ann</p><img src=\"%1\"><a href=\"https://example.com/a\">"
                                      "link</a><link rel=\"stylesheet\" href=\"%1\">")
                           .arg(source));
        viewer.show();
        QCoreApplication::processEvents();
        QCOMPARE(
            viewer.document()->resource(QTextDocument::ImageResource, QUrl(source)).value<QImage>(),
            toolkit::ResourcelessDocument::placeholder());
        QVERIFY(viewer.document()->size().height() < 100); // no 300-pixel picture
        QVERIFY(viewer.isReadOnly());
        QVERIFY(!viewer.openLinks() && !viewer.openExternalLinks());
        // The signal is sent by hand, which spares finding the link on the screen; with both open
        // flags off, the URL must still reach the opener.
        emit viewer.anchorClicked(QUrl("https://example.com/a"));
        QCOMPARE(opened, QList<QUrl>{QUrl("https://example.com/a")});
        QCOMPARE(viewer.source(), QUrl()); // the viewer itself went nowhere
        toolkit::UrlOpener::setOpener({});
    }
};

QTEST_MAIN(TestServerText)
#include "tst_ServerText.moc"
