/*
 * Drives the star control with synthetic pointer events and reads back both its values and the
 * pixels it paints. send and click deliver events at fractional positions, starColours samples the
 * painted picture, and colours builds the list to compare it with. The tests keep three numbers
 * apart: the rating, the rating before the last click, and the star count under the pointer. They
 * also settle which actions announce a change through a signal and which stay silent.
 */
#include "Screenshot.h"
#include "helper/rating/StarRating.h"
#include "platform/amf/Record.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {
const QColor Yellow(0xFFC61A);
const QColor Red(0xE0262B);
const QColor White(0xFFFFFF);

// The colour at the middle of each star, as drawn.
QList<QColor> starColours(StarRating& stars) {
    const QImage picture = stars.grab().toImage();
    // The grabbed picture is in device pixels, while positions are in widget units. At a ratio of
    // 2 the 85 wide control gives 170 pixels, and the third star is sampled at (2 * 17 + 7) * 2 =
    // 82.
    const double scale = picture.width() / double(stars.width());
    QList<QColor> colours;
    for (int star = 0; star < StarRating::STARS; ++star)
        colours << picture.pixelColor(int((star * StarRating::STEP + 7) * scale), int(6 * scale));
    return colours;
}

QList<QColor> colours(const QColor& first, int firstCount, const QColor& rest) {
    QList<QColor> list;
    for (int star = 0; star < StarRating::STARS; ++star)
        list << (star < firstCount ? first : rest);
    return list;
}

// A pointer event at a fractional position, as a pointer delivers it.
void send(StarRating& stars, QEvent::Type type, double x) {
    const QPointF at(x, 7);
    // A move carries no held button, so the control sees a hover and not a drag.
    QMouseEvent event(type, at, stars.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns once the control has handled the event, so callers can check the result on
    // the next line. It takes no ownership, so the event can live on the stack.
    QCoreApplication::sendEvent(&stars, &event);
}

void click(StarRating& stars, double x) {
    send(stars, QEvent::MouseButtonPress, x);
    send(stars, QEvent::MouseButtonRelease, x);
}
} // namespace

class TestStarRating : public QObject {
    Q_OBJECT

private slots:
    void sizeIsFiveStepsOfSeventeen() {
        StarRating stars;
        QCOMPARE(stars.sizeHint(), QSize(85, 15));
        QCOMPARE(stars.StarRatingValue(), 0);
        // -1 marks no earlier rating and, below, no pointer over the stars, since 0 is a count of
        // its own.
        QCOMPARE(stars.OldStarValue(), -1);
        QCOMPARE(stars.hoveredCount(), -1);
        QCOMPARE(stars.cursor().shape(), Qt::PointingHandCursor);
    }

    void ratingShowsYellowStars_data() {
        QTest::addColumn<double>("rating");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("yellow");
        QTest::newRow("0") << 0.0 << 0 << 0;
        QTest::newRow("3.7 is cut") << 3.7 << 3 << 3;
        QTest::newRow("5") << 5.0 << 5 << 5;
        // The stored number isn't clamped, only the drawing is: 7 stays 7 and fills five stars, -1
        // stays -1 and fills none.
        QTest::newRow("above 5") << 7.0 << 7 << 5;
        QTest::newRow("negative") << -1.0 << -1 << 0;
    }
    void ratingShowsYellowStars() {
        QFETCH(double, rating);
        QFETCH(int, stored);
        QFETCH(int, yellow);
        StarRating stars;
        stars.show();
        QSignalSpy changes(&stars, &StarRating::myRatingChange);
        stars.setStarRatingValue(rating);
        QCOMPARE(stars.StarRatingValue(), stored);
        // Setting a value in code signals even when it equals the current one: the 0 row starts at
        // 0 and still counts one change.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(starColours(stars), colours(Yellow, yellow, White));
        // The property, as data binding sets it.
        QVERIFY(stars.setProperty("StarRatingValue", 2));
        QCOMPARE(stars.StarRatingValue(), 2);
        QCOMPARE(changes.size(), 2);
    }

    void listDataLabelGivesTheRating_data() {
        QTest::addColumn<QVariant>("listData");
        QTest::addColumn<int>("rating");
        Record half;
        half.set("label", "4.5");
        QTest::newRow("4.5 record") << QVariant::fromValue(half) << 4;
        QTest::newRow("3 map") << QVariant(QVariantMap{{"label", "3 stars"}}) << 3;
        QTest::newRow("junk") << QVariant(QVariantMap{{"label", "great"}}) << 0;
        QTest::newRow("none") << QVariant() << 0;
    }
    void listDataLabelGivesTheRating() {
        QFETCH(QVariant, listData);
        QFETCH(int, rating);
        StarRating stars;
        // Starting at 2 lets the rows that expect 0 prove that a label without a number resets the
        // rating.
        stars.setStarRatingValue(2);
        QSignalSpy changes(&stars, &StarRating::myRatingChange);
        QSignalSpy dataChanges(&stars, &StarRating::dataChange);
        stars.setListData(listData);
        const QVariant row = QVariant::fromValue(Record());
        // The empty record has no label, so the rating has to come from the list data. The two
        // setters together give one dataChange and no myRatingChange.
        stars.setData(row);
        QCOMPARE(stars.StarRatingValue(), rating);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(dataChanges.size(), 1);
    }

    void pointerPositionCountsStars_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("count");
        // A star counts from 3.25 units into its step, so the limits lie 17 apart: 3.25, 20.25,
        // 37.25, 54.25, 71.25. Left of the first limit the count is 0, which lets a click clear
        // the rating.
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("3.24") << 3.24 << 0;
        QTest::newRow("3.25") << 3.25 << 1;
        QTest::newRow("20.24") << 20.24 << 1;
        QTest::newRow("20.25") << 20.25 << 2;
        QTest::newRow("37.25") << 37.25 << 3;
        QTest::newRow("54.25") << 54.25 << 4;
        QTest::newRow("71.24") << 71.24 << 4;
        QTest::newRow("71.25") << 71.25 << 5;
        QTest::newRow("84") << 84.0 << 5;
    }
    void pointerPositionCountsStars() {
        QFETCH(double, x);
        QFETCH(int, count);
        StarRating stars;
        stars.show();
        send(stars, QEvent::MouseMove, x);
        QCOMPARE(stars.hoveredCount(), count);
        click(stars, x);
        QCOMPARE(stars.StarRatingValue(), count);
    }

    void hoverPreviewsInRedUntilThePointerLeaves() {
        StarRating stars;
        stars.show();
        stars.setStarRatingValue(4);
        QSignalSpy changes(&stars, &StarRating::myRatingChange);
        // The middle of the third star.
        QTest::mouseMove(&stars, QPoint(2 * StarRating::STEP + 6, 7));
        QCOMPARE(stars.hoveredCount(), 3);
        // The preview replaces the rating instead of adding to it: the fourth star turns white
        // though the rating is 4.
        QCOMPARE(starColours(stars), colours(Red, 3, White));
        Screenshot::save(&stars, "star-rating-preview");
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&stars, &leave);
        QCOMPARE(stars.hoveredCount(), -1);
        QCOMPARE(starColours(stars), colours(Yellow, 4, White));
        QCOMPARE(changes.size(), 0);
    }

    void clickSetsTheRatingAndKeepsTheOldOne() {
        StarRating stars;
        stars.show();
        stars.setStarRatingValue(4);
        QSignalSpy changes(&stars, &StarRating::myRatingChange);
        QTest::mouseMove(&stars, QPoint(40, 7));
        QTest::mouseClick(&stars, Qt::LeftButton, {}, QPoint(40, 7));
        QCOMPARE(stars.StarRatingValue(), 3);
        QCOMPARE(stars.OldStarValue(), 4);
        // The click ends the preview, so the stars turn yellow while the pointer is still over
        // them.
        QCOMPARE(stars.hoveredCount(), -1);
        QCOMPARE(starColours(stars), colours(Yellow, 3, White));
        click(stars, 3);
        QCOMPARE(stars.StarRatingValue(), 0);
        QCOMPARE(stars.OldStarValue(), 3);
        // A click dispatches no change.
        QCOMPARE(changes.size(), 0);
    }

    void disabledControlIgnoresClicks() {
        StarRating stars;
        stars.show();
        stars.setStarRatingValue(2);
        stars.setEnabled(false);
        click(stars, 80);
        QCOMPARE(stars.StarRatingValue(), 2);
        // A click at 80 would otherwise give five stars. The old value is still -1 because setting
        // the rating in code doesn't record one.
        QCOMPARE(stars.OldStarValue(), -1);
        QCOMPARE(starColours(stars), colours(Yellow, 2, White));
    }
};

QTEST_MAIN(TestStarRating)
#include "tst_StarRating.moc"
