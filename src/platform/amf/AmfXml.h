#pragma once

#include <QMetaType>
#include <QString>

// An XML value as text. The wire has two kinds: the newer XML type and the legacy
// XML document; the flag keeps which one arrived so it goes back the same way.
struct AmfXml {
    QString text;
    bool legacyDocument = false;

    bool operator==(const AmfXml& other) const {
        return text == other.text && legacyDocument == other.legacyDocument;
    }
};

Q_DECLARE_METATYPE(AmfXml)
