#pragma once

#include <QMetaType>
#include <QVariantList>

// A list the encoder writes wrapped as "flex.messaging.io.ArrayCollection", the form a
// Flex-style server expects for collections. Decoding unwraps it to a QVariantList.
struct AmfArrayCollection {
    QVariantList items;

    bool operator==(const AmfArrayCollection& other) const { return items == other.items; }
};

Q_DECLARE_METATYPE(AmfArrayCollection)
