/*
 * Keeps copies of loaded pictures in a QCache, which owns them, and answers a lookup with a QImage
 * by value.
 */
#include "model/PictureCache.h"

PictureCache::PictureCache(QObject* parent)
    : QObject(parent)
    , m_pictures(DefaultMaximumEntries) {}

void PictureCache::setEnableCaching(bool enabled) {
    m_enableCaching = enabled;
    if (!enabled)
        m_pictures.clear();
}

void PictureCache::setMaximumEntries(int count) {
    // A negative count becomes 0, and at 0 the QCache drops each new picture at once.
    m_pictures.setMaxCost(qMax(0, count));
}

QImage PictureCache::picture(const QString& address) const {
    const QImage* found = m_pictures.object(address);
    // The copy stays valid even when a later insert evicts the cached object.
    return found ? *found : QImage();
}

void PictureCache::insert(const QString& address, const QImage& picture) {
    // Without an explicit cost an entry costs 1, so the maximum cost is a number of pictures.
    if (m_enableCaching && !picture.isNull())
        m_pictures.insert(address, new QImage(picture));
}
