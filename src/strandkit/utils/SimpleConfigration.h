#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "model/ModelFields.h"

namespace strandkit {

// The settings store: keeps the marked fields of a model in the model class's own
// device store and gives them back at the next start. A field is marked with
//
//   Q_CLASSINFO("Config", "configVersion")
//   Q_PROPERTY(int configVersion READ configVersion WRITE setconfigVersion NOTIFY ...)
//
// Each entry is the field's value whole, so nested models, lists and dictionaries come
// back with their types and fields. A save reaches the device before it returns.
// Failures are not reported to the caller: a store that cannot be read restores nothing,
// one that cannot be written keeps its former contents; lastError() tells which.
class SimpleConfigration {
public:
    static constexpr const char* ANOTATION_NAME = ModelFields::ConfigMark;

    static SimpleConfigration* getInstance();

    static void saveConfiguration(QObject* model);
    static void loadConfiguration(QObject* model);
    static void clearConfiguration(QObject* model);

    // Writes every marked field into the model's store.
    void save(QObject* model);
    // Reads every marked field the store holds a value (not none) for.
    void restore(QObject* model);
    // Removes every entry of the model's store; the model is left as it is.
    void clear(QObject* model);

    // The store of a model class: its qualified name with points ("ns.Class").
    static QString storeName(const QObject* model);
    // The fields of the model that the store keeps.
    static QStringList configFields(const QObject* model);

    // The last failure, empty after a call that went well.
    QString lastError() const { return m_lastError; }

private:
    SimpleConfigration();
    void setError(const QString& error);

    QString m_lastError;
};

} // namespace strandkit
