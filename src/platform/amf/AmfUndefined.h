#pragma once

#include <QMetaType>

// The "undefined" value of the wire. Decoding gives a null QVariant for it (callers treat
// both alike); encoding this type writes the undefined marker where a caller needs it.
struct AmfUndefined {
    bool operator==(const AmfUndefined&) const { return true; }
};

Q_DECLARE_METATYPE(AmfUndefined)
