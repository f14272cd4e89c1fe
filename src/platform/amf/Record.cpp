#include "platform/amf/Record.h"

namespace {
constexpr int kMaxCompareDepth = 64;
}

Record::Record() : d(QSharedPointer<Data>::create()) {}

Record::Record(const QString& className) : Record() { d->className = className; }

Record Record::fromMap(const QVariantMap& map, const QString& className) {
    Record record(className);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        record.set(it.key(), it.value());
    return record;
}

QString Record::className() const { return d->className; }
void Record::setClassName(const QString& className) { d->className = className; }

bool Record::contains(const QString& key) const { return d->values.contains(key); }

QVariant Record::value(const QString& key, const QVariant& fallback) const {
    auto it = d->values.constFind(key);
    return it == d->values.cend() ? fallback : it.value();
}

void Record::set(const QString& key, const QVariant& value) {
    auto it = d->values.find(key);
    if (it == d->values.end()) {
        d->keys.append(key);
        d->values.insert(key, value);
    } else {
        it.value() = value;
    }
}

void Record::remove(const QString& key) {
    const int index = d->keys.indexOf(key);
    if (index < 0)
        return;
    if (index < d->sealedCount)
        --d->sealedCount;
    d->keys.removeAt(index);
    d->values.remove(key);
}

void Record::clear() {
    d->keys.clear();
    d->values.clear();
    d->sealedCount = 0;
}

QStringList Record::keys() const { return d->keys; }
int Record::size() const { return int(d->keys.size()); }
bool Record::isEmpty() const { return d->keys.isEmpty(); }
int Record::sealedCount() const { return d->sealedCount; }
void Record::setSealedCount(int count) { d->sealedCount = qBound(0, count, int(d->keys.size())); }

bool Record::equals(const Record& other) const {
    return variantDeepEquals(QVariant::fromValue(*this), QVariant::fromValue(other));
}

QVariantMap Record::toMap() const {
    QVariantMap map;
    for (const QString& key : d->keys)
        map.insert(key, d->values.value(key));
    return map;
}

Record Record::shallowCopy() const {
    Record copy(d->className);
    copy.d->keys = d->keys;
    copy.d->values = d->values;
    copy.d->sealedCount = d->sealedCount;
    return copy;
}

bool Record::isRecord(const QVariant& value) { return value.metaType() == QMetaType::fromType<Record>(); }

Record Record::from(const QVariant& value) {
    if (isRecord(value))
        return value.value<Record>();
    if (value.metaType().id() == QMetaType::QVariantMap)
        return fromMap(value.toMap());
    return Record();
}

bool variantDeepEquals(const QVariant& a, const QVariant& b, int depth) {
    if (depth > kMaxCompareDepth)
        return false;
    const bool aRecord = Record::isRecord(a), bRecord = Record::isRecord(b);
    if (aRecord || bRecord) {
        if (!(aRecord && bRecord))
            return false;
        const Record ra = a.value<Record>(), rb = b.value<Record>();
        if (ra.isSameObject(rb))
            return true;
        if (ra.className() != rb.className() || ra.keys() != rb.keys())
            return false;
        for (const QString& key : ra.keys())
            if (!variantDeepEquals(ra.value(key), rb.value(key), depth + 1))
                return false;
        return true;
    }
    if (a.metaType().id() == QMetaType::QVariantList && b.metaType().id() == QMetaType::QVariantList) {
        const QVariantList la = a.toList(), lb = b.toList();
        if (la.size() != lb.size())
            return false;
        for (qsizetype i = 0; i < la.size(); ++i)
            if (!variantDeepEquals(la[i], lb[i], depth + 1))
                return false;
        return true;
    }
    if (a.metaType().id() == QMetaType::QVariantMap && b.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap ma = a.toMap(), mb = b.toMap();
        if (ma.keys() != mb.keys())
            return false;
        for (auto it = ma.cbegin(); it != ma.cend(); ++it)
            if (!variantDeepEquals(it.value(), mb.value(it.key()), depth + 1))
                return false;
        return true;
    }
    return a == b;
}
