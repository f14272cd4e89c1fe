/*
 * Runs a stack of entries, each holding what is needed to make its view again, with the last
 * entry's view on screen. A push saves and covers the old top, then builds and shows the new one;
 * a pop takes the top's answer, discards it and shows the entry below, building its view first if
 * it was destroyed. Both ways go through build(), which hands a new view its state, and show(),
 * which runs the hooks and connects the action bar. The bar borrows widgets from the active view,
 * so its content is released before that view goes.
 */
#include "toolkit/ViewNavigator.h"

#include "toolkit/ActionBar.h"
#include "toolkit/Event.h"
#include "toolkit/ViewMenu.h"
#include "toolkit/ViewRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace toolkit {

ViewNavigator::ViewNavigator(QWidget* parent)
    : QWidget(parent)
    , m_actionBar(new ActionBar(this))
    , m_firstViewNote(new QLabel(this))
    , m_stack(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("viewNavigator"));
    m_firstViewNote->setObjectName(QStringLiteral("firstViewNote"));
    m_firstViewNote->setTextFormat(Qt::PlainText);
    m_firstViewNote->setAlignment(Qt::AlignCenter);
    m_firstViewNote->setWordWrap(true);
    m_firstViewNote->hide();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_actionBar);
    column->addWidget(m_firstViewNote);
    column->addWidget(m_stack, 1);
    connect(m_actionBar, &ActionBar::backClicked, this, [this] { popView(); });
}

ViewNavigator::~ViewNavigator() {
    // The views are destroyed later, as children, when this class's members are already gone;
    // their signals must not reach refreshChrome() then.
    disconnect(m_activeConnection);
    m_actionBar->releaseContent();
}

void ViewNavigator::setLabel(const QString& label) {
    m_label = label;
    emit tabChanged();
}

void ViewNavigator::setTitle(const QString& title) {
    m_title = title;
    emit tabChanged();
}

void ViewNavigator::setIcon(const QIcon& icon) {
    m_icon = icon;
    emit tabChanged();
}

QString ViewNavigator::firstViewNote() const {
    return m_firstViewNote->text();
}

void ViewNavigator::setFirstViewNote(const QString& note) {
    m_firstViewNote->setText(note);
    refreshFirstViewNote();
}

void ViewNavigator::refreshFirstViewNote() {
    m_firstViewNote->setVisible(m_entries.size() == 1 && !m_firstViewNote->text().isEmpty());
}

// Returns nullptr, with the stack untouched, for an empty factory. The picture of the old view is
// taken before cover(), which may discard that view.
View* ViewNavigator::pushView(ViewFactory factory, const QVariant& data, Transition transition) {
    if (!factory)
        return nullptr;
    hideViewMenu();
    QPixmap leaving;
    if (View* old = activeView()) {
        if (transition.kind != Transition::Kind::None && isVisible())
            leaving = old->grab();
        cover(m_entries.last());
    }
    // The entry goes in before the view is built, since build() stores the view in it and
    // refreshChrome() finds the active view through it.
    m_entries.append({std::move(factory), data, nullptr, {}});
    View* view = build(m_entries.last(), {});
    show(view, {}, true);
    if (!leaving.isNull())
        animate(leaving, transition, true);
    return view;
}

View* ViewNavigator::pushView(const QString& registeredName, const QVariant& data,
                              Transition transition) {
    ViewRegistry::Factory factory = ViewRegistry::factory(registeredName);
    return factory ? pushView(factory, data, transition) : nullptr;
}

void ViewNavigator::popView(Transition transition) {
    if (m_entries.size() < 2)
        return;
    hideViewMenu();
    View* top = activeView();
    QVariant returned;
    bool changed = false;
    QPixmap leaving;
    if (top) {
        // The answers are read before the deactivate hook runs, so what that hook sets no longer
        // reaches the view below.
        returned = top->returnObject();
        changed = top->confirmedChange();
        if (transition.kind != Transition::Kind::None && isVisible())
            leaving = top->grab();
        top->runDeactivate();
        // Discarded while its entry is still last: discard() recognises the active view by that
        // and releases the action bar.
        discard(top);
    }
    m_entries.removeLast();
    Entry& revealed = m_entries.last();
    const bool rebuilt = !revealed.view;
    // A rebuilt view gets the answers in build(), in time for creationComplete(); one kept alive
    // gets them in show().
    View* view = rebuilt ? build(revealed, returned, changed) : revealed.view.data();
    show(view, returned, rebuilt, changed);
    // Back with nothing handed down: the view is where it was left. An answer (a filter, a
    // change) may give it other rows, which start at the top.
    const QList<ScrollMemory::Spot> scroll = std::exchange(revealed.scroll, {});
    // The saved spots are already taken out of the entry, so they are dropped, not kept for a
    // later pop, when an answer came back.
    if ((!returned.isValid() || returned.isNull()) && !changed)
        ScrollMemory::restore(view, scroll);
    if (!leaving.isNull())
        animate(leaving, transition, false);
}

void ViewNavigator::popToFirstView(Transition transition) {
    if (m_entries.size() < 2)
        return;
    // Views between the top and the first go without being shown again.
    while (m_entries.size() > 2) {
        // Removes the entry just below the top each time: A B C D loses C, then B, and popView()
        // then takes D off and reveals A with D's answers. The middle views were deactivated when
        // they were covered.
        Entry entry = m_entries.takeAt(m_entries.size() - 2);
        if (entry.view)
            discard(entry.view);
    }
    popView(transition);
}

View* ViewNavigator::replaceView(ViewFactory factory, const QVariant& data, Transition transition) {
    if (m_entries.isEmpty())
        return pushView(std::move(factory), data, transition);
    hideViewMenu();
    if (View* top = activeView()) {
        top->runDeactivate();
        discard(top);
    }
    // The whole entry is overwritten, so no scroll position or kept content of the old view
    // reaches the new one.
    m_entries.last() = {std::move(factory), data, nullptr, {}};
    View* view = build(m_entries.last(), {});
    show(view, {}, true);
    return view;
}

void ViewNavigator::rebuildView(View* view) {
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        Entry& entry = m_entries[i];
        // The null check matters: entries whose view was destroyed hold null too and would match a
        // null argument.
        if (!view || entry.view != view)
            continue;
        const bool active = i == m_entries.size() - 1;
        if (active) {
            hideViewMenu();
            view->runDeactivate();
        }
        // The view may have changed its data since it was pushed, so the entry takes the current
        // value.
        entry.data = view->data();
        entry.scroll.clear(); // made anew: it starts at the top
        discard(view);
        entry.view = nullptr;
        // A covered entry is left without a view, which makes popView() build it when it is
        // uncovered.
        if (active)
            show(build(entry, {}), {}, true);
        return;
    }
}

// Listeners get activeViewChanged twice: with nullptr from popAll(), then with the new view.
View* ViewNavigator::setFirstView(ViewFactory factory, const QVariant& data) {
    popAll();
    return pushView(std::move(factory), data, Transition::none());
}

void ViewNavigator::popAll() {
    hideViewMenu();
    if (View* top = activeView())
        top->runDeactivate();
    m_actionBar->releaseContent();
    for (Entry& entry : m_entries) {
        if (entry.view)
            discard(entry.view);
    }
    m_entries.clear();
    disconnect(m_activeConnection);
    m_actionBar->setTitle(QString());
    m_actionBar->setBackButtonVisible(false);
    refreshFirstViewNote();
    // Sent even when the stack was empty already; listeners must cope with nullptr.
    emit activeViewChanged(nullptr);
}

View* ViewNavigator::activeView() const {
    return m_entries.isEmpty() ? nullptr : m_entries.last().view.data();
}

// Covered entries count too, so a screen opened over one that left the tab keeps the tab unlit. An
// empty stack gives true.
bool ViewNavigator::showsTabContent() const {
    return std::none_of(m_entries.cbegin(), m_entries.cend(),
                        [](const Entry& entry) { return entry.leavesTab; });
}

QVariant ViewNavigator::dataAt(int depth) const {
    if (depth < 0 || depth >= m_entries.size())
        return {};
    const Entry& entry = m_entries.at(depth);
    // A live view's own data comes first, as the entry's copy is only brought up to date when the
    // view is covered or rebuilt.
    return entry.view ? entry.view->data() : entry.data;
}

void ViewNavigator::showViewMenu() {
    View* view = activeView();
    if (!view || isViewMenuOpen() || !view->hasViewMenu())
        return;
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus(); // closes the on-screen keyboard first
    m_viewMenu = new ViewMenu(view->viewMenuItems());
    m_viewMenu->open(true, window());
}

void ViewNavigator::hideViewMenu() {
    if (m_viewMenu)
        m_viewMenu->close();
}

// An open menu takes the key first, then the view may cancel it, then the stack pops. False means
// there was nothing left to go back to, and leaves the key to the caller.
bool ViewNavigator::backKey() {
    if (isViewMenuOpen()) {
        hideViewMenu();
        return true;
    }
    View* view = activeView();
    if (!view)
        return false;
    Event event(QStringLiteral("backKeyPressed"), false, true);
    view->backKey(event);
    if (event.isDefaultPrevented())
        return true;
    if (m_entries.size() < 2)
        return false;
    popView();
    return true;
}

View* ViewNavigator::build(Entry& entry, const QVariant& returned, bool changed) {
    View* view = entry.factory();
    view->attach(this);
    view->setData(entry.data);
    view->m_keptContent = entry.keptContent;
    view->setReturnedObject(returned);
    view->setReturnedChange(changed);
    entry.view = view;
    // Read once, here: a view must have called setLeavesTab() by the time its factory returns, as
    // creationComplete() runs too late for it.
    entry.leavesTab = view->leavesTab();
    m_stack->addWidget(view);
    return view;
}

void ViewNavigator::cover(Entry& entry) {
    View* view = entry.view;
    // Deactivated first, so that data and content the hook stores are still saved below. The entry
    // must hold a live view.
    view->runDeactivate();
    entry.data = view->data();
    entry.scroll = ScrollMemory::read(view);
    entry.keptContent = view->m_keptContent;
    m_actionBar->releaseContent();
    if (!view->keptAlive()) {
        discard(view);
        entry.view = nullptr;
    }
}

void ViewNavigator::discard(View* view) {
    if (activeView() == view || m_actionBar->parentWidget() == view)
        m_actionBar->releaseContent();
    // Taking a widget out of the stack neither hides nor deletes it; it stays a child of the
    // stack, hence the two calls below.
    m_stack->removeWidget(view);
    view->m_discarded = true;
    view->hide();
    view->deleteLater(); // the view may be running the handler that got it popped
}

void ViewNavigator::show(View* view, const QVariant& returned, bool rebuilt, bool changed) {
    disconnect(m_activeConnection);
    m_stack->setCurrentWidget(view);
    if (rebuilt) {
        // Runs while no bar signal is connected, so a view filling its bar here causes one refresh
        // below instead of one per setter.
        view->runCreationComplete();
    } else {
        view->setReturnedObject(returned);
        view->setReturnedChange(changed);
    }
    m_activeConnection =
        connect(view, &View::actionBarContentChanged, this, &ViewNavigator::refreshChrome);
    // This connection outlives the covering of a view kept alive, so it must not be made twice. A
    // title change in a covered view does no harm, as refreshChrome() reads the active view.
    connect(view, &View::titleChanged, this, &ViewNavigator::refreshChrome, Qt::UniqueConnection);
    refreshChrome();
    view->runActivate();
    emit activeViewChanged(view);
}

void ViewNavigator::refreshChrome() {
    View* view = activeView();
    if (!view)
        return;
    m_actionBar->showContent(view, view->navigationContent(), view->titleContent(),
                             view->actionContent());
    // A menu button over an empty menu would open nothing.
    if (QWidget* menu = view->viewMenuButton(); menu && view->actionContent().contains(menu))
        menu->setVisible(view->hasViewMenu());
    m_actionBar->setTitle(view->title().isEmpty() ? m_title : view->title());
    // A view at depth 1 or more gets the back button unless it set navigation content of its own;
    // the first view never does.
    m_actionBar->setBackButtonVisible(!view->hasNavigationContent() && m_entries.size() > 1);
    m_actionBar->setVisible(view->actionBarVisible());
    refreshFirstViewNote();
    emit chromeChanged();
}

void ViewNavigator::animate(const QPixmap& leaving, Transition transition, bool forward) {
    auto* picture = new QLabel(m_stack);
    // The new view beneath is already live, and taps must reach it through the picture.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setPixmap(leaving);
    picture->setGeometry(m_stack->rect());
    picture->show();
    picture->raise();
    Transition::Direction direction = transition.direction;
    if (transition.kind == Transition::Kind::Default)
        direction = forward ? Transition::Direction::Left : Transition::Direction::Right;
    // With a stack 400 wide, a default push slides the picture to x = -400 and a default pop to x
    // = 400.
    const int dx = direction == Transition::Direction::Left ? -m_stack->width() : m_stack->width();
    auto* slide = new QPropertyAnimation(picture, "pos", picture);
    slide->setDuration(transition.durationMs);
    slide->setStartValue(QPoint(0, 0));
    slide->setEndValue(QPoint(dx, 0));
    slide->setEasingCurve(QEasingCurve::OutCubic);
    // The animation is a child of the picture and goes with it.
    connect(slide, &QPropertyAnimation::finished, picture, &QObject::deleteLater);
    slide->start();
}

} // namespace toolkit
