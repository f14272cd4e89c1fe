/*
 * Draws the divider's tile, and once the whole widget, into images and compares single pixels, so
 * each expected colour rests on a coordinate worked out from dot, padding and gap. Every test
 * builds its own line, so no setting passes between them.
 */
#include "view/components/DottedLine.h"

#include <QSignalSpy>
#include <QTest>

// The dotted divider's tile: the dot at the padding, the gap after it, redrawn on every change.
class TestDottedLine : public QObject {
    Q_OBJECT

private slots:
    void defaultTileIsAWhiteDotAndAClearGap() {
        DottedLine line;
        const QImage tile = line.lineSegment().toImage();
        QCOMPARE(tile.size(), QSize(6, 3));
        QCOMPARE(tile.pixelColor(1, 1), QColor(Qt::white));
        QCOMPARE(tile.pixelColor(4, 1).alpha(), 0);
    }

    void settingsRedrawTheTile() {
        DottedLine line;
        QSignalSpy changed(&line, &DottedLine::linePropertyChanged);
        line.setPadding(2);
        line.setDotColor(QColor(0x336699));
        line.setSpacerAlpha(1);
        line.setSpacerColor(QColor(0xFF0000));
        QCOMPARE(changed.size(), 4);
        const QImage tile = line.lineSegment().toImage();
        // Dot 3, padding 2 on both sides and gap 3 make 10. The dot covers x 2 to 4 and the gap
        // starts at 7.
        QCOMPARE(tile.width(), 3 + 2 * 2 + 3);
        QCOMPARE(tile.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(tile.pixelColor(3, 1), QColor(0x336699));
        QCOMPARE(tile.pixelColor(8, 1), QColor(0xFF0000));
        line.setModeFill("clip");
        QCOMPARE(changed.size(), 4);
    }

    void fillsItsWholeArea() {
        DottedLine line;
        line.setDotColor(Qt::black);
        line.resize(30, 3);
        QImage shown(line.size(), QImage::Format_ARGB32);
        shown.fill(Qt::transparent);
        line.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        // The 6-pixel tile repeats: 25 is 4 * 6 + 1, in a dot, and 28 is 4 * 6 + 4, in a gap.
        QCOMPARE(shown.pixelColor(25, 1), QColor(Qt::black));
        QCOMPARE(shown.pixelColor(28, 1).alpha(), 0);
    }
};

QTEST_MAIN(TestDottedLine)
#include "tst_DottedLine.moc"
