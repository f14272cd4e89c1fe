/*
 * Tests a list view that lays a few recycled row widgets over a collection of any length. The
 * helpers supply rows of fixed or data-given height, a slow mouse drag and uncovered(), which
 * looks for holes between the rows in sight. The tests change the collection or scroll, tap, drag
 * and resize the list, then compare the renderers' geometry, data and selection. Many numbers rest
 * on a 300 x 400 list of rows 40 high: ten rows fill it, and the row at a height y is y / 40
 * rounded down.
 */
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/PopUp.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

using namespace toolkit;

namespace {

// A row of fixed height that counts how often it was handed data.
class CountingRow : public ItemRenderer {
public:
    CountingRow() { setFixedHeight(40); }
    // The base class gets the data first so that data() answers for this row. The counter goes up
    // for null data too, which lets a test tell a null row that was handed over from one that was
    // skipped.
    void setData(const QVariant& data) override {
        ItemRenderer::setData(data);
        ++assignments;
        text = data.isNull() ? QString() : Record::from(data).value("label").toString();
    }
    // The same 40 as the fixed height, so what the list measures and what the widget allows agree.
    int measuredHeight(int) const override { return 40; }
    int assignments = 0;
    QString text;
};

// Has no size of its own; the tile and page layouts give it one.
class TileRow : public ItemRenderer {};

QVariantList makeRows(int count) {
    QVariantList rows;
    for (int i = 0; i < count; ++i) {
        Record r;
        r.set("label", QString("Row %1").arg(i));
        rows.append(QVariant::fromValue(r));
    }
    return rows;
}

// A 300 x 400 list of counting rows over its own collection.
struct RowList {
    // The collection is declared before the list, so it is built first and destroyed last and the
    // list never points at a dead one. Passing false for shown leaves the list hidden, for tests
    // where rows must be laid out without a visible window.
    explicit RowList(const QVariantList& source, bool shown = true)
        : rows(source) {
        list.resize(300, 400);
        list.setItemRenderer<CountingRow>();
        list.setDataProvider(&rows);
        if (shown)
            list.show();
    }
    ArrayCollection rows;
    ListView list;
};

// The cast is unchecked: use it only on a list whose renderer is CountingRow or derives from it.
// It passes on a null result for a row that has no renderer.
CountingRow* row(ListView& list, int index) {
    return static_cast<CountingRow*>(list.rendererAt(index));
}

// Moves in ten steps with a short wait after each, so the list sees a finger in motion and not one
// jump: from 50 to 250 it goes 20 pixels a step. With release false the button stays down and the
// caller can check the list in mid-drag, then has to release it.
void drag(QWidget* viewport, QPoint from, QPoint to, bool release = true) {
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        // Built by hand so that the event carries the left button as held down, which a drag
        // needs.
        QMouseEvent move(QEvent::MouseMove, from + (to - from) * i / steps,
                         viewport->mapToGlobal(from + (to - from) * i / steps), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QTest::qWait(5);
    }
    if (release)
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

// A row as tall as its data's "height", measured like a laid-out renderer.
class SizedRow : public ItemRenderer {
public:
    // The height comes from the data, so it is known only once the row has been handed its data.
    // The width makes no difference.
    int measuredHeight(int) const override { return Record::from(data()).value("height").toInt(); }
};

// `count` rows from `first` on, with heights cycling through `heights`.
QVariantList sizedRows(int first, int count, const QList<int>& heights) {
    QVariantList rows;
    for (int i = first; i < first + count; ++i) {
        Record r;
        r.set("label", QString("Row %1").arg(i));
        // The height depends on the row's own index, not on its place in this batch, so a later
        // page carries on the cycle: with four heights, row 10 takes the third one.
        r.set("height", heights[i % heights.size()]);
        rows.append(QVariant::fromValue(r));
    }
    return rows;
}

// Where the rows in sight leave the viewport uncovered: the first gap, or an empty text.
QString uncovered(const ListView& list) {
    QList<int> shown;
    for (ItemRenderer* renderer : list.visibleRenderers())
        if (renderer->isVisible() && renderer->geometry().bottom() >= 0 &&
            renderer->geometry().top() < list.viewport()->height())
            shown << renderer->itemIndex();
    // Renderers are reused as the list scrolls, so their order need not be that of the rows.
    std::sort(shown.begin(), shown.end());
    if (shown.isEmpty())
        return QStringLiteral("no row in sight");
    // The rows need to cover the viewport only as far as the content goes. With a height of 400, a
    // maximum of 600 and a position of 300, that is min(400, 700) = 400; pulled past the end to
    // 650 it is 350, and the space below is no gap.
    const int end = int(
        qMin(double(list.viewport()->height()),
             list.maxScrollPosition() + list.viewport()->height() - list.verticalScrollPosition()));
    int covered = 0;
    for (int index : shown) {
        const QRect at = list.rendererAt(index)->geometry();
        if (at.top() > covered)
            return QString("nothing at %1..%2 above row %3").arg(covered).arg(at.top()).arg(index);
        // QRect::bottom() is the last pixel inside the row, so a row from 0 with height 40 has
        // bottom 39 and covers up to 40, where the next one has to begin.
        covered = qMax(covered, at.bottom() + 1);
    }
    return covered < end
               ? QString("nothing at %1..%2 below row %3").arg(covered).arg(end).arg(shown.last())
               : QString();
}

} // namespace

class TestListView : public QObject {
    Q_OBJECT

private slots:
    void recyclesRenderersWhileScrolling() {
        RowList fixture(makeRows(1000));
        ListView& list = fixture.list;
        QCOMPARE(list.visibleRenderers().size(), 10);
        // 130 is no multiple of 40, so the steps also stop where rows are cut at both edges. At
        // 130 rows 3 to 13 are in sight, eleven in place of ten.
        for (double y = 0; y <= list.maxScrollPosition(); y += 130)
            list.setVerticalScrollPosition(y);
        // Eleven rows can be in sight at once, so the limit leaves one spare while the loop passes
        // almost all of the 1000 rows.
        QVERIFY2(list.renderersCreated() <= 12,
                 qPrintable(QString::number(list.renderersCreated())));
        // The maximum is 1000 * 40 - 400 = 39600 and the loop stops at 39520, so the very end has
        // to be set separately.
        list.setVerticalScrollPosition(list.maxScrollPosition());
        QCOMPARE(list.distanceToEnd(), 0.0);
        QCOMPARE(row(list, 999)->text, QString("Row 999"));
        QCOMPARE(row(list, 999)->geometry().bottom(), 399);
    }

    void nullRowsAreHandedToRenderers() {
        RowList fixture(QVariantList{QVariant(), QVariant::fromValue(Record())}, false);
        ListView& list = fixture.list;
        QVERIFY(row(list, 0)->data().isNull());
        // A new renderer may hold null data anyway; the count proves that the null row was really
        // handed over, and only once.
        QCOMPARE(row(list, 0)->assignments, 1);
    }

    void collectionChangesReachTheRows() {
        RowList fixture(makeRows(3), false);
        ArrayCollection& rows = fixture.rows;
        ListView& list = fixture.list;
        // isSelected() follows the selection only in a list that shows its choice; see
        // aRowLightsWhileWhatItOpenedIsUp().
        list.setShowsChoice(true);
        list.setSelectedIndex(1);

        Record added;
        added.set("label", "New");
        // The checks follow without a turn of the event loop, so the list has to take up the
        // change at once, even while hidden. A row put in front moves the selected row from 1 to
        // 2, and the index has to follow it.
        rows.addItemAt(QVariant::fromValue(added), 0);
        QCOMPARE(row(list, 0)->text, QString("New"));
        QCOMPARE(row(list, 0)->geometry().top(), 0);
        QCOMPARE(row(list, 1)->geometry().top(), 40);
        QCOMPARE(list.selectedIndex(), 2); // still the same row
        QVERIFY(row(list, 2)->isSelected());

        rows.removeItemAt(0);
        QCOMPARE(row(list, 0)->text, QString("Row 0"));
        QCOMPARE(list.selectedIndex(), 1);

        // The record read back is the row itself, so changing it changes the collection silently;
        // itemUpdated() is what tells the list to draw the row again.
        Record changed = Record::from(rows.getItemAt(2));
        changed.set("label", "Changed");
        rows.itemUpdated(QVariant::fromValue(changed));
        QCOMPARE(row(list, 2)->text, QString("Changed"));

        rows.removeAll();
        QVERIFY(list.visibleRenderers().isEmpty());
        QCOMPARE(list.selectedIndex(), -1);
    }

    // A row lights only while what its tap opened is up: nothing, a screen over the list, a
    // pop-up. A list of choices keeps its chosen row lit.
    void aRowLightsWhileWhatItOpenedIsUp() {
        QWidget screen;
        screen.resize(300, 400);
        ArrayCollection rows(makeRows(5));
        auto* list = new ListView(&screen);
        list->resize(300, 400);
        list->setItemRenderer<CountingRow>();
        list->setDataProvider(&rows);
        screen.show();
        QString opens;
        QPointer<PopUp> popUp;
        // The handler reads opens at the time of the tap, so each part below chooses what the next
        // tap brings up.
        connect(list, &ListView::itemClicked, list, [&] {
            if (opens == "screen")
                list->hide(); // covered by the screen the row opened
            else if (opens == "popUp")
                (popUp = new PopUp)->open(false, &screen);
        });
        // A height of 100 falls in the row from 80 to 119, index 2.
        const QPoint third(50, 100);

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
        // The tap does select the row. Being selected and being lit are two things here:
        // selectedIndex() keeps the choice while isSelected() on the renderer tells whether it is
        // drawn so.
        QCOMPARE(list->selectedIndex(), 2);
        QVERIFY2(!row(*list, 2)->isSelected(), "a row that opens nothing lights");

        opens = "screen";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(50, 20));
        QVERIFY(row(*list, 0)->isSelected());
        list->show(); // Back
        QVERIFY2(!row(*list, 0)->isSelected(), "the row stays lit after Back");

        opens = "popUp";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
        QVERIFY(popUp);
        QVERIFY(row(*list, 2)->isSelected());
        // The light has to go when the pop-up closes, without any further event on the list. The
        // QPointer guards against the pop-up deleting itself.
        popUp->close();
        QVERIFY2(!row(*list, 2)->isSelected(), "the row stays lit once its pop-up closed");

        list->setSelectedIndex(1); // remembered by the screen, not a tap
        QVERIFY(!row(*list, 1)->isSelected());
        // Turning the choice on lights the row that is already selected; no new selection is
        // needed.
        list->setShowsChoice(true);
        QVERIFY(row(*list, 1)->isSelected());
    }

    // A row with a main link is that link's target wherever it is tapped.
    void aTapBesideTheMainLinkClicksIt() {
        struct LinkRow : CountingRow {
            LinkRow() {
                // The row is the button's parent and so owns it. The button covers only the left
                // 60 pixels of a row 300 wide, which leaves room to tap beside it.
                link = new QPushButton("Rex", this);
                link->setGeometry(0, 0, 60, 40);
                ListView::markMainLink(link);
            }
            QPushButton* link;
        };
        ArrayCollection rows(makeRows(3));
        ListView list;
        list.resize(300, 400);
        list.setItemRenderer<LinkRow>();
        list.setDataProvider(&rows);
        list.show();
        QSignalSpy clicks(&list, &ListView::itemClicked);
        auto* second = static_cast<LinkRow*>(list.rendererAt(1));
        QSignalSpy linkClicks(second->link, &QPushButton::clicked);
        // 60 / 40 gives row 1, and 250 lies far to the right of the button. The list has to pass
        // the tap on to the link, and then reports no itemClicked of its own, or one tap would act
        // twice.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(250, 60));
        QCOMPARE(linkClicks.size(), 1);
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(ListView::mainLinkOf(second), second->link);
        // A hidden link no longer counts as the row's main link, so the same tap now falls back to
        // an ordinary itemClicked.
        second->link->hide();
        QCOMPARE(ListView::mainLinkOf(second), nullptr);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(250, 60));
        QCOMPARE(clicks.size(), 1);
    }

    // Rows that replace the list's rows come unselected, and are drawn so; rows sorted anew
    // keep the selected row, drawn where it now stands.
    void aSelectionFollowsItsRowThroughWholeChanges() {
        RowList fixture(makeRows(3), false);
        ArrayCollection& rows = fixture.rows;
        ListView& list = fixture.list;
        list.setShowsChoice(true);
        list.setSelectedIndex(0);
        QVERIFY(row(list, 0)->isSelected());

        // Sorts the labels downwards: Row 2, Row 1, Row 0. The selected Row 0 therefore moves from
        // index 0 to 2, and the renderer at 0 must lose its mark.
        rows.setSortFunction([](const QVariant& a, const QVariant& b) {
            return Record::from(a).value("label").toString() >
                   Record::from(b).value("label").toString();
        });
        rows.refresh();
        QCOMPARE(list.selectedIndex(), 2);
        QCOMPARE(row(list, 2)->text, QString("Row 0"));
        QVERIFY(row(list, 2)->isSelected());
        QVERIFY(!row(list, 0)->isSelected());

        // The new rows carry the same labels but are new records, so none of them is the row
        // selected before and the selection is dropped.
        rows.setSource(makeRows(3));
        QCOMPARE(list.selectedIndex(), -1);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(!row(list, i)->isSelected(), qPrintable(QString::number(i)));
    }

    // A page appended under the reader: the list hears which rows came, keeps the rows it
    // shows where they are and hands the rows in sight no new data.
    void appendedRowsKeepTheRowsInSight() {
        RowList fixture(makeRows(100));
        ArrayCollection& rows = fixture.rows;
        ListView& list = fixture.list;
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setVerticalScrollPosition(1000);
        const double position = list.verticalScrollPosition();
        // 1000 / 40 puts row 25 at the top edge. Its renderer, place and assignment count are
        // noted now to show later that the append left it alone.
        CountingRow* first = row(list, 25);
        QVERIFY(first && first->isVisible());
        const QRect where = first->geometry();
        const int assignments = first->assignments;
        QSignalSpy spy(&rows, &ArrayCollection::collectionChanged);

        QVariantList page = makeRows(30);
        rows.addAll(page);
        QCoreApplication::processEvents();
        QCOMPARE(spy.size(), 1);
        const auto change = spy.first().first().value<CollectionChange>();
        QCOMPARE(change.kind, CollectionChange::Add);
        QCOMPARE(change.location, 100);
        QCOMPARE(change.items.size(), 30);
        QCOMPARE(list.verticalScrollPosition(), position);
        // The same widget must still serve the row: a swapped renderer or a second setData() would
        // lose whatever state the row holds under the reader's eyes.
        QCOMPARE(row(list, 25), first);
        QCOMPARE(first->geometry(), where);
        QCOMPARE(first->assignments, assignments);
        QVERIFY(uncovered(list).isEmpty());
        list.setVerticalScrollPosition(list.maxScrollPosition());
        // With 130 rows the content ends at 5200, so row 129 can touch the last pixel only if the
        // scroll range has grown with the append.
        QCOMPARE(row(list, 129)->geometry().bottom(), 399);
    }

    void tapSelectsAndReportsTheRow() {
        RowList fixture(makeRows(5));
        ListView& list = fixture.list;
        QSignalSpy clicks(&list, &ListView::itemClicked);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(50, 100));
        QCOMPARE(clicks.size(), 1);
        // The first argument of the signal is the row's index; 100 / 40 gives 2.
        QCOMPARE(clicks.first().at(0).toInt(), 2);
        QCOMPARE(list.selectedIndex(), 2);
        QCOMPARE(Record::from(list.selectedItem()).value("label").toString(), QString("Row 2"));
    }

    void pullingPastTheTopGivesNegativePositionsUntilRelease() {
        RowList fixture(makeRows(30));
        ListView& list = fixture.list;
        QSignalSpy released(&list, &ListView::released);
        QSignalSpy tapped(&list, &ListView::itemClicked);
        double lowest = 0;
        // Keeps the lowest position reported on the way, because the position itself is back at 0
        // by the end. It also proves that the pull was signalled and not just stored.
        connect(&list, &ListView::verticalScrollPositionChanged,
                [&](double p) { lowest = qMin(lowest, p); });
        // The button stays down so that the position can be read while the list is still pulled;
        // after a release it would already be on its way back.
        drag(list.viewport(), QPoint(100, 50), QPoint(100, 250), false);
        QVERIFY2(list.verticalScrollPosition() < -50,
                 qPrintable(QString::number(list.verticalScrollPosition())));
        QVERIFY(row(list, 0)->geometry().top() > 50); // the rows moved down with the finger
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, QPoint(100, 250));
        QCOMPARE(released.size(), 1);
        QCOMPARE(tapped.size(), 0);                       // a drag is no tap
        QTRY_COMPARE(list.verticalScrollPosition(), 0.0); // springs back
        QVERIFY(lowest < -50);
    }

    void draggingScrollsAndStaysInsideTheContent() {
        RowList fixture(makeRows(30));
        ListView& list = fixture.list;
        drag(list.viewport(), QPoint(100, 300), QPoint(100, 100));
        // The finger moves up by 200. The check retries and asks for 150 only, so it depends
        // neither on where the movement starts to count nor on how far the list glides on.
        QTRY_VERIFY(list.verticalScrollPosition() >= 150);
        QTRY_VERIFY(list.verticalScrollPosition() <= list.maxScrollPosition());
    }

    void tilesAndHorizontalPages() {
        ArrayCollection rows(makeRows(10));
        ListView list;
        list.resize(300, 400);
        list.show();
        list.setItemRenderer<TileRow>();
        list.setLayoutMode(ListView::Layout::Tile);
        list.setTileSize(QSize(100, 100));
        list.setDataProvider(&rows);
        // Three tiles of 100 fit in a width of 300, so index 4 is the second tile of the second
        // row.
        QCOMPARE(list.rendererAt(4)->geometry(), QRect(100, 100, 100, 100));
        // Ten tiles at three to a row take four rows, 4 * 100 = 400, which is just the viewport's
        // height.
        QCOMPARE(list.maxScrollPosition(), 0.0); // 4 rows of tiles fit exactly

        list.setLayoutMode(ListView::Layout::HorizontalPaged);
        QSignalSpy pages(&list, &ListView::pageChanged);
        QCOMPARE(list.rendererAt(0)->geometry(), QRect(0, 0, 300, 400));
        // A page is as wide as the viewport, so page 3 begins at 3 * 300 = 900. Renderer geometry
        // counts from the viewport's edge, which puts that page at left 0.
        list.setCurrentPage(3);
        QCOMPARE(list.horizontalScrollPosition(), 900.0);
        QCOMPARE(list.rendererAt(3)->geometry().left(), 0);
        QCOMPARE(pages.size(), 1);
        // The swipe covers 200 of the 300 pixels, and the list has to settle on a whole page: 4 *
        // 300 = 1200.
        drag(list.viewport(), QPoint(250, 200), QPoint(50, 200)); // a swipe to the left
        QTRY_COMPARE(list.horizontalScrollPosition(), 1200.0);
        QCOMPARE(list.currentPage(), 4);
    }

    void dragToReorderMovesTheRowInTheCollection() {
        RowList fixture(makeRows(5), false);
        ArrayCollection& rows = fixture.rows;
        ListView& list = fixture.list;
        list.setDragToReorder(true);
        list.show();
        QSignalSpy moved(&list, &ListView::itemMoved);
        // Starts the move directly, without the gesture that would lead to it; from here the mouse
        // events steer the row.
        list.beginReorder(list.rendererAt(0));
        QVERIFY(list.isReordering());
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 130),
                         list.viewport()->mapToGlobal(QPointF(50, 130)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &move);
        // The release ends the move. 130 / 40 gives row 3, so Row 0 goes there and the rows it
        // passed move up by one, which makes Row 1 the first.
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, QPoint(50, 130));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(Record::from(rows.getItemAt(3)).value("label").toString(), QString("Row 0"));
        QCOMPARE(Record::from(rows.getItemAt(0)).value("label").toString(), QString("Row 1"));
        QVERIFY(!list.isReordering());
    }

    void appendedPagesScrollTheirFirstRowIntoSight_data() {
        // The heights are repeated over the rows in turn. The sets mix rows far lower, higher and
        // less even than one another, so that any height assumed for a row not yet measured is
        // wrong for some of them.
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<int>("viewportHeight");
        QTest::newRow("short rows") << QList<int>{24} << 400;
        QTest::newRow("short rows of mixed heights") << QList<int>{18, 30, 22, 26} << 400;
        QTest::newRow("short and tall rows") << QList<int>{20, 20, 20, 90} << 400;
        QTest::newRow("rows taller than the guess") << QList<int>{60, 70} << 400;
        QTest::newRow("a low list") << QList<int>{16, 28} << 120;
    }
    void appendedPagesScrollTheirFirstRowIntoSight() {
        QFETCH(QList<int>, heights);
        QFETCH(int, viewportHeight);
        ArrayCollection rows(sizedRows(0, 10, heights));
        ListView list;
        list.resize(300, viewportHeight);
        list.setItemRenderer<SizedRow>();
        list.setDataProvider(&rows);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // As a paged list grows: the reader stands at the end, a page is appended in one
        // notice, and on the next turn its first row is brought into sight.
        for (int page = 1; page < 12; ++page) {
            list.setVerticalScrollPosition(list.maxScrollPosition());
            // The length before the append is the index of the first new row.
            const int firstRow = rows.length();
            rows.addAll(sizedRows(firstRow, 10, heights));
            QCoreApplication::processEvents();
            list.ensureIndexIsVisible(firstRow);
            // The ten rows from the start count as page 1, so the first append is called page 2 in
            // a failure message.
            const QString where = QString("page %1: ").arg(page + 1);
            ItemRenderer* first = list.rendererAt(firstRow);
            QVERIFY2(first && first->isVisible(), qPrintable(where + "no first row"));
            // The row has to be in sight as a whole, not just touch the edge, even where rows
            // above it turn out to have other heights once measured.
            QVERIFY2(list.viewport()->rect().contains(first->geometry()),
                     qPrintable(where + QString("first row at %1..%2")
                                            .arg(first->geometry().top())
                                            .arg(first->geometry().bottom())));
            // Row 10 with the heights 18, 30, 22, 26 has 10 % 4 = 2 and so must be 22 high: the
            // list uses the measured height and no assumed one.
            QCOMPARE(first->geometry().height(), heights[firstRow % heights.size()]);
            const QString gap = uncovered(list);
            QVERIFY2(gap.isEmpty(), qPrintable(where + gap));
            QVERIFY(list.verticalScrollPosition() >= 0);
            QVERIFY(list.verticalScrollPosition() <= list.maxScrollPosition());
            // A nudge of the finger moves the rows by as much, no more.
            const int top = first->geometry().top();
            // Moves back by 2 where there is room, else forward by 2. A position 2 lower puts the
            // rows 2 further down, so the change in top plus the nudge is 0; one pixel is allowed
            // for rounding. Anything more means the rows were laid out anew under the finger.
            const int nudge = list.verticalScrollPosition() >= 2 ? -2 : 2;
            if (list.verticalScrollPosition() + nudge > list.maxScrollPosition())
                continue;
            list.setVerticalScrollPosition(list.verticalScrollPosition() + nudge);
            QVERIFY2(list.rendererAt(firstRow) &&
                         std::abs(list.rendererAt(firstRow)->geometry().top() - top + nudge) <= 1,
                     qPrintable(where + "the rows jumped"));
            QVERIFY2(uncovered(list).isEmpty(), qPrintable(where + uncovered(list)));
        }
        // Back at the top, every row lies right under the one before it.
        list.setVerticalScrollPosition(0);
        // Scrolling back from the end passes over rows measured at different times; errors left in
        // their summed heights would show here as a first row off the top or as a gap.
        QCOMPARE(list.rendererAt(0)->geometry().top(), 0);
        QVERIFY(uncovered(list).isEmpty());
    }

    void measuredRowsStackByTheirOwnHeights() {
        ArrayCollection rows(QVariantList{
            "short", "a much longer text that wraps over several lines of this narrow list", "x"});
        ListView list;
        list.resize(120, 400);
        list.show();
        list.setDataProvider(&rows); // the plain label row
        // No renderer was set, so the list uses its default one. At a width of 120 the long text
        // needs several lines, which makes its row higher than the first.
        QVERIFY(list.rendererAt(1)->height() > list.rendererAt(0)->height());
        QCOMPARE(list.rendererAt(2)->geometry().top(), list.rendererAt(1)->geometry().bottom() + 1);
    }

    // A list made wider (a phone turned, a tablet's window) wraps its rows to fewer lines: the
    // row at the top stays at the top, not half hidden under it.
    void theTopRowStaysAtTheTopWhenTheWidthChanges() {
        QVariantList texts;
        for (int i = 0; i < 40; ++i)
            texts << QString("Row %1 with a text that wraps over lines of a narrow list").arg(i);
        ArrayCollection rows(texts);
        ListView list;
        list.resize(120, 400);
        list.show();
        list.setDataProvider(&rows);
        list.ensureIndexIsVisible(12);
        QCoreApplication::processEvents();
        // ensureIndexIsVisible() only brings the row somewhere into sight. Adding its distance
        // from the top to the position puts it exactly there: with its top at 150, scrolling on by
        // 150 makes it 0.
        list.setVerticalScrollPosition(list.verticalScrollPosition() +
                                       list.rendererAt(12)->geometry().top());
        QCOMPARE(list.rendererAt(12)->geometry().top(), 0);
        // At 600 the rows above row 12 need fewer lines, at 120 more again, so their total height
        // changes both times. The scroll position has to change with it; kept as it was, it would
        // show another row at the top.
        for (const int width : {600, 120}) {
            list.resize(width, 400);
            // Lets a layout that was put off until the next turn of the event loop happen before
            // the check.
            QCoreApplication::processEvents();
            QVERIFY(list.rendererAt(12));
            QCOMPARE(list.rendererAt(12)->geometry().top(), 0);
        }
    }
};

QTEST_MAIN(TestListView)
#include "tst_ListView.moc"
