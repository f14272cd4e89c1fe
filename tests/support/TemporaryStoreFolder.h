#pragma once

#include <QTemporaryDir>

#include "platform/store/KeyValueStore.h"

// Points the device stores at a fresh temporary folder for its lifetime, so that a test
// starts from empty stores and leaves the user's own ones alone.
class TemporaryStoreFolder {
public:
    explicit TemporaryStoreFolder(const QString& subfolder = {})
        : m_path(subfolder.isEmpty() ? m_dir.path() : m_dir.filePath(subfolder)) {
        KeyValueStore::setDirectory(m_path);
    }
    ~TemporaryStoreFolder() { KeyValueStore::setDirectory(QString()); }
    TemporaryStoreFolder(const TemporaryStoreFolder&) = delete;
    TemporaryStoreFolder& operator=(const TemporaryStoreFolder&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_path; }
    QString filePath(const QString& name) const { return m_path + QLatin1Char('/') + name; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
