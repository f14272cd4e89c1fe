#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QStringList>
#include <QVariant>

class QObject;

// A server object: an optional class alias and fields in the order they arrived.
// Copies share one object, so an in-place change is seen by every holder, as the
// servers' object graphs and the screens' edits of rows expect.
class Record {
public:
    Record();
    explicit Record(const QString& className);
    static Record fromMap(const QVariantMap& map, const QString& className = {});

    QString className() const;
    void setClassName(const QString& className);

    bool contains(const QString& key) const;
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    QVariant operator[](const QString& key) const { return value(key); }
    // Sets a field; a new key goes after the existing ones.
    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void clear();

    QStringList keys() const;
    int size() const;
    bool isEmpty() const;

    // How many leading keys are the class's sealed members (the rest are dynamic).
    int sealedCount() const;
    void setSealedCount(int count);
    // Whether the object takes members beyond its sealed ones. Unless set (the decoder sets
    // it from the stream), an object without a class alias is dynamic and a typed one is
    // dynamic only when it holds keys past its sealed count.
    bool isDynamic() const;
    // The leading keys an encoder writes as sealed members: the sealed count when set, else
    // every key of a typed object that is not marked dynamic, else none.
    int sealedMemberCount() const;
    bool hasExplicitDynamic() const;
    void setDynamic(bool dynamic);

    // Fast fill for decoders: replaces every field at once (keys must be unique).
    void assign(const QStringList& keys, QVariantList values);
    // The value at a key position, in key order.
    QVariant valueAt(int index) const;

    // Same object (identity), as with the servers' references.
    bool operator==(const Record& other) const { return d == other.d; }
    bool operator!=(const Record& other) const { return d != other.d; }
    bool isSameObject(const Record& other) const { return d == other.d; }
    const void* identity() const { return d.data(); }

    // Field-by-field comparison; nested records and lists compare deeply, bounded in depth.
    bool equals(const Record& other) const;

    QVariantMap toMap() const;
    Record shallowCopy() const;

    static bool isRecord(const QVariant& value);
    // Copies share their object, so a graph whose records refer back to each other (as a
    // decoded cycle does) keeps itself alive. This empties every record reachable from the
    // value, so that such a graph is freed once its holders let go.
    static void clearGraph(const QVariant& root);
    // Every record reachable from the value (through lists, maps, records, wire values and
    // the properties of QObjects and gadgets), once each; the QObjects met on the way too.
    static QList<Record> reachableFrom(const QVariant& root,
                                       QList<const QObject*>* objects = nullptr);
    static Record from(const QVariant& value);

private:
    struct Data {
        QString className;
        QStringList keys;
        QVariantList values; // parallel to keys
        // Built on demand for larger objects; small ones are searched in order.
        mutable QHash<QString, int> index;
        mutable bool indexValid = false;
        int sealedCount = 0;
        signed char dynamic = -1; // -1 not set, 0 sealed, 1 dynamic
    };
    int indexOf(const QString& key) const;
    QSharedPointer<Data> d;
};

// Deep equality of plain values, records and lists (records by fields, not identity).
bool variantDeepEquals(const QVariant& a, const QVariant& b, int depth = 0);

// A shared handle moves like a pointer, so QVariant keeps it inline.
Q_DECLARE_TYPEINFO(Record, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Record)
