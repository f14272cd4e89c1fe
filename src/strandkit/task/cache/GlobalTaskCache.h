#pragma once

#include <QHash>
#include <QObject>

#include "strandkit/task/cache/ITaskCache.h"

namespace strandkit {

// Results kept for the whole run in one process-wide table, by cache id and argument key.
// Every cache object with the same globalId reads and writes the same entries; nothing
// expires and nothing is written to the device. Screens name ids after the list they cache,
// "<locator field>.<method>" (such as "logService.GetLogActivityByPage"), and clear exactly
// that id after they changed the list's data on the server.
class GlobalTaskCache : public QObject, public ITaskCache {
    Q_OBJECT
    Q_PROPERTY(QString globalId READ globalId WRITE setGlobalId NOTIFY globalIdChanged)

public:
    static inline const QString GLOBAL_ID = QStringLiteral("__GLOBAL_ID__");

    explicit GlobalTaskCache(const QString& globalId = GLOBAL_ID, QObject* owner = nullptr);

    QString globalId() const { return m_globalId; }
    void setGlobalId(const QString& value);

    // Empties the entries of one id (also when it had none).
    static void clearCache(const QString& id);
    // Empties every id: at logout and at a hospital switch, since keys hold neither the
    // member nor the hospital that the wrappers add to each call.
    static void clearAll();

    bool isCached(const QString& key) const override;
    QVariant getResult(const QString& key) const override;
    void saveCache(const QString& key, const QVariant& value) override;
    void clear() override;

Q_SIGNALS:
    void globalIdChanged();

protected:
    using Entries = QHash<QString, QVariant>;
    // The process-wide table, made at its first use.
    static QHash<QString, Entries>& table();

private:
    QString m_globalId;
};

} // namespace strandkit
