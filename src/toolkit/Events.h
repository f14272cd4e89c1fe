#pragma once

#include "toolkit/Event.h"

#include <QObject>

#include <functional>

namespace toolkit {

// The one way events travel between widgets. A listener is attached to an object and lives as
// long as that object (or until the returned handle is deleted). dispatch() runs the target's
// listeners; a bubbling event then runs those of each parent in turn, up to the top of the
// object tree, unless a listener stops it. Listeners run in the order they were attached.
class Events {
public:
    using Handler = std::function<void(Event&)>;
    // Listens on every type.
    static inline const QString AnyType = QStringLiteral("*");

    static QObject* listen(QObject* on, const QString& type, Handler handler);
    static void dispatch(QObject* target, Event& event);
    // Raises a plain bubbling event without data.
    static void bubble(QObject* target, const QString& type, const QVariant& data = {});
};

} // namespace toolkit
