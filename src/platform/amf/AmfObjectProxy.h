#pragma once

#include <QMetaType>
#include <QVariant>

// A value the encoder writes wrapped as "flex.messaging.io.ObjectProxy". Decoding
// unwraps it to the object inside.
struct AmfObjectProxy {
    QVariant object;

    bool operator==(const AmfObjectProxy& other) const { return object == other.object; }
};

Q_DECLARE_METATYPE(AmfObjectProxy)
