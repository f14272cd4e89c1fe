#pragma once

#include <QString>
#include <QVariant>

namespace toolkit {

// A named event with a data value. Views and list rows raise it with Events::dispatch(); a
// bubbling event then travels up the object tree (row, list, view, navigator, frame) to the
// application's receiver. Listeners may stop it from travelling further or cancel the default
// action that follows it (for example the back key's pop).
class Event {
public:
    explicit Event(QString type, bool bubbles = false, bool cancelable = false);
    virtual ~Event();

    const QString& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

    QVariant data;

    void stopPropagation() { m_stopped = true; }
    bool isPropagationStopped() const { return m_stopped; }
    // Only a cancelable event can be cancelled.
    void preventDefault();
    bool isDefaultPrevented() const { return m_defaultPrevented; }

    // The object that raised it.
    QObject* target() const { return m_target; }

private:
    friend class Events;
    QString m_type;
    bool m_bubbles;
    bool m_cancelable;
    bool m_stopped = false;
    bool m_defaultPrevented = false;
    QObject* m_target = nullptr;
};

} // namespace toolkit
