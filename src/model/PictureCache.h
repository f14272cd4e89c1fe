#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QString>

// The shared cache of loaded pictures for the image controls, keyed by address.
// The least recently used picture goes once the cache holds its maximum.
class PictureCache : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultMaximumEntries = 100;

    explicit PictureCache(QObject* parent = nullptr);

    bool enableCaching() const { return m_enableCaching; }
    // Switching caching off forgets every picture.
    void setEnableCaching(bool enabled);
    int maximumEntries() const { return int(m_pictures.maxCost()); }
    void setMaximumEntries(int count);

    bool contains(const QString& address) const { return m_pictures.contains(address); }
    // A null picture when none is cached under the address.
    QImage picture(const QString& address) const;
    void insert(const QString& address, const QImage& picture);
    void remove(const QString& address) { m_pictures.remove(address); }
    void clear() { m_pictures.clear(); }
    int count() const { return int(m_pictures.count()); }

private:
    bool m_enableCaching = true;
    QCache<QString, QImage> m_pictures;
};
