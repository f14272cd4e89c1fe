#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <memory>
#include <vector>

#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Record.h"

// Reads values in AMF 3. What each value becomes:
//   undefined, null       -> null QVariant
//   false / true          -> bool
//   integer               -> int (29-bit signed)
//   double                -> double
//   string                -> QString
//   XML, XML document     -> AmfXml
//   date                  -> QDateTime in UTC (outside the representable range: invalid)
//   array                 -> QVariantList when it has only a dense part, else AmfMixedArray
//   object                -> a registered type (ClassAliasRegistry) for a registered alias;
//                            otherwise Record keeping alias, sealed count, dynamic flag and
//                            the field order of the stream (dynamic members after sealed)
//   flex.messaging.io.ArrayCollection / ObjectProxy -> the list / object inside
//   DSK, DSA, DSC         -> Record "flex.messaging.messages.AcknowledgeMessage",
//                            "...AsyncMessage", "...CommandMessage" with the message fields
//   other externalizable  -> decode error (its layout is private to its class)
//   byte array            -> QByteArray
//   vectors               -> AmfVector;  dictionary -> AmfDictionary
// References to strings, traits and objects resolve to the same string and the same
// Record or QObject (a cycle through objects becomes shared references). Every length,
// count and index is checked against the bytes left and the tables read so far, nesting
// is bounded, and malformed input ends in a decode error.
class Amf3Decoder {
public:
    // Decodes the one value that the bytes hold; trailing bytes are an error.
    static bool decode(const QByteArray& bytes, QVariant* out, QString* error = nullptr);

    // Reads from bytes (which must outlive the decoder) starting at position; the
    // reference tables last until reset().
    explicit Amf3Decoder(const QByteArray& bytes, qsizetype position = 0);
    ~Amf3Decoder();

    bool readValue(QVariant* out);
    void reset();

    qsizetype position() const { return m_pos; }
    // Continues at another position of the same bytes (the AMF 0 reader hands over).
    void seek(qsizetype position) { m_pos = qBound(qsizetype(0), position, m_size); }
    bool atEnd() const { return m_pos >= m_size; }
    QString errorString() const { return m_error; }

    static constexpr int kMaxDepth = 128;
    // How many values one top-level value may hold, counting a referenced list (a copy,
    // unlike a record) with all it holds each time.
    static constexpr quint64 kMaxValues = 8'000'000;
    // A lower bound for the values of one top-level value (a reader that bounds a whole
    // answer hands over what is left of its own), and the count of the last one read.
    void setMaxValues(quint64 count) { m_maxValues = qMin(count, kMaxValues); }
    quint64 valuesRead() const { return m_expanded; }

    // Deletes the QObjects without parent that the decoded values reach and result does
    // not (records free themselves once nobody holds them).
    static void releaseUnreached(const QVariantList& produced, const QVariant* result);

private:
    friend class QtLayoutChecks; // proves the property writer on the running Qt
    // Whether a generated property writer called as writeRawOnGadget calls it sets the same
    // values as QMetaProperty::writeOnGadget, tried on a probe of every kind of member.
    static bool propertyWriterHolds();

    // A sealed member of a registered class: the writable property it sets, if any.
    struct Member {
        QMetaProperty property;
        QMetaType type;
        bool valid = false;
        bool takesAnyValue = false; // a QVariant property
        bool direct = false;        // written through the class's generated accessor
        decltype(QMetaObject::d.static_metacall) write = nullptr;
        int relativeIndex = 0;
    };
    struct Traits {
        QString alias;
        QStringList sealed;
        bool dynamic = false;
        bool externalizable = false;
        bool uniqueNames = true;
        // A registered class: its entry, and per sealed member the index of the writable
        // property it sets (-1 for none), looked up once per traits.
        std::shared_ptr<const ClassAliasRegistry::Entry> entry;
        std::vector<Member> members;
        // The keys of the plain records of these traits, shared by all of them.
        std::shared_ptr<Record::Shape> shape;
    };

    static Member memberOf(const QMetaObject* meta, const QString& name);
    // The member, to be written directly whenever moc's writer exists, whatever the proof says.
    static Member writerOf(const QMetaObject* meta, const QString& name);
    static void writeOnGadget(const Member& member, void* gadget, const QVariant& value);

    bool fail(const QString& message);
    qsizetype remaining() const { return m_size - m_pos; }
    bool readByte(quint8* out);
    bool readU29(quint32* out);
    bool readDoubleBits(double* out);
    bool readStringData(QString* out);
    // The string read, in the string table (valid until the table grows); null when empty.
    bool readSharedString(const QString** out);
    bool readInlineBytes(quint32 header, QByteArray* out, const char* what);
    // The checks every value passes: nesting depth and the count of values.
    bool enterValue(int depth);
    // Values that need no object table: undefined, null, flags, numbers and strings.
    struct Scalar {
        quint8 marker = 0;
        union {
            int integer;
            double real;
            const QString* text = nullptr; // in the string table; null for the empty string
        };
        QVariant toVariant() const;
        Record::Slot toSlot() const;
    };
    static bool isScalar(quint8 marker);
    quint8 peekMarker() const;                   // 0xFF at the end
    bool readScalar(quint8 marker, Scalar* out); // the marker already read
    bool readScalarAt(int depth, Scalar* out);   // a scalar's marker is next
    bool readValue(QVariant* out, int depth);
    // A member of a record: numbers, flags and strings straight into its slot.
    bool readField(Record::Slot* out, int depth);
    // A sealed member of a registered gadget: its own type straight into the property.
    bool readMember(const Member& member, void* gadget, int depth);
    // Writes a value of the property's own type through the class's generated accessor.
    static void writeRawOnGadget(const Member& member, void* gadget, void* value);
    bool readObjectReference(quint32 header, QVariant* out);
    // The header of a value kept in the object table: a reference resolves at once.
    enum class Header { Inline, Resolved, Failed };
    Header readHeader(QVariant* out, quint32* header);
    // A vector's or dictionary's header, then its count and its flag byte.
    Header readCollectionHeader(QVariant* out, quint32* count, quint8* flag);
    // What a list of count items may reserve: no more than the values still allowed.
    qsizetype roomFor(quint64 count) const {
        return qsizetype(qMin<quint64>(count, m_maxValues - qMin(m_expanded, m_maxValues)));
    }
    bool readDate(QVariant* out);
    bool readBytes(quint8 marker, QVariant* out);
    bool readNamedValues(QList<QPair<QString, QVariant>>* out, int depth);
    bool readArray(QVariant* out, int depth);
    bool readObject(QVariant* out, int depth);
    bool readTraits(quint32 header, const Traits** out);
    bool readExternal(const Traits& traits, int index, QVariant* out, int depth);
    bool readMessageFields(Record& record, int depth, const QString& kind);
    bool readTypedObject(const Traits& traits, int index, QVariant* out, int depth);
    bool readVector(quint8 marker, QVariant* out, int depth);
    bool readDictionary(QVariant* out, int depth);
    int addObject(const QVariant& value, bool complete);
    void completeObject(int index, const QVariant& value);

    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos;
    QString m_error;
    QList<QString> m_strings;
    std::deque<Traits> m_traits; // a deque: references stay valid while nested reads add more
    QVariantList m_objects;
    std::vector<Record::Slot> m_fields; // the fields of the records being read
    // Values whose final form is only known once read (arrays, value objects), and records
    // still being read (a reference to one is a back-reference).
    enum : char { kIncomplete, kComplete, kBeingRead };
    std::vector<char> m_complete;
    std::vector<quint64> m_weights; // the values each table entry stands for
    quint64 m_expanded = 0;
    quint64 m_maxValues = kMaxValues;
    // Objects created for registered QObject types while reading the current value.
    QList<QPointer<QObject>> m_createdObjects;
    bool m_failed = false;

    void settleObjects(qsizetype objectsBefore, qsizetype createdBefore, const QVariant* result);
};
