// Feeds arbitrary bytes to the AMF 3 decoder and the remoting packet reader. Whatever
// decodes must encode and decode again.
#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QVariant>
#include <cstdint>
#include <cstdlib>

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/AmfPacket.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Record.h"

// Registered types with one-letter aliases, so that the fuzzer reaches the typed paths.
struct FuzzGadget {
    Q_GADGET
    Q_PROPERTY(int i MEMBER i)
    Q_PROPERTY(QString s MEMBER s)
    Q_PROPERTY(QVariantList l MEMBER l)
    Q_PROPERTY(QList<int> n MEMBER n)
public:
    int i = 0;
    QString s;
    QVariantList l;
    QList<int> n;
    bool operator==(const FuzzGadget& o) const {
        return i == o.i && s == o.s && l == o.l && n == o.n;
    }
};

// Needed ahead of the class because the set below holds pointers to it and the class's own
// constructor uses that set.
class FuzzObject;
// Every live object, so that each run can delete what it decoded (the caller owns them).
QSet<FuzzObject*>& liveObjects() {
    static QSet<FuzzObject*> objects;
    return objects;
}

class FuzzObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(double d MEMBER d)
    Q_PROPERTY(QVariant v MEMBER v)
    Q_PROPERTY(FuzzObject* o MEMBER o)
    Q_PROPERTY(FuzzGadget g MEMBER g)
public:
    // The set learns of an object as it is built, so even one dropped by a failing decode can be
    // found and deleted afterwards.
    FuzzObject() { liveObjects().insert(this); }
    ~FuzzObject() override { liveObjects().remove(this); }
    double d = 0;
    QVariant v;
    FuzzObject* o = nullptr;
    FuzzGadget g;
};

namespace {
// Deletes whole parent trees until the set is empty. Destructors take the objects out of it, so
// the set must be read anew after each delete.
void deleteLiveObjects() {
    while (!liveObjects().isEmpty()) {
        QObject* root = *liveObjects().begin();
        while (root->parent())
            root = root->parent();
        delete root;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        ClassAliasRegistry::registerClass<FuzzGadget>(QStringLiteral("G"));
        ClassAliasRegistry::registerClass<FuzzObject>(QStringLiteral("Q"));
        return true;
    }();
    (void)registered;
    // Without this, data[0] would be read from an empty buffer and size - 1 would wrap round to a
    // huge length.
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // The lowest bit of the first byte picks the reader, odd for packets and even for a single
    // value. That byte was already left out of bytes above.
    if (data[0] & 1) {
        AmfPacket packet;
        if (AmfPacket::decode(bytes, &packet)) {
            AmfPacket again;
            if (!AmfPacket::decode(packet.encode(), &again))
                abort();
            // Both decodes built their own graph of records, so both packets are cleared, header
            // values as well as message bodies.
            for (const AmfPacket* p : {&packet, &again}) {
                for (const AmfPacket::Header& header : p->headers)
                    Record::clearGraph(header.value);
                for (const AmfPacket::Message& message : p->messages)
                    Record::clearGraph(message.body);
            }
        }
        // Stands outside the success branch because a decode that fails partway may already have
        // created objects.
        deleteLiveObjects();
        return 0;
    }
    QVariant value;
    if (Amf3Decoder::decode(bytes, &value)) {
        QVariant again;
        if (!Amf3Decoder::decode(Amf3Encoder::encode(value), &again))
            abort();
        // The second decode's records are separate from the first's, so clearing value alone would
        // leave these untouched.
        Record::clearGraph(again);
        Record::clearGraph(value);
    }
    deleteLiveObjects();
    return 0;
}

#include "amf_decoder_fuzzer.moc"
