/*
 * Drives a stack of views, the frame with its tabs and action bar, and the pop-ups above it,
 * mostly through direct calls and simulated keys and taps. The helper views write each step of
 * their life to one shared journal, which is emptied before each test and often again within one,
 * so that a comparison covers a single push or pop. A covered or popped view goes by deferred
 * deletion, so a test that expects a "destroyed" entry has to flush the pending deletes before it
 * reads the journal.
 */
#include "Screenshot.h"
#include "toolkit/ActionBar.h"
#include "toolkit/ApplicationEventReceiver.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "toolkit/PopUp.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace toolkit;

namespace {

// Records what happened to every view made in a test, by the name in its data.
QStringList journal;

class JournalView : public View {
public:
    // The label stays empty here because the view is made before it has its data;
    // creationComplete() fills it in.
    JournalView() {
        auto* column = new QVBoxLayout(this);
        label = new QLabel(this);
        column->addWidget(label);
    }
    // name() still works at this point, since the data belongs to the View base, which is
    // destroyed after this body has run.
    ~JournalView() override { journal << "destroyed " + name(); }
    QString name() const { return data().toMap().value("name").toString(); }
    QLabel* label;

protected:
    // The title set here is what the navigator's action bar shows. The journal entry is made in
    // the same step, so it also tells whether the returned object can already be read during
    // creation.
    void creationComplete() override {
        label->setText(name());
        setTitle(name());
        journal << "created " + name() + returnedText();
    }
    void activate() override { journal << "activated " + name() + returnedText(); }
    void deactivate() override { journal << "deactivated " + name(); }

    // Gives the end of a journal entry: " got noRefresh" for a returned object, " (changed)" for a
    // confirmed change, both in that order if both came, and nothing for a plain visit. Tests
    // compare whole entries, so the spaces matter.
    QString returnedText() const {
        return (returnedObject().isValid() ? " got " + returnedObject().toString() : QString()) +
               (returnedChange() ? " (changed)" : "");
    }
};

// A list of 60 rows, made again from nothing each time; `late` rows come a moment after
// the view shows, as a server's answer would.
class ScrollingView : public View {
public:
    ScrollingView() {
        auto* column = new QVBoxLayout(this);
        list = new ListView(this);
        // 60 rows of 40 pixels make 2400, far more than the 640-pixel navigator of the scroll
        // test, so position 700 is within reach.
        list->setRowHeight(40);
        list->setDataProvider(&rows);
        column->addWidget(list);
    }
    ListView* list;
    ArrayCollection rows;

protected:
    void creationComplete() override {
        const auto fill = [this] {
            for (int i = 0; i < 60; ++i)
                rows.addItem(QStringLiteral("row %1").arg(i));
        };
        // A missing "late" entry reads as false and fills the list at once. The timer has the view
        // as its context, so a view destroyed within the 150 ms gets no rows.
        if (data().toMap().value("late").toBool())
            QTimer::singleShot(150, this, fill);
        else
            fill();
    }
};

// Writes the same journal but stays alive while covered, so coming back to it logs "activated"
// without a new "created".
class KeptView : public JournalView {
public:
    KeptView() { setKeptAlive(true); }
};

// Builds the data map in the form that JournalView::name() reads.
QVariantMap named(const QString& name) {
    return {{"name", name}};
}

// Deferred deletes normally wait for the event loop, which a test body does not return to between
// its steps. This carries out the pending ones for all objects at once, so pointers to covered or
// popped views that are not kept alive must not be used afterwards.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Receiver : public ApplicationEventReceiver {
public:
    // Keeps type and data in one string, so an event without data ends in a bare colon, as in
    // "logout:".
    void applicationEvent(Event& event) override {
        received << event.type() + ":" + event.data.toString();
    }
    QStringList received;
};

} // namespace

class TestViewNavigator : public QObject {
    Q_OBJECT

private slots:
    // Views that went away at the end of the previous test may have left entries behind.
    void init() { journal.clear(); }

    void coveredViewIsRebuiltFromItsDataAndReadsTheReturnedObject() {
        ViewNavigator navigator;
        navigator.pushView<JournalView>(named("list"));
        auto* detail = navigator.pushView<JournalView>(named("detail"));
        flushDeletes();
        // The old view is deactivated before the new one is created, and destroyed only when the
        // deletes are flushed, after the new one is active.
        QCOMPARE(journal, (QStringList{"created list", "activated list", "deactivated list",
                                       "created detail", "activated detail", "destroyed list"}));
        journal.clear();

        // The object is set on the view that is leaving; the pop hands it to the view below.
        detail->setReturnObject("noRefresh");
        navigator.popView();
        flushDeletes();
        // The list is a new object here, made from the data kept for it. It can read the returned
        // object both on creation and on activation.
        QCOMPARE(journal, (QStringList{"deactivated detail", "created list got noRefresh",
                                       "activated list got noRefresh", "destroyed detail"}));
        QCOMPARE(navigator.length(), 1);
        QCOMPARE(navigator.actionBar()->title(), QString("list"));
    }

    // Back finds a rebuilt view's list where it was left, also when its rows come late; a
    // touch before they come leaves the list to the user.
    void backKeepsTheScrollOfARebuiltView_data() {
        QTest::addColumn<bool>("late");
        QTest::addColumn<bool>("touched");
        QTest::newRow("rows at once") << false << false;
        QTest::newRow("rows a moment later") << true << false;
        QTest::newRow("touched before the rows came") << true << true;
    }
    void backKeepsTheScrollOfARebuiltView() {
        QFETCH(bool, late);
        QFETCH(bool, touched);
        ViewNavigator navigator;
        navigator.resize(360, 640);
        static_cast<QWidget&>(navigator).show();
        // The list needs a real size on the screen before a scroll position means anything.
        QVERIFY(QTest::qWaitForWindowExposed(&navigator));
        auto* first = navigator.pushView<ScrollingView>(QVariantMap{{"late", late}});
        // Late rows arrive after 150 ms, so this retries until they are there instead of comparing
        // once.
        QTRY_COMPARE(first->rows.length(), 60);
        QCoreApplication::processEvents();
        // 700 pixels is seventeen and a half rows down, a place a fresh list would not show by
        // chance.
        first->list->setVerticalScrollPosition(700);
        navigator.pushView<JournalView>(named("detail"));
        flushDeletes();
        navigator.popView();
        // A different object from the first view, which the flush above has destroyed; the cast
        // holds because the same type is built again.
        auto* again = static_cast<ScrollingView*>(navigator.activeView());
        // The click comes right after the pop, within the 150 ms before the late rows, so it
        // counts as the user taking over the list.
        if (touched)
            QTest::mouseClick(again->list->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_COMPARE(again->rows.length(), 60);
        // Leaves time for a scroll that is put back after the rows came, both to let it happen and
        // to catch one that should not.
        QTest::qWait(200);
        // A touched list stays at the top, where it was when the user tapped it.
        QCOMPARE(again->list->verticalScrollPosition(), touched ? 0.0 : 700.0);
    }

    void keptAliveViewSurvivesAndGetsTheReturnedObjectOnActivation() {
        ViewNavigator navigator;
        auto* list = navigator.pushView<KeptView>(named("list"));
        // A marker that only this object carries: a rebuilt view would show its name, "list",
        // again.
        list->label->setText("scrolled state");
        auto* detail = navigator.pushView<JournalView>(named("detail"));
        flushDeletes();
        QVERIFY(!journal.contains("destroyed list"));
        journal.clear();
        detail->setReturnObject(true);
        navigator.popView();
        QCOMPARE(navigator.activeView(), list);
        QCOMPARE(list->label->text(), QString("scrolled state"));
        // There is no "created" entry, so the returned object has to arrive through activation
        // alone.
        QCOMPARE(journal, (QStringList{"deactivated detail", "activated list got true"}));
        QCOMPARE(list->returnedObject(), QVariant(true));
        // The returned object belongs to that one return.
        navigator.pushView<JournalView>(named("other"));
        navigator.popView();
        // The second pop brought no object, and the earlier one must not still be there to be read
        // again.
        QVERIFY(!list->returnedObject().isValid());
    }

    void aConfirmedChangeTravelsDownTheStack_data() {
        QTest::addColumn<bool>("keptAlive");
        QTest::newRow("rebuilt views") << false;
        QTest::newRow("views kept alive") << true;
    }
    void aConfirmedChangeTravelsDownTheStack() {
        QFETCH(bool, keptAlive);
        ViewNavigator navigator;
        // The return type is spelled out because the two branches return pointers to different
        // classes, which a lambda cannot deduce.
        auto push = [&](const QString& name) -> View* {
            if (keptAlive)
                return navigator.pushView<KeptView>(named(name));
            return navigator.pushView<JournalView>(named(name));
        };
        push("list");
        push("detail");
        View* editor = push("editor");
        flushDeletes();
        journal.clear();
        // Only the editor confirms a change. The views below it have to learn of it from the pops.
        editor->setConfirmedChange(true);
        navigator.popView();
        flushDeletes();
        // A rebuilt view reads the change while it is created; a kept one is not created again, so
        // its "activated" entry is looked for.
        const QString shown = keptAlive ? "activated" : "created";
        QVERIFY2(journal.contains(shown + " detail (changed)"), qPrintable(journal.join(", ")));
        // The detail view now counts as changed itself, without having set anything, and that is
        // how its own pop can carry the change on to the list.
        QVERIFY(navigator.activeView()->confirmedChange());
        journal.clear();
        navigator.popView();
        flushDeletes();
        QVERIFY2(journal.contains(shown + " list (changed)"), qPrintable(journal.join(", ")));
        // The change belongs to that one return: a later look without one reads nothing.
        navigator.pushView<JournalView>(named("other"));
        journal.clear();
        navigator.popView();
        flushDeletes();
        // contains() matches whole entries, so "created list (changed)" would not satisfy this.
        QVERIFY2(journal.contains(shown + " list"), qPrintable(journal.join(", ")));
        QVERIFY(!navigator.activeView()->returnedChange());
    }

    void popToFirstAndReplace() {
        ViewNavigator navigator;
        navigator.pushView<JournalView>(named("a"));
        navigator.pushView<JournalView>(named("b"));
        navigator.pushView<JournalView>(named("c"));
        // Takes off two views in one step, c and b, and leaves a.
        navigator.popToFirstView();
        QCOMPARE(navigator.length(), 1);
        QCOMPARE(static_cast<JournalView*>(navigator.activeView())->name(), QString("a"));
        navigator.popView(); // the first view stays
        QCOMPARE(navigator.length(), 1);

        // Replacing swaps the top view without growing the stack, even when that view is also the
        // first one.
        navigator.replaceView([] { return new JournalView; }, named("z"));
        QCOMPARE(navigator.length(), 1);
        QCOMPARE(static_cast<JournalView*>(navigator.activeView())->name(), QString("z"));
        navigator.setFirstView([] { return new JournalView; }, named("first"));
        QCOMPARE(navigator.length(), 1);
        // Unlike popView(), this takes the last view too, and no active view is left.
        navigator.popAll();
        QCOMPARE(navigator.length(), 0);
        QVERIFY(!navigator.activeView());
    }

    void dataChangedByACoveredViewIsKept() {
        ViewNavigator navigator;
        auto* list = navigator.pushView<JournalView>(named("list"));
        // The view changes its own data after the push. The navigator must hold the new map, not
        // the one it was pushed with, or the rebuilt view would come back as "list".
        list->setData(named("list2"));
        navigator.pushView<JournalView>(named("detail"));
        QCOMPARE(navigator.dataAt(0).toMap().value("name").toString(), QString("list2"));
        navigator.popView();
        QCOMPARE(static_cast<JournalView*>(navigator.activeView())->name(), QString("list2"));
    }

    void backKeyPopsUnlessTheViewCancels() {
        ApplicationFrame frame;
        ViewNavigator* navigator = frame.addNavigator("One");
        navigator->pushView<JournalView>(named("list"));
        auto* detail = navigator->pushView<JournalView>(named("detail"));
        detail->setReturnObject("noRefresh");
        bool cancel = true;
        // The handler reads the flag at each key press, so the same view first refuses the back
        // key and later lets it through.
        QObject::connect(detail, &View::backKeyPressed, [&](Event& event) {
            if (cancel)
                event.preventDefault();
        });
        frame.show();
        QTest::keyClick(&frame, Qt::Key_Escape);
        QCOMPARE(navigator->length(), 2);
        cancel = false;
        journal.clear();
        // The object set before the refused press is still delivered, so a cancelled back does not
        // use it up.
        QTest::keyClick(&frame, Qt::Key_Escape);
        QCOMPARE(navigator->length(), 1);
        QVERIFY(journal.contains("activated list got noRefresh"));
        // With one view left the key is reported as not handled.
        QVERIFY(!frame.backKey()); // nothing left to pop
    }

    void backButtonShowsOnPushedViewsUnlessTheyBringNavigationContent() {
        ViewNavigator navigator;
        navigator.pushView<JournalView>(named("top"));
        // isHidden() is asked because the navigator is not shown in this test: isVisible() would
        // be false for the button in both cases.
        QVERIFY(navigator.actionBar()->backButton()->isHidden());
        auto* pushed = navigator.pushView<JournalView>(named("pushed"));
        QVERIFY(!navigator.actionBar()->backButton()->isHidden());
        auto* more = new QPushButton("More", pushed);
        pushed->setNavigationContent({more});
        QVERIFY(navigator.actionBar()->backButton()->isHidden());
        QCOMPARE(more->parentWidget()->parentWidget() == pushed, false); // shown in the bar
        // The click goes straight to the widget, so it pops the view even though the button is
        // hidden.
        QTest::mouseClick(navigator.actionBar()->backButton(), Qt::LeftButton);
        QCOMPARE(navigator.length(), 1);
        // Both pointers are still good here because the popped view is deleted later and no
        // deletes have been flushed.
        QCOMPARE(more->parentWidget(), pushed); // given back to its view
    }

    // One action bar: the same Back caption and the same height whatever a screen puts in it,
    // and a long title within two lines.
    void theActionBarLooksTheSameOnEveryScreen() {
        ApplicationFrame frame;
        ViewNavigator* navigator = frame.addNavigator("One");
        navigator->pushView<JournalView>(named("Dashboard"));
        frame.show();
        QCoreApplication::processEvents();
        // The height with a plain first view is the measure for the screens that follow. Events
        // are processed first so that the layout has settled.
        const int height = navigator->actionBar()->height();
        auto* pushed = navigator->pushView<JournalView>(named("Pushed"));
        QCoreApplication::processEvents();
        auto* back = qobject_cast<QAbstractButton*>(navigator->actionBar()->backButton());
        QVERIFY(back && back->isVisible());
        QCOMPARE(back->text(), ActionBar::backText());
        QVERIFY(back->text().startsWith(QChar(0x2039)));
        QCOMPARE(navigator->actionBar()->height(), height);

        auto* tall = new QPushButton("Tall", pushed);
        // A bar that grew with its content would have to make room for these 80 pixels.
        tall->setMinimumHeight(80);
        tall->setIcon(QIcon());
        pushed->setActionContent({tall});
        pushed->setTitle(
            "Your hospital's accumulated review ratings from review site across the web");
        QCoreApplication::processEvents();
        QCOMPARE(navigator->actionBar()->height(), height);
        QLabel* title = navigator->actionBar()->titleLabel();
        const QFontMetrics metrics(title->font());
        // Wraps the text at the label's width and divides the height by the line spacing: with a
        // spacing of 20, a wrapped height of 40 gives 2 lines and passes, 60 gives 3 and fails.
        const int lines =
            metrics.boundingRect(title->contentsRect(), Qt::TextWordWrap, title->text()).height() /
            metrics.lineSpacing();
        QVERIFY2(lines <= 2, qPrintable(QString::number(lines)));
        QVERIFY(title->height() >= 2 * metrics.lineSpacing());
        Screenshot::save(&frame, "toolkit_action_bar_long_title");
        pushed->setTitle("Short");
        QCoreApplication::processEvents();
        // A short title has a fit of 0 even right after a long one, so nothing of the long title's
        // fit is carried over.
        QCOMPARE(navigator->actionBar()->titleFit(), 0);
    }

    // The title stands in the middle of the bar whatever the sides hold, and a screen's own
    // Back sits where the bar's own does, drawn the same.
    void theTitleIsCentredAndEveryBackSitsAlike() {
        ApplicationFrame frame;
        ViewNavigator* navigator = frame.addNavigator("One");
        navigator->pushView<JournalView>(named("Dashboard"));
        auto* pushed = navigator->pushView<JournalView>(named("Patient Info"));
        frame.show();
        QCoreApplication::processEvents();
        ActionBar* bar = navigator->actionBar();
        // Positions are mapped into the bar, since the widgets compared may sit in different
        // containers.
        const auto centreOf = [bar](QWidget* widget) {
            return widget->mapTo(bar, widget->rect().center()).x();
        };
        QVERIFY(bar->backButton()->isVisible());
        // One pixel of difference is allowed because centres are whole numbers: a width of 100 has
        // its centre at 49, a width of 101 at 50.
        QVERIFY2(qAbs(centreOf(bar->titleLabel()) - bar->rect().center().x()) <= 1,
                 qPrintable(QString::number(centreOf(bar->titleLabel()))));
        // Taken now, because the screen's own content will hide the bar's button.
        const QRect ownBack(bar->backButton()->mapTo(bar, QPoint()), bar->backButton()->size());

        auto* back = ActionBar::makeBackButton(pushed);
        auto* save = new QPushButton("Save", pushed);
        pushed->setNavigationContent({back});
        pushed->setActionContent({save});
        QCoreApplication::processEvents();
        QCOMPARE(QRect(back->mapTo(bar, QPoint()), back->size()), ownBack);
        QVERIFY2(qAbs(centreOf(bar->titleLabel()) - bar->rect().center().x()) <= 1,
                 qPrintable(QString::number(centreOf(bar->titleLabel()))));
        // Equal sides keep the title centred: in a bar 360 wide with sides of 80, the title runs
        // from 80 to 280 around 180.
        QCOMPARE(bar->navigationSide()->width(), bar->actionSide()->width());
    }

    // A screen from outside the tab (the list of further entries) and what it opens leave the
    // tab unlit; a tap on the unlit tab chooses it again.
    void aScreenFromOutsideTheTabLeavesItUnlit() {
        ApplicationFrame frame;
        ViewNavigator* one = frame.addNavigator("One");
        frame.addNavigator("Two");
        one->pushView<JournalView>(named("Schedule"));
        frame.show();
        QVERIFY(frame.isSelectedTabLit());
        // A factory is used so that the view has its flag before the navigator gets it. The cast
        // gives the lambda the common View type.
        one->pushView(
            [] {
                auto* view = new JournalView;
                view->setLeavesTab(true);
                return static_cast<View*>(view);
            },
            named("More"));
        QVERIFY(!frame.isSelectedTabLit());
        // This view does not set the flag itself. The tab must stay unlit because of the entry
        // below it, whose view object may already be gone.
        one->pushView<JournalView>(named("Calculators")); // its covered view is destroyed
        QVERIFY(!frame.isSelectedTabLit());
        QSignalSpy chosen(&frame, &ApplicationFrame::selectedIndexChanged);
        // Tab 0 is already the current one, and QTabBar reports no change for that, yet the frame
        // must still announce the choice while the tab is unlit.
        QTest::mouseClick(frame.tabBar(), Qt::LeftButton, {}, frame.tabBar()->tabRect(0).center());
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().value(0).toInt(), 0);
        // The tap only announces the choice; the stack is taken back to its first view here, and
        // that lights the tab again.
        one->popToFirstView();
        QVERIFY(frame.isSelectedTabLit());
        QTest::mouseClick(frame.tabBar(), Qt::LeftButton, {}, frame.tabBar()->tabRect(0).center());
        QCOMPARE(chosen.count(), 1); // a lit tab chosen again is no new choice
    }

    // A view menu with nothing to show has no button and does not open.
    void anEmptyViewMenuHasNoButton() {
        ApplicationFrame frame;
        ViewNavigator* navigator = frame.addNavigator("One");
        auto* view = navigator->pushView<JournalView>(named("Folder"));
        auto* menu = new QPushButton("Menu", view);
        view->setActionContent({menu});
        // Ties the button to the menu, so its visibility follows the menu's items and not just the
        // action content it is part of.
        view->setViewMenuButton(menu);
        frame.show();
        QCoreApplication::processEvents();
        QVERIFY(!menu->isVisible());
        navigator->showViewMenu();
        QVERIFY(!navigator->isViewMenuOpen());
        QAction* item = view->addViewMenuItem("deleteItem", "Delete");
        QCoreApplication::processEvents();
        QVERIFY(menu->isVisible());
        // An item that is hidden counts as none, so the button goes again although the menu still
        // holds an action.
        item->setVisible(false);
        QCoreApplication::processEvents();
        QVERIFY(!menu->isVisible());
    }

    void viewMenuShowsVisibleItemsAndClosesOnChoice() {
        ApplicationFrame frame;
        ViewNavigator* navigator = frame.addNavigator("One");
        auto* view = navigator->pushView<JournalView>(named("Dashboard"));
        int searched = 0;
        QObject::connect(view->addViewMenuItem("searchItem", "Search"), &QAction::triggered,
                         [&] { ++searched; });
        view->addViewMenuItem("hiddenItem", "Hidden")->setVisible(false);
        view->addViewMenuItem("logoutItem", "Log out");
        frame.show();
        navigator->showViewMenu();
        QVERIFY(navigator->isViewMenuOpen());
        auto* menu = frame.findChild<ViewMenu*>("viewMenu");
        QVERIFY(menu);
        // A hidden item gets no button at all. Buttons are found by the id given to
        // addViewMenuItem().
        QVERIFY(!menu->findChild<QPushButton*>("hiddenItem"));
        Screenshot::save(&frame, "toolkit_view_menu_open");
        // One tap has to do both: trigger the action and close the menu.
        QTest::mouseClick(menu->findChild<QPushButton*>("searchItem"), Qt::LeftButton);
        QCOMPARE(searched, 1);
        QVERIFY(!navigator->isViewMenuOpen());
    }

    void bubblingEventsTravelToTheApplicationReceiver() {
        ApplicationFrame frame;
        Receiver receiver;
        frame.setEventReceiver(&receiver);
        ViewNavigator* navigator = frame.addNavigator("One");
        auto* view = navigator->pushView<JournalView>(named("list"));
        auto* row = new QWidget(view);

        QStringList seenByView;
        // The listener sits on the view, the parent of the row, so it sees what bubbles up from
        // there and can keep it from the receiver.
        Events::listen(view, "ownerClick", [&](Event& event) {
            seenByView << event.data.toString();
            event.stopPropagation(); // the list answers it itself
        });
        Events::bubble(row, "ownerClick", "client 7");
        Events::bubble(row, "logout");
        view->bubble("selectHospital");
        // An event built directly and dispatched stays where it was sent, unlike one sent through
        // bubble().
        Event plain("logout"); // not bubbling: stays on the row
        Events::dispatch(row, plain);

        QCOMPARE(seenByView, QStringList{"client 7"});
        // A single "logout:" shows that the plain event did not arrive, and the missing
        // "ownerClick" that the view stopped it.
        QCOMPARE(receiver.received, (QStringList{"logout:", "selectHospital:"}));
    }

    void popUpsStackAndHandBackTheirCloseData() {
        ApplicationFrame frame;
        frame.addNavigator("One")->pushView<JournalView>(named("list"));
        frame.show();
        auto* first = new PopUp;
        auto* second = new PopUp;
        // Both handlers add to this one list, so it shows the order of closing as well as the
        // data.
        QVariantList closedWith;
        first->setCloseHandler([&](PopUpCloseEvent& event) { closedWith << event.data; });
        second->setCloseHandler([&](PopUpCloseEvent& event) { closedWith << event.data; });
        first->open(false);
        second->open(true);
        QCOMPARE(PopUpManager::openPopUps(), (QList<PopUp*>{first, second}));
        QCOMPARE(PopUpManager::topPopUp(), second);
        // The pop-up was made without a parent; opening it places it in the frame.
        QCOMPARE(second->parentWidget(), &frame);

        QTest::keyClick(&frame, Qt::Key_Escape); // the back key cancels the top pop-up
        QCOMPARE(closedWith, (QVariantList{QVariant()}));
        // The first pop-up is still open, since the key cancelled only the one above it.
        first->close(42, true);
        first->close(43); // closes once
        QCOMPARE(closedWith, (QVariantList{QVariant(), 42}));
        QVERIFY(PopUpManager::openPopUps().isEmpty());
    }

    void popUpsFollowTheirResizedWindow() {
        ApplicationFrame frame;
        frame.addNavigator("One")->pushView<JournalView>(named("list"));
        frame.show();
        auto* popUp = new PopUp;
        popUp->open(true);
        // Only the second argument of the search matters here: a modal pop-up brings a backdrop
        // with this object name.
        auto* backdrop = frame.findChild<QWidget*>(QStringLiteral("popUpBackdrop"));
        QVERIFY(backdrop);
        QCOMPARE(popUp->geometry().center(), frame.rect().center());

        frame.setScreenSize(QSize(600, 900));
        // No events are processed in between, so backdrop and pop-up must have followed by the
        // time the resize returns.
        QCOMPARE(backdrop->geometry(), frame.rect());
        QCOMPARE(popUp->geometry().center(), frame.rect().center());
        // A second pop-up over the same window shares its one watcher.
        auto* second = new PopUp;
        second->open(false);
        // Both pop-ups have to be centred again, the modal one and the later one.
        frame.setScreenSize(QSize(400, 500));
        QCOMPARE(popUp->geometry().center(), frame.rect().center());
        QCOMPARE(second->geometry().center(), frame.rect().center());
        second->close();
        popUp->close();
    }

    void onlyModalPopUpsKeepTapsFromTheScreenBelow() {
        ApplicationFrame frame;
        auto* view = frame.addNavigator("One")->pushView<JournalView>(named("list"));
        auto* button = new QPushButton("Tap", view);
        button->setGeometry(10, 10, 100, 40);
        button->show();
        int taps = 0;
        connect(button, &QPushButton::clicked, [&] { ++taps; });
        frame.show();
        // The middle of the 100 by 40 button, in frame coordinates.
        const QPoint onButton = button->mapTo(&frame, QPoint(50, 20));

        auto* nonModal = new PopUp;
        nonModal->setFixedSize(50, 50);
        nonModal->open(false);
        // mouseClick() delivers to whatever widget it is given, even a covered one. Asking
        // childAt() first picks the widget a real tap would hit.
        QTest::mouseClick(frame.childAt(onButton), Qt::LeftButton, {},
                          frame.childAt(onButton)->mapFrom(&frame, onButton));
        QCOMPARE(taps, 1);
        nonModal->close();

        auto* modal = new PopUp;
        modal->setFixedSize(50, 50);
        modal->setClosesOnOutsideTap(true);
        bool closed = false;
        // Becomes true only if the pop-up closes without data, which is how a cancel looks.
        modal->setCloseHandler([&](PopUpCloseEvent& event) { closed = !event.data.isValid(); });
        modal->open(true);
        QWidget* underTap = frame.childAt(onButton);
        // The backdrop lies over the button at the same point, so the tap count stays at 1.
        QCOMPARE(underTap->objectName(), QString("popUpBackdrop"));
        QTest::mouseClick(underTap, Qt::LeftButton, {}, underTap->mapFrom(&frame, onButton));
        QCOMPARE(taps, 1);
        QVERIFY(closed); // a tap beside it cancels this one
    }

    void tabsSwitchNavigatorsAndViewsCanHideTheTabBar() {
        ApplicationFrame frame;
        ViewNavigator* one = frame.addNavigator("One");
        ViewNavigator* two = frame.addNavigator("Two");
        one->pushView<JournalView>(named("a"));
        auto* b = two->pushView<JournalView>(named("b"));
        frame.show();
        // The first navigator added is the active one until another is selected.
        QCOMPARE(frame.activeNavigator(), one);
        frame.setSelectedIndex(1);
        QCOMPARE(frame.activeNavigator(), two);
        QVERIFY(frame.isTabBarShown());
        // The view belongs to the navigator now in front, so its wish takes effect on the frame at
        // once.
        b->setTabBarVisible(false);
        QVERIFY(!frame.isTabBarShown());
        // The new label must reach the tab that already exists, at the navigator's own index.
        two->setLabel("Schedule");
        QCOMPARE(frame.tabBar()->tabText(1), QString("Schedule"));
        Screenshot::save(&frame, "toolkit_action_bar");
    }

    void registeredScreensOpenByName() {
        ViewRegistry::add<JournalView>("JournalView");
        ViewNavigator navigator;
        QVERIFY(navigator.pushView("JournalView", named("byName")));
        // An unknown name gives no view and leaves the stack as it was, so the length below is
        // still 1.
        QVERIFY(!navigator.pushView("NotYetBuilt"));
        QCOMPARE(navigator.length(), 1);
        // The registry is shared by the whole program, so the name is taken out again for other
        // tests.
        ViewRegistry::remove("JournalView");
    }
};

QTEST_MAIN(TestViewNavigator)
#include "tst_ViewNavigator.moc"
