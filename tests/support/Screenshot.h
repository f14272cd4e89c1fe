#pragma once

#include <QString>

class QWidget;

// Saves a picture of a widget as SCREENSHOT_DIR/<name>.png when SCREENSHOT_DIR is set;
// does nothing otherwise. Pop-ups over the window are part of the window's picture.
class Screenshot {
public:
    static bool enabled();
    // Returns the file written, or an empty text.
    static QString save(QWidget* widget, const QString& name);
};
