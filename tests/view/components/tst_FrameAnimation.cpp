/*
 * Shows an animated picture and polls its frame number, because frames advance only while the
 * event loop runs. The hold-still switch is static and so shared by the tests, which is why it is
 * released after each one.
 */
#include "view/components/FrameAnimation.h"
#include "view/components/MosquitoAnimation.h"

#include <QTest>

// The frame animations: they run while shown, stop on frame 0 when held still, and the
// mosquito figures set their wing opacities on their first frame.
class TestFrameAnimation : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { FrameAnimation::holdStill(false); }

    void runsWhileShownAndHoldsStill() {
        MosquitoAnimation picture;
        picture.resize(240, 120);
        picture.show();
        QVERIFY(QTest::qWaitFor([&] { return picture.animation()->frame() > 0; }, 3000));
        FrameAnimation::holdStill(true);
        QCOMPARE(picture.animation()->frame(), 0);
        QTest::qWait(300);
        // A timer still running would have moved the frame during the wait, so a second 0 shows a
        // real stop.
        QCOMPARE(picture.animation()->frame(), 0);
    }

    void wingsOnTheFirstFrame() {
        MosquitoAnimation picture;
        // Read before show(), so no frame has run yet.
        QCOMPARE(picture.wingOpacity("Mesquito1_13", "Wing_R2_mc"), 0.6);
        picture.show();
        QVERIFY(QTest::qWaitFor([&] { return picture.animation()->frame() >= 0; }, 3000));
        QCOMPARE(picture.wingOpacity("Mesquito1_13", "Wing_R2_mc"), 0.2);
        QCOMPARE(picture.wingOpacity("Mesquito1_13", "Wing_L2_mc"), 0.2);
        QCOMPARE(picture.wingOpacity("Mesquito4_10", "Wing_R3_mc"), 0.25);
        QCOMPARE(picture.wingOpacity("Mesquito4_10", "Wing_L2_mc"), 0.6);
    }
};

QTEST_MAIN(TestFrameAnimation)
#include "tst_FrameAnimation.moc"
