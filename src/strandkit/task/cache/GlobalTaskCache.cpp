/*
 * Files results in a static hash of hashes, first by cache id and then by argument key. The
 * objects hold only their id, so changing it switches to another set of entries and leaves the old
 * set in the table. Lookups use const access and add nothing for an unknown id, while saving
 * creates its set on demand.
 */
#include "strandkit/task/cache/GlobalTaskCache.h"

namespace strandkit {

GlobalTaskCache::GlobalTaskCache(const QString& globalId, QObject* owner)
    : QObject(owner)
    , m_globalId(globalId) {}

void GlobalTaskCache::setGlobalId(const QString& value) {
    if (m_globalId == value)
        return;
    m_globalId = value;
    Q_EMIT globalIdChanged();
}

QHash<QString, GlobalTaskCache::Entries>& GlobalTaskCache::table() {
    static QHash<QString, Entries> entriesById;
    return entriesById;
}

void GlobalTaskCache::clearCache(const QString& id) {
    table().insert(id, Entries());
}

void GlobalTaskCache::clearAll() {
    table().clear();
}

bool GlobalTaskCache::isCached(const QString& key) const {
    const auto& entriesById = table();
    const auto entries = entriesById.constFind(m_globalId);
    if (entries == entriesById.cend())
        return false;
    const auto entry = entries->constFind(key);
    // A null value filed under the key counts as not cached, although getResult() would still
    // return it.
    return entry != entries->cend() && !entry->isNull();
}

QVariant GlobalTaskCache::getResult(const QString& key) const {
    const auto& entriesById = table();
    const auto entries = entriesById.constFind(m_globalId);
    return entries == entriesById.cend() ? QVariant() : entries->value(key);
}

void GlobalTaskCache::saveCache(const QString& key, const QVariant& value) {
    table()[m_globalId].insert(key, value);
}

void GlobalTaskCache::clear() {
    clearCache(m_globalId);
}

} // namespace strandkit
