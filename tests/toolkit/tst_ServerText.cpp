#include "platform/amf/Record.h"
#include "toolkit/LabelItemRenderer.h"
#include "toolkit/PlainTextLabels.h"
#include "toolkit/RichTextField.h"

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
        QVERIFY(picture.save(m_picturePath));
    }

    void labelsShowMarkupAsText_data() {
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

    void theRichTextFieldReadsNoImage() {
        toolkit::RichTextField field;
        field.resize(400, 400);
        field.setHtml(hostileText());
        field.show();
        QCoreApplication::processEvents();
        const QUrl source = QUrl::fromLocalFile(m_picturePath);
        QVERIFY(field.document()->resource(QTextDocument::ImageResource, source).isNull());
        QVERIFY(field.document()->size().height() < 100);
        QVERIFY(field.toPlainText().contains("Ann")); // the markup itself still shows
    }
};

QTEST_MAIN(TestServerText)
#include "tst_ServerText.moc"
