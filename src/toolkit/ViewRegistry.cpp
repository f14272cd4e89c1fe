/*
 * Maps names to view factories in one table shared by the whole program.
 */
#include "toolkit/ViewRegistry.h"

#include <QHash>

namespace toolkit {

namespace {
// Made on first use, so registering works even during static initialisation.
QHash<QString, ViewRegistry::Factory>& factories() {
    static QHash<QString, ViewRegistry::Factory> table;
    return table;
}
} // namespace

// A name already present gets the new factory.
void ViewRegistry::add(const QString& name, Factory factory) {
    factories().insert(name, std::move(factory));
}

void ViewRegistry::remove(const QString& name) {
    factories().remove(name);
}

bool ViewRegistry::contains(const QString& name) {
    return factories().contains(name);
}

ViewRegistry::Factory ViewRegistry::factory(const QString& name) {
    return factories().value(name);
}

// The order is arbitrary, as the table is a hash.
QStringList ViewRegistry::names() {
    return factories().keys();
}

} // namespace toolkit
