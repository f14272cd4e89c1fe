#pragma once

#include <QString>

// The hospital the member works at now, as the screens name it.
class ActiveHospital {
public:
    ActiveHospital() = delete;

    // The name of the member's hospital whose id is the session's hospital key, else that of
    // the loaded hospital record; empty before a hospital is chosen.
    static QString name();
};
