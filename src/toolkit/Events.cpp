/*
 * Keeps listeners as child objects of what they listen on and walks the parent chain to run them.
 */
#include "toolkit/Events.h"

#include <QPointer>

namespace toolkit {

namespace {

class EventListener : public QObject {
public:
    EventListener(QObject* on, QString type, Events::Handler handler)
        : QObject(on)
        , type(std::move(type))
        , handler(std::move(handler)) {
        setObjectName(QStringLiteral("toolkitEventListener"));
    }
    bool accepts(const QString& eventType) const {
        return type == eventType || type == Events::AnyType;
    }

    QString type;
    Events::Handler handler;
};

bool runListeners(QObject* on, Event& event) {
    // Handlers may attach or delete listeners, so the run goes over a list taken beforehand, whose
    // entries turn null when a listener is deleted. One attached meanwhile waits for the next
    // event.
    QList<QPointer<EventListener>> listeners;
    for (QObject* child : on->children()) {
        if (auto* listener = dynamic_cast<EventListener*>(child);
            listener && listener->accepts(event.type()))
            listeners.append(listener);
    }
    for (const QPointer<EventListener>& listener : listeners) {
        if (!listener)
            continue;
        listener->handler(event);
        if (event.isPropagationStopped())
            return false;
    }
    return true;
}

} // namespace

QObject* Events::listen(QObject* on, const QString& type, Handler handler) {
    return new EventListener(on, type, std::move(handler));
}

void Events::dispatch(QObject* target, Event& event) {
    event.m_target = target;
    QPointer<QObject> current = target;
    while (current) {
        // The parent is read before the handlers run, since one of them may delete `current`; if
        // the parent goes too, its guard turns null and the walk ends.
        QObject* parent = current->parent();
        QPointer<QObject> guardParent = parent;
        if (!runListeners(current, event) || !event.bubbles())
            return;
        current = guardParent;
    }
}

void Events::bubble(QObject* target, const QString& type, const QVariant& data) {
    Event event(type, true);
    event.data = data;
    dispatch(target, event);
}

} // namespace toolkit
