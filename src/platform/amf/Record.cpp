/*
 * Stores a record as a reference-counted Data block: a Shape with class name and keys, which many
 * objects may share, and compact values each tagged with a kind. Writes turn QVariants into slots
 * with toSlot(), reads turn them back with fromSlot(), and destroy() lets go of what a slot holds.
 * Owners keep the fields alive and handles keep the block alive, so a back-reference may outlast
 * the fields and then sees an empty object. Keys and values match by position, so every change
 * must keep the two in step.
 */
#include "platform/amf/Record.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QObject>
#include <QSet>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <vector>

#include "platform/amf/AmfDictionary.h"
#include "platform/amf/AmfMixedArray.h"
#include "platform/amf/AmfVector.h"
#include "platform/amf/QtLayoutChecks.h"

namespace {
constexpr int kMaxCompareDepth = 64;
// Counts objects that still have an owner. An emptied block kept only by back-references is no
// longer included.
std::atomic<qint64> s_objectsAlive{0};
} // namespace

// Keeps the object alive while a write through a back-reference runs; the write is skipped
// when the object is already freed.
class Record::WriteGuard {
public:
    // An owning record already counts as an owner and needs no pin. A back-reference takes a
    // temporary ownership, because a value freed during the write could otherwise release the last
    // owner.
    explicit WriteGuard(const Record& record)
        : m_pinned(record.m_owning ? nullptr : record.d) {
        if (m_pinned && !pinOwner(m_pinned))
            m_pinned = nullptr, m_allowed = false;
    }
    // The pin may have become the last ownership, in which case the object is emptied here, after
    // the write is done.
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

// The caller receives the single reference of the new shape. The dynamic flag is -1 while unset,
// otherwise 0 or 1.
Record::Shape* Record::newShape(const QString& className, const QStringList& keys, int sealedCount,
                                signed char dynamic) {
    auto* shape = new Shape;
    shape->className = className;
    shape->keys = keys;
    shape->sealedCount = sealedCount;
    shape->dynamic = dynamic;
    indexKeys(shape);
    return shape;
}

// Shared by every object without alias or keys; never freed, never written.
Record::Shape* Record::emptyShape() {
    static Shape* const empty = [] {
        auto* shape = new Shape;
        shape->immortal = true;
        return shape;
    }();
    return empty;
}

void Record::releaseShape(Shape* shape) {
    // The acquire-release decrement makes the writes of other threads visible to the one that
    // deletes. Each listed successor is held by a reference, which has to be given back first.
    if (!shape->immortal && shape->ref.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        dropSuccessors(shape);
        delete shape;
    }
}

namespace {
// Shapes may be shared between threads; their successor lists change under this lock.
std::mutex s_successorsLock;
} // namespace

// Finds or builds the shape with one more key and returns it with a reference for the caller. Two
// objects that share the shape {id} and both gain "name" end up sharing one {id, name}, as long as
// it was remembered in the list.
Record::Shape* Record::successorOf(Shape* shape, const QString& key) {
    const std::lock_guard<std::mutex> lock(s_successorsLock);
    for (const auto& [gained, next] : shape->successors) {
        if (gained == key) {
            retainShape(next);
            return next;
        }
    }
    QStringList keys = shape->keys;
    keys.append(key);
    Shape* next = newShape(shape->className, keys, shape->sealedCount, shape->dynamic);
    // The empty shape lives for ever: what grew from it would too.
    if (!shape->immortal && shape->keys.size() < kMaxSuccessorKeys &&
        shape->successors.size() < kMaxSuccessors) {
        shape->successors.emplace_back(key, next);
        retainShape(next); // one for the list, one for the caller
    }
    // A shape that was not listed has just the caller's reference, so the next object to gain this
    // key gets another one.
    return next;
}

void Record::dropSuccessors(Shape* shape) {
    std::vector<std::pair<QString, Shape*>> successors;
    {
        // The list is only swapped out under the lock. Releasing a shape may call this method
        // again for its own successors, and locking the same mutex twice in one thread would
        // deadlock.
        const std::lock_guard<std::mutex> lock(s_successorsLock);
        successors.swap(shape->successors);
    }
    for (auto& entry : successors)
        releaseShape(entry.second);
}

// Must run after any change that moves key positions. Up to kLinearLimit keys the index stays
// empty and indexOf() scans the list.
void Record::indexKeys(Shape* shape) {
    shape->index.clear();
    const qsizetype count = shape->keys.size();
    if (count <= kLinearLimit)
        return;
    shape->index.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        shape->index.insert(shape->keys.at(i), int(i));
}

// The shape of this object alone, copied first when others share it.
Record::Shape* Record::mutableShape() {
    Shape* shape = d->shape;
    // A single reference means no other object can see an edit in place. The immortal empty shape
    // is always copied, whatever its count.
    if (!shape->immortal && shape->ref.load(std::memory_order_acquire) == 1) {
        dropSuccessors(shape); // they extend the keys as they were
        return shape;
    }
    Shape* own = newShape(shape->className, shape->keys, shape->sealedCount, shape->dynamic);
    // The copy is made and installed before the old shape is released, since that release may
    // delete it.
    d->shape = own;
    releaseShape(shape);
    return own;
}

Record::Data* Record::newData(quint32 capacity) {
    // The block after the header has room for the address of a block of their own.
    void* block = ::operator new(sizeof(Data) + std::max(fieldBytes(capacity), sizeof(void*)));
    // Header, values and kinds share one allocation. The new block carries one ownership, which
    // the constructors take over without calling retain().
    Data* data = new (block) Data;
    data->shape = emptyShape();
    retainShape(data->shape);
    data->room = capacity;
    s_objectsAlive.fetch_add(1, std::memory_order_relaxed);
    return data;
}

// Reached when the last handle goes. Values moved to an external block need their own delete;
// inline ones go with the header. The block was made with placement new, hence the explicit
// destructor call.
void Record::freeData(Data* data) {
    if (!data->valuesInline())
        ::operator delete(data->values());
    releaseShape(data->shape);
    data->~Data();
    ::operator delete(data);
}

void Record::reserveFields(Data* data, quint32 capacity) {
    const quint32 old = data->capacity();
    if (capacity <= old)
        return;
    // Grows to at least four fields and at least double: from 0, asking for 1 gives 4, and the
    // fifth field then gives 8. Adding keys one by one thus seldom copies.
    capacity = std::max(capacity, std::max<quint32>(4, old * 2));
    Value* from = data->values();
    auto* values = static_cast<Value*>(::operator new(fieldBytes(capacity)));
    // The bits are moved, not duplicated, so no reference count changes and the old block must not
    // be destroyed field by field.
    std::memcpy(values, from, data->count * sizeof(Value));
    // Where the kinds start depends on the capacity, so they need a copy of their own. Two kinds
    // share a byte: five fields take three bytes.
    std::memcpy(Data::kindsOf(values, capacity), Data::kindsOf(from, old),
                (size_t(data->count) + 1) / 2);
    if (!data->valuesInline())
        ::operator delete(from);
    *reinterpret_cast<Value**>(data + 1) = values;
    // The room field also carries the flag that tells values() to follow the address stored after
    // the header.
    data->room = capacity | Data::kExternal;
}

Record Record::withCapacity(quint32 capacity) {
    return Record(newData(capacity), AdoptTag{});
}

Record::Record()
    : d(newData(0)) {}

Record::Record(const QString& className)
    : d(newData(0)) {
    // Only a null name keeps the shared empty shape; a name that is empty but not null gets a
    // shape of its own.
    if (!className.isNull()) {
        releaseShape(d->shape);
        d->shape = newShape(className, {}, 0, -1);
    }
}

Record::Record(Data* data, AdoptTag)
    : d(data) {}

Record::Record(Data* data, bool owning)
    : d(data)
    , m_owning(owning) {
    // Which count goes up depends on m_owning, so that member must be set before this call.
    retain();
}

Record::Record(const Record& other)
    : d(other.d)
    , m_owning(other.m_owning) {
    retain();
}

// Takes over the reference without touching a count. The source is left without an object, which
// retain() and release() accept, while the accessors need a record that has one.
Record::Record(Record&& other) noexcept
    : d(std::exchange(other.d, nullptr))
    , m_owning(other.m_owning) {}

Record& Record::operator=(const Record& other) {
    if (this != &other) {
        // The new object is retained before the old one is released, because the old one may hold
        // the last reference to it.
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

// Adds an ownership only while one exists, so an object whose last owner is gone is not revived. A
// failed exchange reloads the count, and the loop then tests the fresh value.
bool Record::pinOwner(Data* data) {
    int owners = data->owners.load(std::memory_order_relaxed);
    while (owners > 0)
        if (data->owners.compare_exchange_weak(owners, owners + 1, std::memory_order_relaxed))
            return true;
    return false;
}

// Empties the object: the values go after it reads as empty, since what they free may
// look at it through a back-reference.
void Record::destroyFields(Data* data) {
    // Everything needed to free the values is copied out first, because the object is reset before
    // the first value goes.
    const quint32 count = data->count;
    Value* values = data->values();
    const quint8* kinds = Data::kindsOf(values, data->capacity());
    const bool ownBlock = !data->valuesInline();
    data->count = 0;
    // With its external block detached, the object has no capacity until it grows again. An inline
    // block keeps its room for new fields.
    if (ownBlock)
        data->room = 0;
    Shape* shape = data->shape;
    // The keys go together with the count, so that a lookup on the emptied object finds no key
    // instead of a position without a value.
    data->shape = emptyShape();
    retainShape(data->shape);
    for (quint32 i = 0; i < count; ++i) {
        const Kind kind = Data::kindIn(kinds, i);
        // Kinds are ordered: those before Text keep their whole value in the slot.
        if (kind < Text)
            continue; // nothing held
        Slot slot{values[i], kind};
        destroy(slot);
    }
    if (ownBlock)
        ::operator delete(values);
    releaseShape(shape);
}

void Record::releaseOwner(Data* data) {
    if (data->owners.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // Freeing a record frees the records only it owned: a queue instead of recursion, so
    // that a long chain of records cannot exhaust the stack.
    static thread_local std::vector<Data*>* queue = nullptr;
    // A release made while this thread is already draining only joins the queue. For a chain A, B,
    // C, emptying A queues B and returns, and the outer loop then empties B, which queues C.
    if (queue) {
        queue->push_back(data);
        return;
    }
    std::vector<Data*> pending{data};
    queue = &pending;
    while (!pending.empty()) {
        // Taken off before its fields are destroyed, since that may push more entries and
        // reallocate the vector.
        Data* freed = pending.back();
        pending.pop_back();
        destroyFields(freed);
        s_objectsAlive.fetch_sub(1, std::memory_order_relaxed);
        // All owners together hold one handle. Back-references hold their own, so the block itself
        // may stay after this.
        releaseHandle(freed);
    }
    // The queue lives on this call's stack, so the thread's pointer to it must be cleared before
    // returning.
    queue = nullptr;
}

// The slot returned holds its own reference or allocation: the caller has to store it in a record
// or pass it to destroy(). Types without a compact form are boxed in a QVariant on the heap.
Record::Slot Record::toSlot(const QVariant& value) {
    Slot slot = scalarSlot(Invalid, 0);
    const QMetaType type = value.metaType();
    switch (type.id()) {
    case QMetaType::UnknownType:
        return slot;
    case QMetaType::Bool:
        return scalarSlot(Bool, *static_cast<const bool*>(value.constData()));
    case QMetaType::Int:
        return scalarSlot(Int, *static_cast<const int*>(value.constData()));
    case QMetaType::Double:
        return realSlot(*static_cast<const double*>(value.constData()));
    case QMetaType::QString: {
        slot = textSlot(*static_cast<const QString*>(value.constData()));
        // Boxed here is only a signal and carries no pointer yet; the allocation follows at the
        // end of the method.
        if (slot.kind != Boxed)
            return slot;
        break;
    }
    case QMetaType::QDateTime: {
        const QDateTime& date = *static_cast<const QDateTime*>(value.constData());
        // Only UTC and local times can be rebuilt from milliseconds alone. Dates with another
        // offset or zone, and invalid ones, are boxed to keep what they carry.
        if (date.isValid() && date.timeSpec() == Qt::UTC)
            return scalarSlot(UtcDate, date.toMSecsSinceEpoch());
        if (date.isValid() && date.timeSpec() == Qt::LocalTime)
            return scalarSlot(LocalDate, date.toMSecsSinceEpoch());
        break;
    }
    case QMetaType::QVariantList:
        if (static_cast<const QVariantList*>(value.constData())->isEmpty())
            return scalarSlot(EmptyList, 0);
        break;
    default:
        if (type == QMetaType::fromType<Record>()) {
            const Record& record = *static_cast<const Record*>(value.constData());
            // A moved-from record has no object to count, so it is boxed as it is.
            if (!record.d)
                break;
            record.retain();
            // The kind records which count was raised, so that destroy() lowers the same one.
            slot.kind = record.m_owning ? Owner : Back;
            slot.value.pointer = record.d;
            return slot;
        }
        break;
    }
    slot.kind = Boxed;
    slot.value.pointer = new QVariant(value);
    return slot;
}

namespace {
using TextBlock = QTypedArrayData<char16_t>;
char16_t* textStart(QArrayData* block) {
    return static_cast<char16_t*>(TextBlock::dataStart(block, alignof(TextBlock::AlignmentDummy)));
}
} // namespace

Record::Slot Record::textSlot(const QString& value) {
    Slot slot = scalarSlot(NullText, 0);
    // A null text has its own kind, so it reads back as null and not merely as empty.
    if (value.isNull())
        return slot;
    if (!textBlocksUsable()) {
        slot.kind = Boxed; // the caller boxes it
        return slot;
    }
    return blockSlot(value);
}

Record::Slot Record::blockSlot(const QString& value) {
    Slot slot = scalarSlot(NullText, 0);
    // Kept as its data when the text fills its block exactly, as a decoded string does.
    QString& text = const_cast<QString&>(value); // only its data pointer is read
    QString::DataPointer& data = text.data_ptr();
    QArrayData* block = data.d_ptr();
    // A slot stores no length, so the characters must start at the block's beginning and the
    // capacity must equal the size. A two-character text in a block for two is shared; the same
    // text in a block for ten is boxed, as is one without a block, such as a literal.
    if (block && data.data() == textStart(block) && block->allocatedCapacity() == text.size()) {
        block->ref();
        slot.kind = Text;
        slot.value.pointer = block;
        return slot;
    }
    slot.kind = Boxed; // the caller boxes it
    return slot;
}

qsizetype Record::slotTextSize(const Slot& slot) {
    return static_cast<QArrayData*>(slot.value.pointer)->allocatedCapacity();
}

const char16_t* Record::slotTextData(const Slot& slot) {
    return textStart(static_cast<QArrayData*>(slot.value.pointer));
}

QString Record::slotText(const Slot& slot) {
    auto* block = static_cast<TextBlock*>(slot.value.pointer);
    // The QString built below takes over one reference, and the slot must keep its own.
    block->ref();
    return QString(QString::DataPointer(block, textStart(block), block->allocatedCapacity()));
}

bool Record::textBlocksUsable() {
    return QtLayoutChecks::textBlocks();
}

// What a text slot assumes of a string's data block, tried on texts made as the decoder makes
// them: the characters start where the block's layout says, an exact block's capacity is the
// text's size, a slot shares the block (one more reference) and gives the same text back,
// and letting go of the slot leaves the text whole and alone again.
bool Record::textBlockLayoutHolds() {
    int exact = 0;
    for (const char* sample : {"a", "id", "The text layout of this Qt, proven at start-up"}) {
        const QString text = QString::fromUtf8(sample);
        QString& probe = const_cast<QString&>(text);
        QArrayData* block = probe.data_ptr().d_ptr();
        if (!block || probe.data_ptr().data() != textStart(block) ||
            block->allocatedCapacity() < text.size() || !text.isDetached())
            return false;
        // Calls blockSlot() directly. textSlot() would ask QtLayoutChecks, whose static is being
        // initialized by this very proof.
        Slot slot = blockSlot(text);
        if (slot.kind == Boxed)
            continue; // not an exact block: such a text is boxed anyway
        ++exact;
        const qsizetype size = text.size();
        bool holds = slot.kind == Text && !text.isDetached() && slotTextSize(slot) == size &&
                     std::memcmp(slotTextData(slot), text.utf16(), size_t(size) * 2) == 0;
        if (holds) {
            const QString back = slotText(slot);
            holds = back == text && back.constData() == text.constData() && back.size() == size;
        }
        // Runs even when a comparison failed, and the checks after it need the shared reference to
        // be gone again.
        destroy(slot);
        if (!holds || !text.isDetached() || text != QLatin1String(sample))
            return false;
    }
    // If no sample gave an exact block, nothing was proven and the answer is no.
    return exact > 0;
}

// Takes over the slots in every case and destroys them when it cannot store them, so callers never
// clean up. The shape gets a reference of its own, and the caller keeps the one it had.
void Record::adoptFields(Shape* shape, const Slot* fields, quint32 count) {
    const WriteGuard guard(*this);
    if (!guard || count != quint32(shape->keys.size())) {
        for (quint32 i = 0; i < count; ++i) {
            Slot slot = fields[i];
            destroy(slot);
        }
        return;
    }
    destroyFields(d);
    reserveFields(d, count);
    Value* values = d->values();
    quint8* kinds = Data::kindsOf(values, d->capacity());
    for (quint32 i = 0; i < count; ++i) {
        values[i] = fields[i].value;
        Data::setKindIn(kinds, i, fields[i].kind);
    }
    d->count = count;
    retainShape(shape);
    // After the swap the local pointer holds the shape destroyFields() left, which is the one to
    // release.
    std::swap(d->shape, shape);
    releaseShape(shape);
}

// Builds a fresh QVariant on each read and leaves the slot's own reference alone.
QVariant Record::fromSlot(const Slot& slot) {
    switch (slot.kind) {
    case Invalid:
        return {};
    case Bool:
        return QVariant(slot.value.number != 0);
    case Int:
        return QVariant(int(slot.value.number));
    case Double:
        return QVariant(slot.value.real);
    case NullText:
        return QVariant(QString());
    case EmptyList:
        return QVariant(QVariantList());
    case Text:
        return QVariant(slotText(slot));
    case UtcDate:
        return QVariant(QDateTime::fromMSecsSinceEpoch(slot.value.number, Qt::UTC));
    case LocalDate:
        return QVariant(QDateTime::fromMSecsSinceEpoch(slot.value.number, Qt::LocalTime));
    case Owner:
    case Back: {
        // The constructor counts the new record. A Back slot reads as a back-reference again, so
        // reading it does not keep the target alive.
        const Record record(static_cast<Data*>(slot.value.pointer), slot.kind == Owner);
        return QVariant::fromValue(record);
    }
    case Boxed:
        return *static_cast<const QVariant*>(slot.value.pointer);
    }
    return {};
}

void Record::destroy(Slot& slot) {
    switch (slot.kind) {
    case Text: {
        auto* block = static_cast<QArrayData*>(slot.value.pointer);
        // deref() returns false when the last reference is gone, and only then is the block freed.
        if (!block->deref())
            TextBlock::deallocate(block);
        break;
    }
    case Owner:
        releaseOwner(static_cast<Data*>(slot.value.pointer));
        break;
    case Back:
        releaseHandle(static_cast<Data*>(slot.value.pointer));
        break;
    case Boxed:
        delete static_cast<QVariant*>(slot.value.pointer);
        break;
    default:
        break;
    }
    // Makes a second destroy() of the same slot harmless.
    slot.kind = Invalid;
}

qint64 Record::objectsAlive() {
    return s_objectsAlive.load(std::memory_order_relaxed);
}

void Record::releaseHandle(Data* data) {
    if (data->handles.fetch_sub(1, std::memory_order_acq_rel) == 1)
        freeData(data);
}

// Raises the handle count only, so a link from a child to its parent made this way forms no
// ownership cycle.
Record Record::backReference() const {
    return Record(d, false);
}

bool Record::isAlive() const {
    // An owning record answers for itself; a back-reference has to look at the owner count.
    return m_owning || d->owners.load(std::memory_order_relaxed) > 0;
}

Record Record::fromMap(const QVariantMap& map, const QString& className) {
    Record record(className);
    // Keys arrive in the map's sorted order, which becomes the field order.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        record.set(it.key(), it.value());
    return record;
}

QString Record::className() const {
    return d->shape->className;
}
void Record::setClassName(const QString& className) {
    // An unchanged name is skipped, since mutableShape() would copy a shared shape for nothing.
    if (const WriteGuard guard(*this); guard && d->shape->className != className)
        mutableShape()->className = className;
}

int Record::indexOf(const QString& key) const {
    // A linear scan beats hashing for the small objects servers send.
    const Shape* shape = d->shape;
    const qsizetype count = shape->keys.size();
    if (count <= kLinearLimit) {
        for (qsizetype i = 0; i < count; ++i)
            if (shape->keys.at(i) == key)
                return int(i);
        return -1;
    }
    return shape->index.value(key, -1);
}

bool Record::contains(const QString& key) const {
    return indexOf(key) >= 0;
}

QVariant Record::value(const QString& key, const QVariant& fallback) const {
    const int i = indexOf(key);
    // The fallback is for a missing key only. A key that is present with an invalid value returns
    // that value.
    return i < 0 ? fallback : fromSlot(d->slot(quint32(i)));
}

QVariant Record::valueAt(int index) const {
    return index >= 0 && quint32(index) < d->count ? fromSlot(d->slot(quint32(index))) : QVariant();
}

// Replaces the value of a known key in place, or appends the key and value at the end.
void Record::set(const QString& key, const QVariant& value) {
    const WriteGuard guard(*this);
    if (!guard)
        return;
    const int i = indexOf(key);
    Slot slot = toSlot(value);
    if (i >= 0) {
        // The old value goes after the new one is in place: freeing it may reach this record.
        Slot old = d->slot(quint32(i));
        d->put(quint32(i), slot);
        destroy(old);
        return;
    }
    Shape* shape = d->shape;
    // Keys may be added in place only when this object alone holds the shape and no successor was
    // built on the present keys.
    const bool own = !shape->immortal && shape->ref.load(std::memory_order_acquire) == 1;
    if (own && shape->successors.empty()) {
        shape->keys.append(key);
        // The key that passes the limit builds the index for all keys; each later one adds just
        // its own position.
        if (shape->keys.size() == kLinearLimit + 1)
            indexKeys(shape);
        else if (shape->keys.size() > kLinearLimit)
            shape->index.insert(key, int(shape->keys.size() - 1));
    } else {
        // Others hold this shape (or once gained keys from it): the object moves on to the
        // shape that its keys and the new one make, the one others that gain it share.
        d->shape = successorOf(shape, key);
        releaseShape(shape);
    }
    // The new key already stands at position count, so the value goes there too. The count is
    // raised last, because growing copies only the values counted so far.
    reserveFields(d, d->count + 1);
    d->put(d->count, slot);
    ++d->count;
}

// Replaces all fields at once and keeps class name and dynamic flag. Keys without a value become
// invalid and surplus values are ignored: keys a, b, c with values 1, 2 leave c invalid.
void Record::assign(const QStringList& keys, QVariantList values) {
    const WriteGuard guard(*this);
    if (!guard)
        return;
    std::vector<Slot> fields;
    fields.reserve(size_t(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i)
        fields.push_back(i < values.size() ? toSlot(values.at(i)) : toSlot(QVariant()));
    values = QVariantList();
    const Shape* old = d->shape;
    // The sealed count cannot exceed the keys: 3 sealed members with 2 new keys become 2.
    Shape* shape =
        newShape(old->className, keys, qBound(0, old->sealedCount, int(keys.size())), old->dynamic);
    adoptFields(shape, fields.data(), quint32(fields.size()));
    // adoptFields() took its own reference, so the one from newShape() is given back.
    releaseShape(shape);
}

void Record::remove(const QString& key) {
    const WriteGuard guard(*this);
    if (!guard)
        return;
    const int index = indexOf(key);
    if (index < 0)
        return;
    Shape* shape = mutableShape();
    // Sealed members come first, so removing any position below the count takes one from it: with
    // 2 sealed, removing position 0 leaves 1.
    if (index < shape->sealedCount)
        --shape->sealedCount;
    shape->keys.removeAt(index);
    // Every key after the removed one moved down, so all positions are indexed anew.
    indexKeys(shape);
    Slot removed = d->slot(quint32(index));
    Value* values = d->values();
    quint8* kinds = Data::kindsOf(values, d->capacity());
    for (quint32 i = quint32(index); i + 1 < d->count; ++i) {
        values[i] = values[i + 1];
        Data::setKindIn(kinds, i, Data::kindIn(kinds, i + 1));
    }
    --d->count;
    // Destroyed last, when keys, values and count agree again, as freeing the value may reach this
    // record.
    destroy(removed);
}

void Record::clear() {
    const WriteGuard guard(*this);
    if (!guard)
        return;
    const Shape* old = d->shape;
    // Class name and explicit dynamic flag survive clearing. Their new shape is built before
    // destroyFields(), which may delete the old one.
    if (!old->className.isNull() || old->dynamic >= 0) {
        Shape* kept = newShape(old->className, {}, 0, old->dynamic);
        destroyFields(d);
        std::swap(d->shape, kept);
        releaseShape(kept);
        return;
    }
    destroyFields(d);
}

QStringList Record::keys() const {
    return d->shape->keys;
}
int Record::size() const {
    return int(d->count);
}
bool Record::isEmpty() const {
    return d->count == 0;
}
int Record::sealedCount() const {
    return d->shape->sealedCount;
}
void Record::setSealedCount(int count) {
    if (const WriteGuard guard(*this); !guard)
        return;
    // Kept between zero and the number of fields.
    count = qBound(0, count, int(d->count));
    if (d->shape->sealedCount != count)
        mutableShape()->sealedCount = count;
}

int Record::sealedMemberCount() const {
    return sealedMemberCountOf(d);
}

int Record::sealedMemberCountOf(const Data* data) {
    const Shape* shape = data->shape;
    // A positive count set on the shape wins. Otherwise a dynamic object has no sealed members and
    // any other has all sealed. With nothing set, three fields under a class name count as 3, and
    // without a name as 0.
    if (shape->sealedCount > 0)
        return shape->sealedCount;
    const bool dynamicByDefault =
        shape->dynamic == 1 || (shape->dynamic < 0 && shape->className.isEmpty());
    return dynamicByDefault ? 0 : int(data->count);
}

bool Record::isDynamic() const {
    return isDynamicOf(d);
}

bool Record::isDynamicOf(const Data* data) {
    const Shape* shape = data->shape;
    // Fields beyond the sealed ones make an object dynamic even when the flag says 0: with 2 of 3
    // sealed the answer is true.
    return shape->dynamic == 1 || sealedMemberCountOf(data) < int(data->count) ||
           (shape->dynamic < 0 && shape->className.isEmpty());
}
bool Record::hasExplicitDynamic() const {
    return d->shape->dynamic >= 0;
}
void Record::setDynamic(bool dynamic) {
    if (const WriteGuard guard(*this); !guard)
        return;
    if (d->shape->dynamic != (dynamic ? 1 : 0))
        mutableShape()->dynamic = dynamic ? 1 : 0;
}

bool Record::equals(const Record& other) const {
    return variantDeepEquals(QVariant::fromValue(*this), QVariant::fromValue(other));
}

// The class name and field order are lost, and nested records stay records.
QVariantMap Record::toMap() const {
    QVariantMap map;
    const QStringList& keys = d->shape->keys;
    for (quint32 i = 0; i < d->count; ++i)
        map.insert(keys.at(i), fromSlot(d->slot(i)));
    return map;
}

// Copies the fields one level deep: nested records are shared with the original. The extra room
// lets the caller add that many keys without a new allocation.
Record Record::shallowCopy(int room) const {
    Record copy = withCapacity(d->count + quint32(std::max(room, 0)));
    std::vector<Slot> fields;
    fields.reserve(d->count);
    // Going through a QVariant gives each new slot its own reference.
    for (quint32 i = 0; i < d->count; ++i)
        fields.push_back(toSlot(fromSlot(d->slot(i))));
    // Both objects share the shape until one of them changes its keys.
    copy.adoptFields(d->shape, fields.data(), quint32(fields.size()));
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
        // A null identity counts as seen, which skips null object pointers and containers without
        // data.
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
            const Data* data = record.d;
            // Lower kinds are plain values and texts that lead nowhere, so no QVariant is built
            // for them.
            for (quint32 i = 0; i < data->count; ++i)
                if (data->kind(i) >= Owner) // records and other held values
                    pending.append(fromSlot(data->slot(i)));
        } else if (type.id() == QMetaType::QVariantList) {
            const QVariantList list = value.toList();
            if (!firstTime(list.constData()))
                continue;
            held.append(value);
            // Appends the elements one by one, not the list as a single item.
            pending.append(list);
        } else if (type.id() == QMetaType::QVariantMap) {
            for (const QVariant& item : value.toMap())
                pending.append(item);
        } else if (type.id() == QMetaType::QVariantHash) {
            for (const QVariant& item : value.toHash())
                pending.append(item);
        } else if (type == QMetaType::fromType<AmfMixedArray>()) {
            const AmfMixedArray array = value.value<AmfMixedArray>();
            // No early continue here: the dense part has an identity of its own and must be queued
            // even when the named part was already seen.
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
            // Keys can be records or objects as well, so both halves are followed.
            for (const auto& entry : dictionary.entries)
                pending << entry.first << entry.second;
        } else if (type.flags() & QMetaType::PointerToQObject) {
            const QObject* object = *static_cast<QObject* const*>(value.constData());
            if (!firstTime(object))
                continue;
            if (objects)
                objects->append(object);
            const QMetaObject* meta = object->metaObject();
            // Starts at zero to include inherited properties. The identity check above ends cycles
            // between objects.
            for (int i = 0; i < meta->propertyCount(); ++i)
                pending.append(meta->property(i).read(object));
        } else if (type.flags() & QMetaType::IsGadget) {
            // A gadget is a plain value without an identity, so each copy met has its properties
            // read.
            const QMetaObject* meta = type.metaObject();
            for (int i = 0; i < meta->propertyCount(); ++i)
                pending.append(meta->property(i).readOnGadget(value.constData()));
        }
    }
    return reached;
}

void Record::clearGraph(const QVariant& root) {
    // The whole graph is collected before anything is cleared, since clearing removes the links
    // the walk follows. The list also holds the records while their neighbours are emptied, and
    // the clearing breaks ownership cycles.
    const QList<Record> reached = reachableFrom(root);
    for (Record record : reached)
        record.clear();
}

bool Record::isRecord(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<Record>();
}

// Anything that is neither a record nor a map gives a new empty record, never an error.
Record Record::from(const QVariant& value) {
    if (isRecord(value))
        return value.value<Record>();
    if (value.metaType().id() == QMetaType::QVariantMap)
        return fromMap(value.toMap());
    return Record();
}

bool variantDeepEquals(const QVariant& a, const QVariant& b, int depth) {
    // Ends the recursion for graphs that loop back on themselves: past depth 64 the values count
    // as different.
    if (depth > kMaxCompareDepth)
        return false;
    const bool aRecord = Record::isRecord(a), bRecord = Record::isRecord(b);
    if (aRecord || bRecord) {
        if (!(aRecord && bRecord))
            return false;
        const Record ra = a.value<Record>(), rb = b.value<Record>();
        // Two handles to one object are equal without a walk, so a cyclic record still equals
        // itself.
        if (ra.isSameObject(rb))
            return true;
        // Key order matters: {a, b} and {b, a} differ. Once the lists match, values can be
        // compared by position.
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
        // Map keys come out sorted, so insertion order plays no part here.
        if (ma.keys() != mb.keys())
            return false;
        for (auto it = ma.cbegin(); it != ma.cend(); ++it)
            if (!variantDeepEquals(it.value(), mb.value(it.key()), depth + 1))
                return false;
        return true;
    }
    // Other types use QVariant's own comparison, under which an int 1 equals a double 1.0.
    return a == b;
}
