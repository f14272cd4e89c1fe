/*
 * Moves the marked properties of a model to and from a key-value store named after its class. The
 * static calls go through the single instance, whose constructor registers the model class aliases
 * before any store is touched. save() gathers the fields into one record and writes it in one
 * update. restore() assigns stored values field by field, then releases models that found no
 * owner. The instance keeps one last error for all models, so the next operation overwrites it.
 */
#include "strandkit/utils/SimpleConfigration.h"

#include <QDebug>
#include <QMetaObject>

#include "model/ModelClassAliases.h"
#include "platform/amf/Record.h"
#include "platform/store/KeyValueStore.h"

namespace strandkit {

namespace {
// Only a missing or null value counts as none; a stored false or 0 is a real value and is
// restored.
bool isNone(const QVariant& value) {
    return !value.isValid() || value.isNull();
}
} // namespace

SimpleConfigration::SimpleConfigration() {
    ModelClassAliases::registerAll();
}

SimpleConfigration* SimpleConfigration::getInstance() {
    static SimpleConfigration instance;
    return &instance;
}

void SimpleConfigration::saveConfiguration(QObject* model) {
    getInstance()->save(model);
}

void SimpleConfigration::loadConfiguration(QObject* model) {
    getInstance()->restore(model);
}

void SimpleConfigration::clearConfiguration(QObject* model) {
    getInstance()->clear(model);
}

// The model must not be null; save(), restore() and clear() check that first. The name comes from
// the object's own class, so a subclass with Q_OBJECT has a store apart from its base, and
// renaming a class leaves its saved settings under the former name.
QString SimpleConfigration::storeName(const QObject* model) {
    return QString::fromLatin1(model->metaObject()->className())
        .replace(QLatin1String("::"), QLatin1String("."));
}

QStringList SimpleConfigration::configFields(const QObject* model) {
    return ModelFields::markedFields(model->metaObject());
}

// Called after each store access, also with an empty text, which wipes the failure of an earlier
// call.
void SimpleConfigration::setError(const QString& error) {
    m_lastError = error;
    // Names only: the values (a remembered login among them) never reach the log.
    if (!error.isEmpty())
        qWarning().noquote() << "settings store:" << error;
}

void SimpleConfigration::save(QObject* model) {
    if (!model)
        return;
    Record entries;
    for (const QString& field : configFields(model))
        entries.set(field, model->property(field.toLatin1().constData()));
    QString error;
    KeyValueStore(storeName(model)).update(entries, &error);
    setError(error);
}

void SimpleConfigration::restore(QObject* model) {
    if (!model)
        return;
    QString error;
    const Record stored = KeyValueStore(storeName(model)).read(&error);
    setError(error);
    for (const QString& field : configFields(model)) {
        // A field without an entry keeps the value the model already has, such as its default.
        if (!stored.contains(field))
            continue;
        const QVariant value = stored.value(field);
        if (isNone(value))
            continue;
        if (!ModelFields::assign(model, field, value))
            qWarning().noquote() << "settings store: the stored" << field << "of"
                                 << storeName(model) << "does not fit the field";
    }
    // Models that a field did not take (a mismatched entry) are ours to drop.
    for (const QString& key : stored.keys())
        ModelFields::releaseUnowned(stored.value(key));
}

void SimpleConfigration::clear(QObject* model) {
    if (!model)
        return;
    QString error;
    KeyValueStore(storeName(model)).clear(&error);
    setError(error);
}

} // namespace strandkit
