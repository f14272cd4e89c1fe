/*
 * Keeps a screen's data, bar content and lifecycle flags, and reports changes by signals. The bar
 * setters share one signal, actionBarContentChanged, on which the navigator rereads the whole bar
 * while the view is active. The run methods wrap the virtual hooks for the navigator: each sets
 * its flag first, then calls the hook, then emits the signal, so that a hook and its listeners
 * already see the new state.
 */
#include "toolkit/View.h"

#include "toolkit/Events.h"
#include "toolkit/ViewNavigator.h"

#include <algorithm>

namespace toolkit {

View::View(QWidget* parent)
    : QWidget(parent)
    , m_states(new ViewStates(this)) {
    setAutoFillBackground(true);
}

View::~View() = default;

void View::setTitle(const QString& title) {
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged(title);
}

ViewNavigator* View::navigator() const {
    return m_navigator.data();
}

void View::attach(ViewNavigator* navigator) {
    m_navigator = navigator;
}

void View::setData(const QVariant& data) {
    m_data = data;
}

void View::setNavigationContent(const QList<QWidget*>& widgets) {
    // Widgets that drop out are hidden: going from {a, b} to {b, c} hides a and leaves b as it is.
    for (QWidget* old : std::as_const(m_navigationContent)) {
        if (!widgets.contains(old))
            old->hide();
    }
    m_navigationContent = widgets;
    // Set even for an empty list, which lets a view do without the navigator's back button.
    m_navigationContentSet = true;
    emit actionBarContentChanged();
}

void View::setTitleContent(const QList<QWidget*>& widgets) {
    m_titleContent = widgets;
    emit actionBarContentChanged();
}

void View::setActionContent(const QList<QWidget*>& widgets) {
    m_actionContent = widgets;
    emit actionBarContentChanged();
}

void View::setActionBarVisible(bool visible) {
    m_actionBarVisible = visible;
    emit actionBarContentChanged();
}

void View::setTabBarVisible(bool visible) {
    m_tabBarVisible = visible;
    emit actionBarContentChanged();
}

QAction* View::addViewMenuItem(const QString& objectName, const QString& label) {
    auto* action = new QAction(label, this);
    action->setObjectName(objectName);
    m_viewMenuItems.append(action);
    // A shown or hidden item may show or hide the menu button.
    connect(action, &QAction::changed, this, &View::actionBarContentChanged);
    if (m_viewMenuButton)
        emit actionBarContentChanged();
    return action;
}

void View::setViewMenuButton(QWidget* button) {
    m_viewMenuButton = button;
    emit actionBarContentChanged();
}

bool View::hasViewMenu() const {
    return std::any_of(m_viewMenuItems.cbegin(), m_viewMenuItems.cend(),
                       [](const QAction* item) { return item && item->isVisible(); });
}

void View::bubble(const QString& type, const QVariant& data) {
    Events::bubble(this, type, data);
}

void View::backKey(Event& event) {
    emit backKeyPressed(event);
}

void View::runCreationComplete() {
    if (m_created)
        return;
    m_created = true;
    creationComplete();
    emit creationCompleted();
}

// True also marks this view's own change as confirmed, so the news travels on down at the next
// pop; false leaves an earlier confirmation in place.
void View::setReturnedChange(bool changed) {
    m_returnedChange = changed;
    if (changed)
        m_confirmedChange = true;
}

void View::runActivate() {
    m_active = true;
    activate();
    emit viewActivated();
}

void View::runDeactivate() {
    if (!m_active)
        return;
    m_active = false;
    deactivate();
    emit viewDeactivated();
    // Cleared only after the hook and the signal, which can still read them; the next activation
    // must not find an old answer.
    m_returnedObject = {};
    m_returnedChange = false;
}

} // namespace toolkit
