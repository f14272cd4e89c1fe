#include "platform/amf/Record.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QObject>
#include <QSet>
#include <limits>
#include <vector>

#include "platform/amf/AmfDictionary.h"
#include "platform/amf/AmfMixedArray.h"
#include "platform/amf/AmfVector.h"

namespace {
constexpr int kMaxCompareDepth = 64;
std::atomic<qint64> s_objectsAlive{0};
} // namespace

// Keeps the object alive while a write through a back-reference runs; the write is skipped
// when the object is already freed.
class Record::WriteGuard {
public:
    explicit WriteGuard(const Record& record)
        : m_pinned(record.m_owning ? nullptr : record.d) {
        if (m_pinned && !pinOwner(m_pinned))
            m_pinned = nullptr, m_allowed = false;
    }
    ~WriteGuard() {
        if (m_pinned)
            releaseOwner(m_pinned);
    }
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;
    explicit operator bool() const { return m_allowed; }

private:
    Data* m_pinned;
    bool m_allowed = true;
};

Record::Record()
    : d(new Data) {
    s_objectsAlive.fetch_add(1, std::memory_order_relaxed);
}

Record::Record(const QString& className)
    : Record() {
    d->className = className;
}

Record::Record(Data* data, bool owning)
    : d(data)
    , m_owning(owning) {
    retain();
}

Record::Record(const Record& other)
    : d(other.d)
    , m_owning(other.m_owning) {
    retain();
}

Record::Record(Record&& other) noexcept
    : d(std::exchange(other.d, nullptr))
    , m_owning(other.m_owning) {}

Record& Record::operator=(const Record& other) {
    if (this != &other) {
        other.retain();
        release();
        d = other.d;
        m_owning = other.m_owning;
    }
    return *this;
}

Record& Record::operator=(Record&& other) noexcept {
    if (this != &other) {
        release();
        d = std::exchange(other.d, nullptr);
        m_owning = other.m_owning;
    }
    return *this;
}

Record::~Record() {
    release();
}

void Record::retain() const {
    if (!d)
        return;
    if (m_owning)
        d->owners.fetch_add(1, std::memory_order_relaxed);
    else
        d->handles.fetch_add(1, std::memory_order_relaxed);
}

void Record::release() {
    if (!d)
        return;
    if (m_owning)
        releaseOwner(d);
    else
        releaseHandle(d);
    d = nullptr;
}

bool Record::pinOwner(Data* data) {
    int owners = data->owners.load(std::memory_order_relaxed);
    while (owners > 0)
        if (data->owners.compare_exchange_weak(owners, owners + 1, std::memory_order_relaxed))
            return true;
    return false;
}

void Record::releaseOwner(Data* data) {
    if (data->owners.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // Freeing a record frees the records only it owned: a queue instead of recursion, so
    // that a long chain of records cannot exhaust the stack.
    static thread_local std::vector<Data*>* queue = nullptr;
    if (queue) {
        queue->push_back(data);
        return;
    }
    std::vector<Data*> pending{data};
    queue = &pending;
    while (!pending.empty()) {
        Data* freed = pending.back();
        pending.pop_back();
        {
            std::vector<Slot> values = std::move(freed->values);
            freed->values = std::vector<Slot>();
            freed->keys = QStringList();
            freed->index = QHash<QString, int>();
            freed->indexValid = false;
            freed->className = QString();
            freed->sealedCount = 0;
            destroyAll(values);
        }
        s_objectsAlive.fetch_sub(1, std::memory_order_relaxed);
        releaseHandle(freed);
    }
    queue = nullptr;
}

Record::Slot Record::toSlot(const QVariant& value) {
    Slot slot;
    slot.number = 0;
    slot.size = 0;
    const QMetaType type = value.metaType();
    switch (type.id()) {
    case QMetaType::UnknownType:
        slot.kind = Slot::Invalid;
        return slot;
    case QMetaType::Bool:
        slot.kind = Slot::Bool;
        slot.number = *static_cast<const bool*>(value.constData());
        return slot;
    case QMetaType::Int:
        slot.kind = Slot::Int;
        slot.number = *static_cast<const int*>(value.constData());
        return slot;
    case QMetaType::Double:
        slot.kind = Slot::Double;
        slot.real = *static_cast<const double*>(value.constData());
        return slot;
    case QMetaType::QString: {
        slot = textSlot(*static_cast<const QString*>(value.constData()));
        if (slot.kind != Slot::Boxed)
            return slot;
        break;
    }
    case QMetaType::QDateTime: {
        const QDateTime& date = *static_cast<const QDateTime*>(value.constData());
        if (date.isValid() && date.timeSpec() == Qt::UTC) {
            slot.kind = Slot::UtcDate;
            slot.number = date.toMSecsSinceEpoch();
            return slot;
        }
        break;
    }
    default:
        if (type == QMetaType::fromType<Record>()) {
            const Record& record = *static_cast<const Record*>(value.constData());
            if (!record.d)
                break;
            record.retain();
            slot.kind = record.m_owning ? Slot::Owner : Slot::Back;
            slot.pointer = record.d;
            return slot;
        }
        break;
    }
    slot.kind = Slot::Boxed;
    slot.pointer = new QVariant(value);
    return slot;
}

Record::Slot Record::textSlot(const QString& value) {
    Slot slot = scalarSlot(Slot::NullText, 0);
    if (value.isNull())
        return slot;
    // Kept as its data when the text starts its block, as a decoded string does.
    QString& text = const_cast<QString&>(value); // only its data pointer is read
    QString::DataPointer& data = text.data_ptr();
    QArrayData* block = data.d_ptr();
    if (block && text.size() <= std::numeric_limits<qint32>::max() &&
        data.data() == QTypedArrayData<char16_t>::dataStart(
                           block, alignof(QTypedArrayData<char16_t>::AlignmentDummy))) {
        block->ref();
        slot.kind = Slot::Text;
        slot.pointer = block;
        slot.size = qint32(text.size());
        return slot;
    }
    slot.kind = Slot::Boxed; // the caller boxes it
    return slot;
}

QString Record::slotText(const Slot& slot) {
    auto* block = static_cast<QTypedArrayData<char16_t>*>(slot.pointer);
    block->ref();
    return QString(
        QString::DataPointer(block,
                             QTypedArrayData<char16_t>::dataStart(
                                 block, alignof(QTypedArrayData<char16_t>::AlignmentDummy)),
                             slot.size));
}

void Record::adoptFields(const QStringList& keys, std::vector<Slot>&& fields) {
    const WriteGuard guard(*this);
    std::vector<Slot> taken = std::move(fields);
    if (!guard) {
        destroyAll(taken);
        return;
    }
    for (size_t i = size_t(keys.size()); i < taken.size(); ++i)
        destroy(taken[i]);
    taken.resize(size_t(keys.size()), scalarSlot(Slot::Invalid, 0));
    d->keys = keys;
    std::swap(taken, d->values);
    d->indexValid = false;
    d->sealedCount = qBound(0, d->sealedCount, int(keys.size()));
    destroyAll(taken);
}

QVariant Record::fromSlot(const Slot& slot) {
    switch (slot.kind) {
    case Slot::Invalid:
        return {};
    case Slot::Bool:
        return QVariant(slot.number != 0);
    case Slot::Int:
        return QVariant(int(slot.number));
    case Slot::Double:
        return QVariant(slot.real);
    case Slot::NullText:
        return QVariant(QString());
    case Slot::Text:
        return QVariant(slotText(slot));
    case Slot::UtcDate:
        return QVariant(QDateTime::fromMSecsSinceEpoch(slot.number, Qt::UTC));
    case Slot::Owner:
    case Slot::Back: {
        const Record record(static_cast<Data*>(slot.pointer), slot.kind == Slot::Owner);
        return QVariant::fromValue(record);
    }
    case Slot::Boxed:
        return *static_cast<const QVariant*>(slot.pointer);
    }
    return {};
}

void Record::destroy(Slot& slot) {
    switch (slot.kind) {
    case Slot::Text: {
        auto* block = static_cast<QArrayData*>(slot.pointer);
        if (!block->deref())
            QTypedArrayData<char16_t>::deallocate(block);
        break;
    }
    case Slot::Owner:
        releaseOwner(static_cast<Data*>(slot.pointer));
        break;
    case Slot::Back:
        releaseHandle(static_cast<Data*>(slot.pointer));
        break;
    case Slot::Boxed:
        delete static_cast<QVariant*>(slot.pointer);
        break;
    default:
        break;
    }
    slot.kind = Slot::Invalid;
}

void Record::destroyAll(std::vector<Slot>& fields) {
    // Moved out first: what the values free may look at this record through a
    // back-reference, and must find it empty.
    std::vector<Slot> freed = std::move(fields);
    fields = std::vector<Slot>();
    for (Slot& slot : freed)
        destroy(slot);
}

qint64 Record::objectsAlive() {
    return s_objectsAlive.load(std::memory_order_relaxed);
}

void Record::releaseHandle(Data* data) {
    if (data->handles.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete data;
}

Record Record::backReference() const {
    return Record(d, false);
}

bool Record::isAlive() const {
    return m_owning || d->owners.load(std::memory_order_relaxed) > 0;
}

Record Record::fromMap(const QVariantMap& map, const QString& className) {
    Record record(className);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        record.set(it.key(), it.value());
    return record;
}

QString Record::className() const {
    return d->className;
}
void Record::setClassName(const QString& className) {
    if (const WriteGuard guard(*this); guard)
        d->className = className;
}

int Record::indexOf(const QString& key) const {
    // A linear scan beats hashing for the small objects servers send.
    constexpr int kLinearLimit = 12;
    const qsizetype count = d->keys.size();
    if (count <= kLinearLimit) {
        for (qsizetype i = 0; i < count; ++i)
            if (d->keys.at(i) == key)
                return int(i);
        return -1;
    }
    if (!d->indexValid) {
        d->index.clear();
        d->index.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            d->index.insert(d->keys.at(i), int(i));
        d->indexValid = true;
    }
    return d->index.value(key, -1);
}

bool Record::contains(const QString& key) const {
    return indexOf(key) >= 0;
}

QVariant Record::value(const QString& key, const QVariant& fallback) const {
    const int i = indexOf(key);
    return i < 0 ? fallback : fromSlot(d->values[size_t(i)]);
}

QVariant Record::valueAt(int index) const {
    return index >= 0 && size_t(index) < d->values.size() ? fromSlot(d->values[size_t(index)])
                                                          : QVariant();
}

void Record::set(const QString& key, const QVariant& value) {
    const WriteGuard guard(*this);
    if (!guard)
        return;
    const int i = indexOf(key);
    Slot slot = toSlot(value);
    if (i >= 0) {
        // The old value goes after the new one is in place: freeing it may reach this record.
        std::swap(slot, d->values[size_t(i)]);
        destroy(slot);
        return;
    }
    d->keys.append(key);
    d->values.push_back(slot);
    if (d->indexValid)
        d->index.insert(key, int(d->keys.size() - 1));
}

void Record::assign(const QStringList& keys, QVariantList values) {
    const WriteGuard guard(*this);
    if (!guard)
        return;
    std::vector<Slot> fields;
    fields.reserve(size_t(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i)
        fields.push_back(i < values.size() ? toSlot(values.at(i)) : toSlot(QVariant()));
    values = QVariantList();
    d->keys = keys;
    std::swap(fields, d->values);
    d->indexValid = false;
    destroyAll(fields);
    d->sealedCount = qBound(0, d->sealedCount, int(keys.size()));
}

void Record::remove(const QString& key) {
    const WriteGuard guard(*this);
    if (!guard)
        return;
    const int index = indexOf(key);
    if (index < 0)
        return;
    if (index < d->sealedCount)
        --d->sealedCount;
    d->keys.removeAt(index);
    Slot removed = d->values[size_t(index)];
    d->values.erase(d->values.begin() + index);
    d->indexValid = false;
    destroy(removed);
}

void Record::clear() {
    const WriteGuard guard(*this);
    if (!guard)
        return;
    d->keys.clear();
    d->index.clear();
    d->indexValid = false;
    d->sealedCount = 0;
    destroyAll(d->values);
}

QStringList Record::keys() const {
    return d->keys;
}
int Record::size() const {
    return int(d->keys.size());
}
bool Record::isEmpty() const {
    return d->keys.isEmpty();
}
int Record::sealedCount() const {
    return d->sealedCount;
}
void Record::setSealedCount(int count) {
    if (const WriteGuard guard(*this); !guard)
        return;
    d->sealedCount = qBound(0, count, int(d->keys.size()));
}

int Record::sealedMemberCount() const {
    if (d->sealedCount > 0)
        return d->sealedCount;
    const bool dynamicByDefault = d->dynamic == 1 || (d->dynamic < 0 && d->className.isEmpty());
    return dynamicByDefault ? 0 : int(d->keys.size());
}

bool Record::isDynamic() const {
    return d->dynamic == 1 || sealedMemberCount() < d->keys.size() ||
           (d->dynamic < 0 && d->className.isEmpty());
}
bool Record::hasExplicitDynamic() const {
    return d->dynamic >= 0;
}
void Record::setDynamic(bool dynamic) {
    if (const WriteGuard guard(*this); !guard)
        return;
    d->dynamic = dynamic ? 1 : 0;
}

bool Record::equals(const Record& other) const {
    return variantDeepEquals(QVariant::fromValue(*this), QVariant::fromValue(other));
}

QVariantMap Record::toMap() const {
    QVariantMap map;
    for (qsizetype i = 0; i < d->keys.size(); ++i)
        map.insert(d->keys.at(i), fromSlot(d->values[size_t(i)]));
    return map;
}

Record Record::shallowCopy() const {
    Record copy(d->className);
    copy.d->keys = d->keys;
    copy.d->values.reserve(d->values.size());
    for (const Slot& slot : d->values)
        copy.d->values.push_back(toSlot(fromSlot(slot)));
    copy.d->sealedCount = d->sealedCount;
    copy.d->dynamic = d->dynamic;
    return copy;
}

QList<Record> Record::reachableFrom(const QVariant& root, QList<const QObject*>* objects) {
    // Walks with an explicit stack: graphs from the wire may be deep. Lists share their data
    // between copies, and a decoded graph may hold one list many times over (references
    // double it at each level): each is walked once, by the identity of its data.
    QList<QVariant> pending{root};
    QSet<const void*> seen;
    // What the walk read out of properties lives only here; kept, so that a freed list's
    // address cannot come back as another list's.
    QVariantList held;
    const auto firstTime = [&seen](const void* identity) {
        if (!identity || seen.contains(identity))
            return false;
        seen.insert(identity);
        return true;
    };
    QList<Record> reached;
    while (!pending.isEmpty()) {
        const QVariant value = pending.takeLast();
        const QMetaType type = value.metaType();
        if (type == QMetaType::fromType<Record>()) {
            const Record record = value.value<Record>();
            if (!firstTime(record.identity()))
                continue;
            reached.append(record);
            for (const Slot& slot : record.d->values)
                if (slot.kind >= Slot::Owner) // records and other held values
                    pending.append(fromSlot(slot));
        } else if (type.id() == QMetaType::QVariantList) {
            const QVariantList list = value.toList();
            if (!firstTime(list.constData()))
                continue;
            held.append(value);
            pending.append(list);
        } else if (type.id() == QMetaType::QVariantMap) {
            for (const QVariant& item : value.toMap())
                pending.append(item);
        } else if (type.id() == QMetaType::QVariantHash) {
            for (const QVariant& item : value.toHash())
                pending.append(item);
        } else if (type == QMetaType::fromType<AmfMixedArray>()) {
            const AmfMixedArray array = value.value<AmfMixedArray>();
            if (firstTime(array.named.constData())) {
                held.append(value);
                for (const auto& entry : array.named)
                    pending.append(entry.second);
            }
            pending.append(QVariant::fromValue(array.dense));
        } else if (type == QMetaType::fromType<AmfVector>()) {
            pending.append(QVariant::fromValue(value.value<AmfVector>().items));
        } else if (type == QMetaType::fromType<AmfDictionary>()) {
            const AmfDictionary dictionary = value.value<AmfDictionary>();
            if (!firstTime(dictionary.entries.constData()))
                continue;
            held.append(value);
            for (const auto& entry : dictionary.entries)
                pending << entry.first << entry.second;
        } else if (type.flags() & QMetaType::PointerToQObject) {
            const QObject* object = *static_cast<QObject* const*>(value.constData());
            if (!firstTime(object))
                continue;
            if (objects)
                objects->append(object);
            const QMetaObject* meta = object->metaObject();
            for (int i = 0; i < meta->propertyCount(); ++i)
                pending.append(meta->property(i).read(object));
        } else if (type.flags() & QMetaType::IsGadget) {
            const QMetaObject* meta = type.metaObject();
            for (int i = 0; i < meta->propertyCount(); ++i)
                pending.append(meta->property(i).readOnGadget(value.constData()));
        }
    }
    return reached;
}

void Record::clearGraph(const QVariant& root) {
    const QList<Record> reached = reachableFrom(root);
    for (Record record : reached)
        record.clear();
}

bool Record::isRecord(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<Record>();
}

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
        for (int i = 0; i < ra.size(); ++i)
            if (!variantDeepEquals(ra.valueAt(i), rb.valueAt(i), depth + 1))
                return false;
        return true;
    }
    if (a.metaType().id() == QMetaType::QVariantList &&
        b.metaType().id() == QMetaType::QVariantList) {
        const QVariantList la = a.toList(), lb = b.toList();
        if (la.size() != lb.size())
            return false;
        for (qsizetype i = 0; i < la.size(); ++i)
            if (!variantDeepEquals(la[i], lb[i], depth + 1))
                return false;
        return true;
    }
    if (a.metaType().id() == QMetaType::QVariantMap &&
        b.metaType().id() == QMetaType::QVariantMap) {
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
