/*
 * Pairs each tab with a navigator by index: addNavigator() appends to the stack and to the tab bar
 * in the same order, and the two must stay in step. The tab bar leads, and its currentChanged
 * signal moves the stack. updateTabBar() derives the bar's visibility and its lit tab afresh from
 * the active navigator whenever the tab, the navigator's chrome or the frame's own switch changes.
 * Key presses are caught by a filter on the whole application and become backKey(), while bubbling
 * events are passed to the receiver.
 */
#include "toolkit/ApplicationFrame.h"

#include "toolkit/ApplicationEventReceiver.h"
#include "toolkit/Events.h"
#include "toolkit/PopUp.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/ViewNavigator.h"

#include "toolkit/TabBar.h"
#include <QApplication>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace toolkit {

namespace {
// A QPointer, so it turns null by itself when the frame it names is destroyed; a frame made later
// simply replaces it.
QPointer<ApplicationFrame>& currentFrame() {
    static QPointer<ApplicationFrame> frame;
    return frame;
}
} // namespace

ApplicationFrame::ApplicationFrame(QWidget* parent)
    : QWidget(parent)
    , m_navigators(new QStackedWidget(this))
    , m_tabBar(new TabBar(this)) {
    setObjectName(QStringLiteral("applicationFrame"));
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_navigators, 1);
    column->addWidget(m_tabBar);
    setFixedSize(m_screenSize);
    // The stack moves first because updateTabBar() asks it for the active navigator. The signal
    // goes out last, so listeners find the new tab fully in place.
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        m_navigators->setCurrentIndex(index);
        updateTabBar();
        emit selectedIndexChanged(index);
    });
    // Back to the tab's own content from a screen outside it, as a choice of the tab.
    connect(m_tabBar, &TabBar::tabChosenAgain, this, &ApplicationFrame::selectedIndexChanged);
    // Bubbling events that reach the window go to the application object.
    Events::listen(this, Events::AnyType, [this](Event& event) {
        // The receiver is looked up at each event, so it may be set, replaced or cleared at any
        // time. The frame does not own it.
        if (m_receiver && event.bubbles())
            m_receiver->applicationEvent(event);
    });
    currentFrame() = this;
    PopUpManager::setDefaultHost(this);
    // An application filter sees the events of every object in the GUI thread before they are
    // delivered, whichever child has the focus.
    qApp->installEventFilter(this);
}

ApplicationFrame::~ApplicationFrame() {
    qApp->removeEventFilter(this);
    // Another frame may have become the default host since; only this frame's own entry is
    // cleared.
    if (PopUpManager::defaultHost() == this)
        PopUpManager::setDefaultHost(nullptr);
}

ApplicationFrame* ApplicationFrame::current() {
    return currentFrame();
}

void ApplicationFrame::setScreenSize(const QSize& size) {
    m_screenSize = size;
    setFixedSize(size);
}

ViewNavigator* ApplicationFrame::addNavigator(const QString& label, const QIcon& icon) {
    auto* navigator = new ViewNavigator(m_navigators);
    // The count is taken before the navigator joins the stack, so the first one is "navigator0".
    navigator->setObjectName(QStringLiteral("navigator%1").arg(m_navigators->count()));
    navigator->setLabel(label);
    navigator->setIcon(icon);
    // Must precede addTab(): the first tab added to an empty bar becomes current at once, and the
    // handler of that signal needs the navigator in the stack.
    m_navigators->addWidget(navigator);
    m_tabBar->addTab(icon, label);
    connect(navigator, &ViewNavigator::tabChanged, this,
            [this, navigator] { updateTab(navigator); });
    connect(navigator, &ViewNavigator::chromeChanged, this, &ApplicationFrame::updateTabBar);
    updateTabBar();
    return navigator;
}

int ApplicationFrame::navigatorCount() const {
    return m_navigators->count();
}

ViewNavigator* ApplicationFrame::navigatorAt(int index) const {
    return qobject_cast<ViewNavigator*>(m_navigators->widget(index));
}

ViewNavigator* ApplicationFrame::activeNavigator() const {
    return qobject_cast<ViewNavigator*>(m_navigators->currentWidget());
}

int ApplicationFrame::selectedIndex() const {
    return m_tabBar->currentIndex();
}

// An index out of range is ignored. The stack is not set here; it follows through the tab bar's
// signal, which stays silent when the index is already current.
void ApplicationFrame::setSelectedIndex(int index) {
    if (index >= 0 && index < m_tabBar->count())
        m_tabBar->setCurrentIndex(index);
}

void ApplicationFrame::setTabBarVisible(bool visible) {
    m_tabBarWanted = visible;
    updateTabBar();
}

QTabBar* ApplicationFrame::tabBar() const {
    return m_tabBar;
}

bool ApplicationFrame::isSelectedTabLit() const {
    return m_tabBar->isCurrentLit();
}

bool ApplicationFrame::isTabBarShown() const {
    // isHidden() reflects the bar's own setting, so the answer is right even while the frame is
    // not on screen; isVisible() would be false then.
    return !m_tabBar->isHidden();
}

bool ApplicationFrame::backKey() {
    // An open pop-up takes the key whatever it does with it, so the views beneath do not move.
    if (PopUp* top = PopUpManager::topPopUp(this)) {
        top->backKey();
        return true;
    }
    ViewNavigator* navigator = activeNavigator();
    return navigator && navigator->backKey();
}

bool ApplicationFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Widgets in other windows keep their Escape. The window object, which gets the key before
        // the focused widget, is no QWidget and is let through, so one press does not count twice.
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && widget &&
            (widget == this || isAncestorOf(widget))) {
            backKey();
            // Consumed even when backKey() had no use for it, which also stops the key from
            // climbing to the parent widgets and arriving here again.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ApplicationFrame::updateTab(ViewNavigator* navigator) {
    const int index = m_navigators->indexOf(navigator);
    if (index < 0)
        return;
    m_tabBar->setTabText(index, navigator->label());
    m_tabBar->setTabIcon(index, navigator->icon());
}

void ApplicationFrame::updateTabBar() {
    const ViewNavigator* navigator = activeNavigator();
    const View* view = navigator ? navigator->activeView() : nullptr;
    // Both the frame and the active view must agree to show the bar; without a view the frame's
    // switch decides alone.
    m_tabBar->setVisible(m_tabBarWanted && (!view || view->tabBarVisible()));
    m_tabBar->setCurrentLit(!navigator || navigator->showsTabContent());
}

} // namespace toolkit
