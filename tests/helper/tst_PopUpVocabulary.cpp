/*
 * Checks the pop-ups laid over the application window: alerts with their buttons and answers, the
 * busy strip with its place and lifetime, and the data event a row sends up to its screen. Each
 * test gets a fresh frame holding one navigator with one view, because pop-ups attach to that
 * window. Alert::alert and the strip of LoaderMessage are state shared by the process, so tests
 * read them right after opening or closing something. Closed widgets may linger until deferred
 * deletion runs, which cleanup() forces.
 */
#include "Screenshot.h"
#include "events/PopUpDataEvent.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/alert/LoaderStrip.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/Density.h"
#include "toolkit/Events.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/ViewNavigator.h"
#include "view/skin/SkinAssets.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace toolkit;

namespace {

// Gives the labels in the order a user sees them. findChildren() follows the object tree, not the
// screen, so the buttons are sorted by row first and then from left to right.
QStringList buttonOrder(Alert* alert) {
    QList<QPushButton*> buttons = alert->buttonContent()->findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QStringList labels;
    for (QPushButton* button : buttons)
        labels << button->text();
    return labels;
}

// Lists object names, not labels, which is why the expected values read NO and OK where the labels
// read No and OK. An empty list means that no button is marked as the default.
QStringList defaultStyled(Alert* alert) {
    QStringList names;
    for (QPushButton* button : alert->buttonContent()->findChildren<QPushButton*>()) {
        if (button->property("styleName").toString() == "dialogDefaultButton")
            names << button->objectName();
    }
    return names;
}

} // namespace

class TestPopUpVocabulary : public QObject {
    Q_OBJECT

    ApplicationFrame* frame = nullptr;

private slots:
    void initTestCase() { SkinAssets::install(qApp); }
    // Runs before each test function and each data row. Waiting for exposure makes sure the window
    // is really on the screen, so that layout and mouse events have settled geometry to work on.
    void init() {
        Density::setDpi(160);
        frame = new ApplicationFrame;
        frame->addNavigator("One")->pushView<View>();
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
    }
    void cleanup() {
        delete frame;
        frame = nullptr;
        // No event loop runs between tests, so widgets given to deleteLater() are deleted here,
        // before the next frame is made. The null receiver means the events of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Density::setDpi(0);
    }

    void buttonsStandInFixedOrder_data() {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("defaultButton");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("styledDefault");
        QTest::newRow("OK alone") << Alert::OK << Alert::OK << QStringList{"OK"}
                                  << QStringList{"OK"};
        // OK is the default here but not among the buttons, so none is marked. The default does
        // not move to another button.
        QTest::newRow("YES|CANCEL, default left at OK")
            << (Alert::YES | Alert::CANCEL) << Alert::OK << QStringList{"Cancel", "Yes"}
            << QStringList{};
        QTest::newRow("all four, combined backwards")
            << (Alert::CANCEL | Alert::NO | Alert::YES | Alert::OK) << Alert::NO
            << QStringList{"Cancel", "No", "OK", "Yes"} << QStringList{"NO"};
        QTest::newRow("no known flag shows OK")
            << quint32(0) << Alert::OK << QStringList{"OK"} << QStringList{"OK"};
        // Unlike a proper button that is merely not shown, a default of 3 is replaced by OK, and
        // OK gets the mark.
        QTest::newRow("default 3 is ignored") << (Alert::OK | Alert::CANCEL) << quint32(3)
                                              << QStringList{"Cancel", "OK"} << QStringList{"OK"};
        // Bit 16 belongs to no button, so OK appears as with no flags. YES stays the default
        // although it is not shown, so nothing is marked.
        QTest::newRow("unknown bits only")
            << quint32(16) << Alert::YES << QStringList{"OK"} << QStringList{};
    }
    void buttonsStandInFixedOrder() {
        QFETCH(quint32, flags);
        QFETCH(quint32, defaultButton);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, styledDefault);
        Alert* alert = Alert::show("Text", "Confirmation", flags, {}, defaultButton);
        QCOMPARE(buttonOrder(alert), labels);
        QCOMPARE(defaultStyled(alert), styledDefault);
    }

    void pressedButtonReachesTheHandler_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<quint32>("delivered");
        QTest::newRow("Yes") << "YES" << Alert::YES;
        QTest::newRow("Cancel") << "CANCEL" << Alert::CANCEL;
    }
    void pressedButtonReachesTheHandler() {
        QFETCH(QString, button);
        QFETCH(quint32, delivered);
        QVariantList got;
        // Starts as true so that the false checked below can only come from the handler having run
        // with a commit of false.
        bool committed = true;
        Alert* alert = Alert::show("Are you sure you want to log out?", "Confirmation",
                                   Alert::YES | Alert::CANCEL, [&](PopUpCloseEvent& event) {
                                       got << event.data;
                                       committed = event.commit;
                                   });
        // Buttons are found by object name, which is in upper case, whatever the label says.
        QTest::mouseClick(alert->findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().toUInt(), delivered);
        QVERIFY(!committed);
        QVERIFY(!Alert::alert);
    }

    void textAloneIsAnInformation() {
        QVariant got;
        Alert* alert = Alert::show("Saved.", "Information", Alert::OK,
                                   [&](PopUpCloseEvent& e) { got = e.data; });
        QCOMPARE(alert->title(), QString("Information"));
        QCOMPARE(alert->buttonFlags(), Alert::OK);
        QCOMPARE(Alert::alert.data(), alert);
        // No owner was passed to show(), yet the alert lands on the application window.
        QCOMPARE(alert->parentWidget(), frame);
        Screenshot::save(frame, "helper_alert");
        QTest::keyClick(frame, Qt::Key_Escape); // the back key does not answer an alert
        QVERIFY(alert->isOpen());
        QTest::mouseClick(alert->findChild<QPushButton*>("OK"), Qt::LeftButton);
        // The answer is the flag of the pressed button; OK has the value 4.
        QCOMPARE(got.toUInt(), 4u);
        Alert* plain = Alert::show("No handler");
        QCOMPARE(plain->title(), QString("Information"));
        QTest::mouseClick(plain->findChild<QPushButton*>("OK"), Qt::LeftButton);
        // The alert is still asked after it has closed, so closing must not delete it at once.
        QVERIFY(!plain->isOpen());
    }

    // Alert::alert points to the alert opened last, but closing an older one clears it too. A null
    // pointer therefore does not mean that no alert is open: here the second one still is. The
    // open pop-ups are listed from the oldest to the newest.
    void alertsStackAndTheLastPointerClearsOnAnyClose() {
        Alert* first = Alert::show("first");
        Alert* second = Alert::show("second");
        QCOMPARE(Alert::alert.data(), second);
        QCOMPARE(PopUpManager::openPopUps(frame), (QList<PopUp*>{first, second}));
        QTest::mouseClick(first->findChild<QPushButton*>("OK"), Qt::LeftButton);
        QVERIFY(!Alert::alert);
        QVERIFY(second->isOpen());
        QVERIFY(second->isVisible());
    }

    // The weight grows with the density from 4 at 160, so 240 gives 4 x 1.5 = 6 and 320 gives 8,
    // and it stops there: 480 stays at 8 and does not reach 12.
    void borderWeightFollowsDensity_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("weight");
        QTest::newRow("160") << 160 << 4;
        QTest::newRow("240") << 240 << 6;
        QTest::newRow("320") << 320 << 8;
        QTest::newRow("480") << 480 << 8;
    }
    void borderWeightFollowsDensity() {
        QFETCH(int, dpi);
        QFETCH(int, weight);
        Density::setDpi(dpi);
        QCOMPARE(Alert::getBorderWeight(), weight);
    }

    void busyStripIsOneAndPlacedBelowItsOwnerInSight() {
        Density::setDpi(240);
        // Lives on the stack as a child of the frame. It is destroyed at the end of the test,
        // before cleanup() deletes the frame, and so is not deleted twice.
        QWidget screen(frame);
        screen.setGeometry(0, 0, 360, 600);
        LoaderMessage::show(&screen);
        // The second call must not put a second strip on top; the new text shows and the window
        // still counts one strip.
        LoaderMessage::show(&screen, "Saving");
        LoaderStrip* strip = LoaderMessage::strip();
        QVERIFY(strip);
        QCOMPARE(strip->loadingText(), QString("Saving"));
        QCOMPARE(strip->findChild<QLabel*>("loaderText")->text(), QString("Saving"));
        // 10 px x 1.5 below the owner, but never out of the window.
        QCOMPARE(strip->geometry().y(), qMin(615, frame->height() - strip->height()));
        QCOMPARE(strip->width(), 360);
        QCOMPARE(PopUpManager::openPopUps(frame).count(strip), 1);
        LoaderMessage::hide();
        QVERIFY(!LoaderMessage::strip());
        LoaderMessage::hide(); // nothing open: nothing happens

        Density::setDpi(320);
        LoaderMessage::show(); // the window as owner
        // The old pointer is just compared, not followed, since hide() has given that strip up.
        QVERIFY(LoaderMessage::strip() != strip);
        QCOMPARE(LoaderMessage::strip()->loadingText(), QString("Loading"));
        // Below a window-sized owner the strip would be out of sight: it stays at the bottom.
        QCOMPARE(LoaderMessage::strip()->geometry().bottom(), frame->height() - 1);
        LoaderMessage::hide();
    }

    // The strip belongs to the screen it was raised for: leaving that screen, by Back or by
    // covering it, takes the strip along, whatever the load still out does later.
    void busyStripGoesWithItsScreen_data() {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("covered");
        QTest::newRow("screen, back") << "screen" << false;
        QTest::newRow("widget of the screen, back") << "widget" << false;
        QTest::newRow("window, back") << "window" << false;
        QTest::newRow("screen, covered") << "screen" << true;
        QTest::newRow("window, covered") << "window" << true;
    }
    void busyStripGoesWithItsScreen() {
        QFETCH(QString, owner);
        QFETCH(bool, covered);
        ViewNavigator* navigator = frame->navigatorAt(0);
        View* screen = navigator->pushView<View>();
        auto* part = new QWidget(screen);
        // Null stands for the window as owner.
        LoaderMessage::show(owner == "screen" ? screen : owner == "widget" ? part : nullptr);
        QVERIFY(LoaderMessage::strip());
        // Whatever the owner was, the strip is tied to the screen on top when it was raised. This
        // is how a strip owned by the window still goes away with that screen.
        QCOMPARE(LoaderMessage::raiser(), screen);
        if (covered)
            navigator->pushView<View>();
        else
            navigator->popView();
        QVERIFY(!LoaderMessage::strip());
        LoaderMessage::hide(); // the load's own end finds nothing to hide
        QVERIFY(!LoaderMessage::strip());
    }

    void busyStripOfTheScreenAboveOutlivesTheOneBelow() {
        ViewNavigator* navigator = frame->navigatorAt(0);
        View* below = navigator->pushView<View>();
        LoaderMessage::show(below);
        View* above = navigator->pushView<View>();
        LoaderMessage::show(above, "Saving");
        QCOMPARE(LoaderMessage::raiser(), above);
        // The covered screen that raised it earlier goes: the strip is not its own now.
        QPointer<View> gone(below);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        // The second show() moved the strip over to the upper screen, so the end of the lower one
        // must leave it alone. Popping the upper screen then takes it along.
        QVERIFY(LoaderMessage::strip());
        QCOMPARE(LoaderMessage::strip()->loadingText(), QString("Saving"));
        navigator->popView();
        QVERIFY(!LoaderMessage::strip());
    }

    void popUpDataEventTravelsUpFromARow() {
        QWidget* row = new QWidget(frame->navigatorAt(0)->activeView());
        int detail = 0;
        QVariant data;
        // The listener sits on the view while the event is sent from a child widget, so it is
        // reached only if the event travels up, which the true in the event's constructor asks
        // for. The cast is valid because the event sent below is a PopUpDataEvent.
        Events::listen(frame->navigatorAt(0)->activeView(), "ownerClick", [&](Event& event) {
            auto& popUpEvent = static_cast<PopUpDataEvent&>(event);
            detail = popUpEvent.detail;
            data = popUpEvent.data;
        });
        PopUpDataEvent event("ownerClick", true);
        event.data = QVariantMap{{"hospitalId", 54}, {"clientId", 7}};
        Events::dispatch(row, event);
        // The event sets no detail, so -1 is its default. The variable began at 0, which shows
        // that the listener ran, and that it ran before dispatch() returned.
        QCOMPARE(detail, -1);
        QCOMPARE(data.toMap().value("clientId").toInt(), 7);
        QCOMPARE(PopUpDataEvent::POPUP, QString("popup"));
    }
};

QTEST_MAIN(TestPopUpVocabulary)
#include "tst_PopUpVocabulary.moc"
