/*
 * Keeps two process-wide tables, one from alias to entry and one from meta-object to alias.
 * Decoding an alias needs the first; finding the alias of a value goes through the second and then
 * back into the first, so changes must touch both.
 */
#include "platform/amf/ClassAliasRegistry.h"

#include <QHash>
#include <QObject>
#include <QVariant>

namespace {
struct Tables {
    QHash<QString, ClassAliasRegistry::Entry> byAlias;
    QHash<const QMetaObject*, QString> aliasByMeta;
};

Tables& tables() {
    static Tables instance;
    return instance;
}
} // namespace

void ClassAliasRegistry::add(Entry entry) {
    Tables& t = tables();
    // An alias registered again for another class must first lose its old class, which would
    // otherwise still lead to the new entry.
    if (auto it = t.byAlias.constFind(entry.alias); it != t.byAlias.cend())
        t.aliasByMeta.remove(it->metaObject);
    t.aliasByMeta.insert(entry.metaObject, entry.alias);
    t.byAlias.insert(entry.alias, std::move(entry));
}

void ClassAliasRegistry::unregisterClass(const QString& alias) {
    Tables& t = tables();
    auto it = t.byAlias.find(alias);
    if (it == t.byAlias.end())
        return;
    t.aliasByMeta.remove(it->metaObject);
    t.byAlias.erase(it);
}

const ClassAliasRegistry::Entry* ClassAliasRegistry::find(const QString& alias) {
    const Tables& t = tables();
    auto it = t.byAlias.constFind(alias);
    // Points into the hash, so it is good only until an entry is added or removed.
    return it == t.byAlias.cend() ? nullptr : &it.value();
}

const ClassAliasRegistry::Entry* ClassAliasRegistry::findByMetaObject(const QMetaObject* meta) {
    const Tables& t = tables();
    for (; meta; meta = meta->superClass()) {
        auto it = t.aliasByMeta.constFind(meta);
        if (it != t.aliasByMeta.cend())
            return find(it.value());
    }
    return nullptr;
}

QString ClassAliasRegistry::aliasOf(const QVariant& value) {
    const QMetaType type = value.metaType();
    const Entry* entry = nullptr;
    if (type.flags() & QMetaType::PointerToQObject) {
        // Asks the object for its own class, so a base pointer to a derived object finds the
        // derived alias.
        if (const QObject* object = *static_cast<QObject* const*>(value.constData()))
            entry = findByMetaObject(object->metaObject());
    } else if (type.flags() & QMetaType::IsGadget) {
        entry = findByMetaObject(type.metaObject());
    }
    return entry ? entry->alias : QString();
}
