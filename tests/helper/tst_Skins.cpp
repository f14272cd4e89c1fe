/*
 * Builds real widgets, moves them through their states and measures what comes out: sizes,
 * positions, pixels, state names and animation values. The skin assets are installed on the
 * application once, before the tests, and the toggle switches made here get their skin from that
 * installation instead of being handed one. Other tests create a skin on its own or give it to a
 * host button. Checks that depend on layout or painting show the widget first, and the thumb test
 * also needs the event loop to run, because the thumb moves by animation. The table-driven tests
 * take their rows from the slot with the _data suffix.
 */
#include "helper/component/MultiSelectComponent.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Density.h"
#include "toolkit/Skin.h"
#include "toolkit/SkinnableButton.h"
#include "toolkit/ToggleSwitch.h"
#include "view/skin/ArrowNextButton48.h"
#include "view/skin/ArrowPreviousButton.h"
#include "view/skin/DragThumb.h"
#include "view/skin/ImageRadioButtonSkin.h"
#include "view/skin/NoScrollBarScrollerSkin.h"
#include "view/skin/SkinAssets.h"
#include "view/skin/SwitcherSkin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

class TestSkins : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, ahead of the test functions, when QTEST_MAIN has already created
    // qApp. Without it the two tests that build a ToggleSwitch would have no reason to find a
    // SwitcherSkin on it.
    void initTestCase() { SkinAssets::install(qApp); }

    // One drop-down look: a list drop-down and a picker field show the same box and the same
    // arrow, with no dark edge beside it.
    void dropDownsLookAlike() {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* list = new QComboBox(&window);
        list->addItem(QStringLiteral("Pet Name"));
        auto* picker = new MultiSelectComponent(&window);
        picker->setText(QStringLiteral("Pet Name"));
        // Both fields get the same fixed size so that their pictures can be compared pixel for
        // pixel. The casts give the braced list a single element type.
        for (QWidget* field : {static_cast<QWidget*>(list), static_cast<QWidget*>(picker)}) {
            field->setFixedSize(200, toolkit::Density::scaled(48));
            column->addWidget(field);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Converting both grabs to RGB32 puts them in one format without transparency, so the
        // channel comparison below is between like values.
        const QImage one = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage other = picker->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(one.size(), other.size());
        // The arrow's end of the box, border included, pixel by pixel.
        const int end = toolkit::Density::scaled(30);
        int differing = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = one.width() - end; x < one.width(); ++x) {
                const QColor a = one.pixelColor(x, y);
                const QColor b = other.pixelColor(x, y);
                // The three channel differences are summed before the test, which forgives slight
                // smoothing: 20 off in each channel gives 60 and passes, 21 in each gives 63 and
                // counts as differing.
                if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) +
                        qAbs(a.blue() - b.blue()) >
                    60)
                    ++differing;
            }
        // One pixel in twenty may differ. If the density left 30 and 48 unscaled, the strip would
        // hold 30 * 48 = 1440 pixels and 72 of them could differ.
        QVERIFY2(
            differing <= end * one.height() / 20,
            qPrintable(
                QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(end * one.height())));
    }

    // What a finger presses is a finger wide, however short its text: the day steppers'
    // arrows, a pet's name, a unit, a lone tick box, a picture button.
    void everyControlIsAFingerWide_data() {
        // The kind column selects the widget class in the test, while text is the caption. A tool
        // button is built without a caption, so its row leaves text empty.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        for (const char* text : {"<", ">"})
            QTest::newRow(text) << "button" << text;
        QTest::newRow("a short name link") << "link"
                                           << "Rex";
        QTest::newRow("a lone tick box") << "tick"
                                         << "";
        QTest::newRow("a unit") << "radio"
                                << "lb";
        QTest::newRow("a picture button") << "tool"
                                          << "";
    }
    void everyControlIsAFingerWide() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        // Kinds without a branch of their own, here "button" and "link", end up as a QPushButton.
        // That is what makes the static_cast for "link" valid.
        QAbstractButton* control = nullptr;
        if (kind == QLatin1String("tick"))
            control = new QCheckBox(text, &window);
        else if (kind == QLatin1String("radio"))
            control = new QRadioButton(text, &window);
        else if (kind == QLatin1String("tool"))
            control = new QToolButton(&window);
        else
            control = new QPushButton(text, &window);
        // The style name is set before the window is shown, so it is already in place when the
        // button is first polished.
        if (kind == QLatin1String("link")) {
            control->setProperty("styleName", QStringLiteral("link"));
            static_cast<QPushButton*>(control)->setFlat(true);
        }
        row->addWidget(control);
        // The stretch takes up the spare width of the 360 pixel window. Without it the layout
        // could widen the control itself, and the check would pass for a control that is naturally
        // too narrow.
        row->addStretch();
        window.resize(360, 100);
        window.show();
        QCoreApplication::processEvents();
        const int finger = toolkit::Density::scaled(48);
        QVERIFY2(control->width() >= finger, qPrintable(QString::number(control->width())));
    }

    void switchThumbSlidesAndTurnsBackMidway() {
        toolkit::ToggleSwitch toggle; // takes the installed switcher skin
        auto* skin = qobject_cast<SwitcherSkin*>(toggle.skin());
        QVERIFY(skin);
        toggle.resize(100, 40);
        toggle.show();
        QWidget* thumb = skin->thumb();
        QVERIFY(thumb && skin->background());
        toggle.setChecked(true);
        QCOMPARE(skin->currentState(), QString("upAndSelected"));
        // The end value is the thumb's left edge, so the thumb stops flush with the right side of
        // the 100 pixel switch: a thumb 40 wide would end at x = 60.
        QCOMPARE(skin->thumbMotion()->endValue().toPoint().x(), 100 - thumb->width());
        // Waiting 120 ms of a 400 ms slide should catch the thumb strictly between its two ends.
        // No events are processed between reading midway and the next setChecked, so the thumb
        // cannot move on in between.
        QTest::qWait(120);
        const int midway = thumb->x();
        QVERIFY(midway > 0 && midway < 100 - thumb->width());
        toggle.setChecked(false); // stops and slides back from where it is, 0.4 s again
        QCOMPARE(skin->thumbMotion()->startValue().toPoint().x(), midway);
        QCOMPARE(skin->thumbMotion()->endValue().toPoint().x(), 0);
        QCOMPARE(skin->thumbMotion()->duration(), 400);
        // QTRY_COMPARE keeps the event loop running while it retries, which lets the animation
        // finish.
        QTRY_COMPARE(thumb->x(), 0);
    }

    // On and off are told apart by colour, not by the thumb's side alone.
    void switchBackgroundShowsOnAndOffInTwoColours() {
        toolkit::ToggleSwitch toggle;
        auto* skin = qobject_cast<SwitcherSkin*>(toggle.skin());
        QVERIFY(skin);
        // A finger-high target around the smaller picture.
        QVERIFY(toggle.sizeHint().height() >= toolkit::Density::scaled(48));
        toggle.resize(toggle.sizeHint());
        toggle.show();
        // The skin keeps its own height and is centred in the taller switch. With a switch 48 high
        // and a skin 30 high, y would be (48 - 30) / 2 = 9.
        QCOMPARE(skin->height(), skin->sizeHint().height());
        QCOMPARE(skin->y(), (toggle.height() - skin->height()) / 2);
        auto* background = qobject_cast<QLabel*>(skin->background());
        QVERIFY(background);
        // The pixmap is fetched again on each call, so the same lambda gives the colour after each
        // change of state. The centre pixel stands for the whole background.
        const auto middle = [background] {
            const QImage picture = background->pixmap().toImage();
            return picture.pixelColor(picture.width() / 2, picture.height() / 2);
        };
        const QColor off = middle();
        toggle.setChecked(true);
        const QColor on = middle();
        QVERIFY2(on != off, qPrintable(on.name() + " " + off.name()));
        toggle.setChecked(false);
        QCOMPARE(middle(), off);
    }

    void pressedSwitchLeavesTheThumb() {
        SwitcherSkin skin;
        skin.resize(100, 40);
        skin.setCurrentState("upAndSelected");
        // Setting the time to the full 400 ms puts the thumb at its end position at once, with no
        // waiting. The "down" state must then neither restart the motion nor move the thumb.
        skin.thumbMotion()->setCurrentTime(400);
        const QPoint at = skin.thumb()->pos();
        skin.setCurrentState("down");
        QCOMPARE(skin.thumbMotion()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(skin.thumb()->pos(), at);
    }

    void partsWithoutAStyleClassAreNotMade() {
        // The first factory makes the background and the second the thumb. An empty factory means
        // that the part is left out and its getter returns null, so code using a skin has to allow
        // for either part being absent.
        SwitcherSkin noThumb([](QWidget* parent) { return new QLabel(parent); }, {});
        QVERIFY(!noThumb.thumb());
        QVERIFY(noThumb.background());
        noThumb.setCurrentState("upAndSelected"); // nothing to move, nothing breaks
        SwitcherSkin noBackground({}, [](QWidget* parent) { return new QLabel(parent); });
        QVERIFY(!noBackground.background());
    }

    void arrowSkinsShowTheirArrowByState() {
        ArrowPreviousButton previous;
        QCOMPARE(previous.currentState(), QString("disabled")); // until its host says otherwise
        // The cast relies on the skin using an opacity effect as its graphics effect. Half opacity
        // marks the disabled state, and the effect object stays the same across state changes.
        auto* opacity = static_cast<QGraphicsOpacityEffect*>(previous.graphicsEffect());
        QCOMPARE(opacity->opacity(), 0.5);
        QCOMPARE(previous.sizeHint(), QSize(32, 32));
        previous.setCurrentState("up");
        QVERIFY(previous.image()->pixmap().isNull()); // no layout picture given
        QCOMPARE(opacity->opacity(), 1.0);
        previous.setCurrentState("down");
        QCOMPARE(previous.image()->pixmap().size(), QSize(32, 32));

        toolkit::SkinnableButton host;
        // Once the skin is on an enabled host that is not pressed, the host moves it from its
        // initial "disabled" to "up". From then on the host's enabled flag drives the state.
        host.setSkin(new ArrowNextButton48);
        QCOMPARE(host.skin()->currentState(), QString("up"));
        host.setEnabled(false);
        QCOMPARE(host.skin()->currentState(), QString("disabled"));
        QCOMPARE(host.sizeHint(), QSize(48, 48));
    }

    void radioSkinShowsThePictureInEverySelectedState_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("picture");
        // The state string doubles as the row name, so a failure report names the state. The four
        // selected states, disabled included, must show the picture, and their four plain
        // counterparts must not.
        for (const char* state :
             {"upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"})
            QTest::newRow(state) << state << true;
        for (const char* state : {"up", "over", "down", "disabled"})
            QTest::newRow(state) << state << false;
    }
    void radioSkinShowsThePictureInEverySelectedState() {
        QFETCH(QString, state);
        QFETCH(bool, picture);
        toolkit::SkinnableButton host;
        host.setText("Dogs");
        auto* skin = new ImageRadioButtonSkin;
        host.setSkin(skin);
        host.show();
        // The state is set on the skin directly, after the host has been shown, so that hover and
        // press states can be tested without mouse input. The caption still has to come from the
        // host.
        skin->setCurrentState(state);
        QCOMPARE(skin->isPictureShown(), picture);
        QCOMPARE(skin->labelDisplay()->text(), QString("Dogs"));
        QCOMPARE(skin->iconWidth(), 32);
    }

    void newRadioSkinStartsSelectedAndDisabled() {
        ImageRadioButtonSkin skin;
        // Unlike the arrow skin, which starts in plain "disabled", this one begins in a selected
        // state and therefore already shows its picture.
        QCOMPARE(skin.currentState(), QString("disabledAndSelected"));
        QVERIFY(skin.isPictureShown());
    }

    void dragThumbIsThirtyPixels() {
        DragThumb thumb;
        QCOMPARE(thumb.size(), QSize(30, 30));
        NoScrollBarScrollerSkin scroller;
        scroller.setCapturing(true);
        QVERIFY(scroller.isCapturing());
    }
};

QTEST_MAIN(TestSkins)
#include "tst_Skins.moc"
