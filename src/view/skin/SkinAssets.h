#pragma once

#include <QString>

class QApplication;

// The application's own pictures and style sheet (the "skins" resources), and the skins it
// puts on toolkit controls. install() is safe to call more than once.
class SkinAssets {
public:
    static void load();
    static void install(QApplication* application);
    // ":/skins/<name>.svg"
    static QString path(const char* name);
};
