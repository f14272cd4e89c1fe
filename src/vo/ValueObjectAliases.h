#pragma once

#include <QString>

// The class aliases under which the request records travel, all in one place.
class ValueObjectAliases {
public:
    static QString prefix() { return QStringLiteral("Orv.Dto."); }
    // Registers every record with the AMF class-alias registry; later calls do nothing.
    static void registerAll();
};
