#pragma once

class QApplication;

// Puts the application's style sheet on `application` and its skins on toolkit controls.
// Safe to call more than once.
class SkinAssets {
public:
    static void install(QApplication* application);
};
