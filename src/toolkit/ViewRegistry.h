#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace toolkit {

class View;

// Screens by name, for places that open a screen built elsewhere (a view menu's search or
// add-task item): the owner of the screen registers a factory once at start, the opener
// asks for the name and does something sensible when nothing is registered yet.
class ViewRegistry {
public:
    using Factory = std::function<View*()>;

    static void add(const QString& name, Factory factory);
    template <typename T> static void add(const QString& name) {
        add(name, [] { return static_cast<View*>(new T); });
    }
    static void remove(const QString& name);
    static bool contains(const QString& name);
    static Factory factory(const QString& name); // empty when unknown
    static QStringList names();
};

} // namespace toolkit
