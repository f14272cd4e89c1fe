/*
 * Stores the state name of a control's skin and keeps a table of skin factories by host class. A
 * new state is stored first, then given to the virtual hook, which repaints unless overridden, and
 * last announced by the signal.
 */
#include "toolkit/Skin.h"

#include <QHash>

namespace toolkit {

namespace {
// Built on first use, so it exists whenever setDefault() is first called.
QHash<QString, Skin::Factory>& defaults() {
    static QHash<QString, Skin::Factory> table;
    return table;
}
} // namespace

Skin::Skin(const QString& initialState, QWidget* parent)
    : QWidget(parent)
    , m_state(initialState) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Skin::setCurrentState(const QString& state) {
    if (state == m_state)
        return;
    // Copied because m_state is overwritten before stateChanged() gets the old name.
    const QString from = m_state;
    m_state = state;
    stateChanged(from, state);
    emit currentStateChanged(state);
}

void Skin::stateChanged(const QString&, const QString&) {
    update();
}

void Skin::setDefault(const QString& hostClass, Factory factory) {
    defaults().insert(hostClass, std::move(factory));
}

Skin* Skin::createDefault(const QString& hostClass) {
    // A class with no entry yields an empty function, hence the test before the call.
    const Factory factory = defaults().value(hostClass);
    return factory ? factory() : nullptr;
}

} // namespace toolkit
