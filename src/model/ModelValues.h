#pragma once

#include <QObject>
#include <QVariant>
#include <cmath>

// The setter rules every observable model shares: notify only on a real change, and
// own the nested models it holds.
class ModelValues {
public:
    // Stores value in member; true when it changed (so the caller notifies).
    template <typename T> static bool assign(T& member, const T& value) {
        if (member == value)
            return false;
        member = value;
        return true;
    }

    // A NaN key is "not chosen yet": two of them are the same value.
    static bool assign(double& member, double value) {
        if (member == value || (std::isnan(member) && std::isnan(value)))
            return false;
        member = value;
        return true;
    }

    // Puts a nested model in place: the newcomer becomes the holder's child (a model is
    // owned by the one that holds it, so moving it from an old holder keeps it alive);
    // the one it replaces goes once the event loop is back, since callers may still read
    // it for the rest of their handler, as the migration does.
    template <typename T> static bool replaceChild(QObject* holder, T*& member, T* value) {
        if (member == value)
            return false;
        T* old = member;
        member = value;
        adopt(holder, value);
        if (old && old->parent() == holder)
            old->deleteLater();
        return true;
    }

    static void adopt(QObject* holder, QObject* child) {
        if (child && child != holder && child->parent() != holder)
            child->setParent(holder);
    }

    // Adopts every model a list or dictionary holds (one level deep).
    static void adoptAll(QObject* holder, const QVariantList& values);
    static void adoptAll(QObject* holder, const QVariantMap& values);
};
