#pragma once

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Record.h"
#include "platform/store/KeyValueStore.h"

// A store's entries as a test reads them back; the models decoded with them (which the
// reader owns) are freed with it.
class StoredEntries {
public:
    explicit StoredEntries(const QString& storeName)
        : m_entries(KeyValueStore(storeName).read()) {}
    ~StoredEntries() { Amf3Decoder::releaseUnreached({QVariant::fromValue(m_entries)}, nullptr); }
    StoredEntries(const StoredEntries&) = delete;
    StoredEntries& operator=(const StoredEntries&) = delete;

    const Record& operator*() const { return m_entries; }
    const Record* operator->() const { return &m_entries; }

private:
    Record m_entries;
};
