#pragma once

#include <QString>
#include <QVariant>

namespace strandkit {

// Where an invoker files raw results by argument key, and finds them again.
class ITaskCache {
public:
    virtual ~ITaskCache() = default;

    // True when a value that is not none is filed under the key.
    virtual bool isCached(const QString& key) const = 0;
    virtual QVariant getResult(const QString& key) const = 0;
    // Files the value under the key, replacing an older one.
    virtual void saveCache(const QString& key, const QVariant& value) = 0;
    // Empties every entry of this cache.
    virtual void clear() = 0;
};

} // namespace strandkit
