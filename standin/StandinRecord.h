#pragma once

#include <QList>
#include <QtGlobal>
#include <utility>

// A bounded record of what the stand-in received, newest last: at most a number of entries
// and a number of bytes (the weight each entry was recorded with) in all, the oldest
// dropped first, so a long run or a few large posts cannot grow it without end. The newest
// entry always stays.
template <class T> class StandinRecord {
public:
    static constexpr int DefaultMaxEntries = 2000;
    static constexpr qint64 DefaultMaxBytes = 64LL * 1024 * 1024;

    void append(T entry, qint64 bytes) {
        m_entries.append(std::move(entry));
        m_weights.append(bytes);
        m_bytes += bytes;
        trim();
    }
    const QList<T>& entries() const { return m_entries; }
    void clear() {
        m_entries.clear();
        m_weights.clear();
        m_bytes = 0;
    }

    int maxEntries() const { return m_maxEntries; }
    qint64 maxBytes() const { return m_maxBytes; }
    qint64 bytes() const { return m_bytes; }
    void setLimits(int maxEntries, qint64 maxBytes) {
        m_maxEntries = qMax(1, maxEntries);
        m_maxBytes = qMax<qint64>(0, maxBytes);
        trim();
    }

private:
    void trim() {
        while (m_entries.size() > 1 && (m_entries.size() > m_maxEntries || m_bytes > m_maxBytes)) {
            m_bytes -= m_weights.takeFirst();
            m_entries.removeFirst();
        }
    }

    QList<T> m_entries;
    QList<qint64> m_weights;
    qint64 m_bytes = 0;
    int m_maxEntries = DefaultMaxEntries;
    qint64 m_maxBytes = DefaultMaxBytes;
};
