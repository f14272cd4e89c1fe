#pragma once

#include <QString>

// The application's own pictures and style sheet, in the "skins" resources.
class SkinPictures {
public:
    SkinPictures() = delete;

    // Registers the resources; safe to call more than once.
    static void load();
    // ":/skins/<name>.svg"
    static QString path(const char* name);
};
