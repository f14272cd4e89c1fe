#pragma once

#include <QString>
#include <QVariant>

#include "platform/amf/Record.h"

// The device's local key-value store: one file per store name, holding the AMF 3
// encoding of one record whose fields are the entries. Writes go to the device at once
// and atomically (a crash leaves the old file or the new one, never half of either);
// the files are readable by the user only. A missing, truncated or corrupt file reads
// as a store without entries.
class KeyValueStore {
public:
    explicit KeyValueStore(const QString& storeName);

    // Where the files live: the application's data location unless redirected (tests
    // point it at a temporary folder). An empty path goes back to the default.
    static QString directory();
    static void setDirectory(const QString& path);

    QString name() const { return m_name; }
    QString filePath() const;
    bool exists() const;

    // The entries in the order they were written; empty when the store holds none or
    // cannot be read (error says why; a store never written is no error).
    Record read(QString* error = nullptr) const;
    // Replaces the whole store with the entries.
    bool write(const Record& entries, QString* error = nullptr) const;
    // Sets the given entries over the stored ones, keeping the others. An unreadable
    // store is replaced, so one bad file never blocks later saves.
    bool update(const Record& entries, QString* error = nullptr) const;
    // Removes every entry.
    bool clear(QString* error = nullptr) const;

private:
    QString m_name;
};
