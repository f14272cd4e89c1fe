/*
 * Shows and hides registered children by the current state's name. Each change of state or rule
 * runs apply() over the rules in the order they were added; a state change then runs that state's
 * hooks, oldest first, and emits the signal last.
 */
#include "toolkit/ViewStates.h"

namespace toolkit {

ViewStates::ViewStates(QObject* parent)
    : QObject(parent) {}

void ViewStates::addState(const QString& name) {
    if (!m_states.contains(name))
        m_states.append(name);
}

void ViewStates::setCurrentState(const QString& name) {
    addState(name);
    if (m_current == name)
        return;
    m_previous = m_current;
    m_current = name;
    apply();
    const auto hooks = m_enterHooks.values(name);
    for (auto it = hooks.crbegin(); it != hooks.crend(); ++it) // values() lists the newest first
        (*it)();
    emit currentStateChanged(name);
}

void ViewStates::includeIn(QWidget* child, const QStringList& states) {
    for (const QString& state : states)
        addState(state);
    // Name all of a child's states in one call: with separate rules for the same child, the last
    // one decides. Included in "a" and then in "b", it is hidden in "a".
    m_rules.append({child, states, true});
    apply();
}

void ViewStates::excludeFrom(QWidget* child, const QStringList& states) {
    for (const QString& state : states)
        addState(state);
    m_rules.append({child, states, false});
    apply();
}

// A hook added for the state that is already current waits until that state is entered again.
void ViewStates::onEnter(const QString& state, std::function<void()> hook) {
    addState(state);
    m_enterHooks.insert(state, std::move(hook));
}

void ViewStates::apply() {
    for (const Rule& rule : std::as_const(m_rules)) {
        // The child was destroyed; its rule stays but does nothing.
        if (!rule.child)
            continue;
        const bool named = rule.states.contains(m_current);
        rule.child->setVisible(rule.include ? named : !named);
    }
}

} // namespace toolkit
