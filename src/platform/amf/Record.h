#pragma once

#include <QHash>
#include <QMetaType>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <vector>

class QObject;

// A server object: an optional class alias and fields in the order they arrived.
// Copies share one object, so an in-place change is seen by every holder, as the
// servers' object graphs and the screens' edits of rows expect.
//
// A handle either owns its object (keeps it alive) or is a back-reference, which refers to
// the object without keeping it: the decoders make every member that refers back to an
// object still being read a back-reference, so the owning handles of a decoded graph never
// form a cycle and the graph is freed whole once its holders let go. A back-reference to a
// freed object reads as an empty record and ignores writes.
class Record {
public:
    Record();
    explicit Record(const QString& className);
    Record(const Record& other);
    Record(Record&& other) noexcept;
    Record& operator=(const Record& other);
    Record& operator=(Record&& other) noexcept;
    ~Record();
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
    const void* identity() const { return d; }

    // A handle to the same object that does not keep it alive.
    Record backReference() const;
    bool isBackReference() const { return !m_owning; }
    // False once the object of a back-reference was freed.
    bool isAlive() const;
    // How many record objects are alive in the process (to check that graphs are freed).
    static qint64 objectsAlive();

    // Field-by-field comparison; nested records and lists compare deeply, bounded in depth.
    bool equals(const Record& other) const;

    QVariantMap toMap() const;
    // A new object with the same fields (sharing their values), with room for `room` more
    // fields beside them: a row completed with known fields grows in one block.
    Record shallowCopy(int room = 0) const;

    static bool isRecord(const QVariant& value);
    // Owning handles that refer back to each other (a cycle the caller built) keep their
    // objects alive. This empties every record reachable from the value, so that such a
    // graph is freed once its holders let go.
    static void clearGraph(const QVariant& root);
    // Every record reachable from the value (through lists, maps, records, wire values and
    // the properties of QObjects and gadgets), once each; the QObjects met on the way too.
    static QList<Record> reachableFrom(const QVariant& root,
                                       QList<const QObject*>* objects = nullptr);
    static Record from(const QVariant& value);

private:
    // One field's value in 8 bytes, its kind in one byte beside it: numbers, flags and dates
    // inline, text as its shared string data (allocated to its exact size, so that
    // the size is the data's capacity), records as their object, empty lists as nothing;
    // any other value in a QVariant of its own.
    enum Kind : quint8 {
        Invalid,
        Bool,
        Int,
        Double,
        NullText,
        EmptyList,
        UtcDate,
        LocalDate, // the instant, read back in local time
        Text,
        Owner,
        Back,
        Boxed
    };
    union Value {
        qint64 number;
        double real;
        void* pointer;
    };
    struct Slot {
        Value value;
        Kind kind;
    };
    friend class Amf3Decoder;    // fills decoded objects' slots directly
    friend class Amf3Encoder;    // writes them without a QVariant each
    friend class QtLayoutChecks; // proves the text-block layout on the running Qt
    static Slot toSlot(const QVariant& value);
    // Whether texts are kept as their string data blocks (Qt's private layout, proven once on
    // the running Qt); otherwise each text is boxed.
    static bool textBlocksUsable();
    // The proof itself.
    static bool textBlockLayoutHolds();
    // A slot holding (sharing) the text; a null text gives a null-text slot, a text whose
    // data is not its own exact block a boxed one.
    static Slot textSlot(const QString& text);
    static Slot blockSlot(const QString& text); // textSlot's fast path, whatever the proof says
    static Slot scalarSlot(Kind kind, qint64 number) {
        Slot slot;
        slot.value.number = number;
        slot.kind = kind;
        return slot;
    }
    static Slot realSlot(double real) {
        Slot slot;
        slot.value.real = real;
        slot.kind = Double;
        return slot;
    }
    // The text of a text slot, sharing its data.
    static QString slotText(const Slot& slot);
    static qsizetype slotTextSize(const Slot& slot);
    static const char16_t* slotTextData(const Slot& slot);
    static QVariant fromSlot(const Slot& slot);
    static void destroy(Slot& slot);

    // The class alias and keys of objects, shared by the objects of one traits; copied
    // before any other change when shared. The index by key is built for larger objects at
    // once, so a shared shape's keys are never written. A shared shape that gains a key
    // becomes its successor for that key, kept here and shared by every object that gains the
    // same key: rows that gain the same fields in the same order end in one shape.
    struct Shape {
        std::atomic<int> ref{1};
        QString className;
        QStringList keys;
        QHash<QString, int> index;
        int sealedCount = 0;
        signed char dynamic = -1; // -1 not set, 0 sealed, 1 dynamic
        bool immortal = false;    // the empty shape: never counted, never freed
        // Each held (one reference); guarded by the successors' lock.
        std::vector<std::pair<QString, Shape*>> successors;
    };
    // Shapes of more keys than this, or with this many successors, get no more successors:
    // an object gaining many keys makes its own shape, which it then extends in place.
    static constexpr int kMaxSuccessorKeys = 64;
    static constexpr size_t kMaxSuccessors = 8;
    // The shape of `shape`'s keys and then `key`, retained for the caller.
    static Shape* successorOf(Shape* shape, const QString& key);
    static void dropSuccessors(Shape* shape);
    static constexpr int kLinearLimit = 12; // keys searched in order up to here
    static Shape* newShape(const QString& className, const QStringList& keys, int sealedCount,
                           signed char dynamic);
    static Shape* emptyShape();
    static void retainShape(Shape* shape) {
        if (!shape->immortal)
            shape->ref.fetch_add(1, std::memory_order_relaxed);
    }
    static void releaseShape(Shape* shape);
    static void indexKeys(Shape* shape);

    // The object: its fields' values, then their kinds at four bits each, in one block after
    // this header, or once they outgrow it in a block of their own, whose address is then
    // the first word after the header.
    struct Data {
        std::atomic<int> owners{1};
        // Back-references, plus one for all the owners together.
        std::atomic<int> handles{1};
        Shape* shape;
        quint32 count = 0;
        quint32 room = 0; // the capacity, with kExternal set for a block of their own
        static constexpr quint32 kExternal = 0x80000000u;
        quint32 capacity() const { return room & ~kExternal; }
        bool valuesInline() const { return !(room & kExternal); }
        Value* values() const {
            void* after = const_cast<Data*>(this) + 1;
            return valuesInline() ? static_cast<Value*>(after) : *static_cast<Value**>(after);
        }
        static quint8* kindsOf(Value* values, quint32 capacity) {
            return reinterpret_cast<quint8*>(values + capacity);
        }
        static Kind kindIn(const quint8* kinds, quint32 i) {
            return Kind((kinds[i >> 1] >> ((i & 1) * 4)) & 0xF);
        }
        static void setKindIn(quint8* kinds, quint32 i, Kind kind) {
            const int shift = int(i & 1) * 4;
            kinds[i >> 1] = quint8((kinds[i >> 1] & ~(0xF << shift)) | (kind << shift));
        }
        Kind kind(quint32 i) const { return kindIn(kindsOf(values(), capacity()), i); }
        Slot slot(quint32 i) const {
            Value* v = values();
            return {v[i], kindIn(kindsOf(v, capacity()), i)};
        }
        void put(quint32 i, const Slot& slot) {
            Value* v = values();
            v[i] = slot.value;
            setKindIn(kindsOf(v, capacity()), i, slot.kind);
        }
    };
    static size_t fieldBytes(quint32 capacity) {
        return size_t(capacity) * sizeof(Value) + (size_t(capacity) + 1) / 2;
    }
    static Data* newData(quint32 capacity);
    static void freeData(Data* data);
    // Room for at least this many fields.
    static void reserveFields(Data* data, quint32 capacity);
    // A new empty object with room for this many fields in its own block.
    static Record withCapacity(quint32 capacity);
    // Sets every field at once: the shape's keys (unique) and their slots, taken over.
    void adoptFields(Shape* shape, const Slot* fields, quint32 count);
    Shape* mutableShape();
    static int sealedMemberCountOf(const Data* data);
    static bool isDynamicOf(const Data* data);
    static void destroyFields(Data* data);
    class WriteGuard;
    struct AdoptTag {};
    Record(Data* data, AdoptTag); // takes over the one owner of a new object
    Record(Data* data, bool owning);
    int indexOf(const QString& key) const;
    void retain() const;
    void release();
    static bool pinOwner(Data* data);
    static void releaseOwner(Data* data);
    static void releaseHandle(Data* data);
    Data* d;
    bool m_owning = true;
};

// Deep equality of plain values, records and lists (records by fields, not identity).
bool variantDeepEquals(const QVariant& a, const QVariant& b, int depth = 0);

// A shared handle moves like a pointer, so QVariant keeps it inline.
Q_DECLARE_TYPEINFO(Record, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Record)
