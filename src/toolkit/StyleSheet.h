#pragma once

#include <QString>

class QApplication;

namespace toolkit {

// Style sheets written once with density-free sizes: "@px(N)" stands for N pixels at 160 dpi
// and becomes the size at the current density (N x dpi / 160, whole pixels; a font-size also
// grows with the user's text size, Density::fontScale()); "@pick(A,B,C)"
// is one value per density class, as Density::pick(A, B, C) chooses it.
class StyleSheet {
public:
    static QString forDensity(const QString& templateText);
    // Reads the template (a resource or file path) and applies it to the application.
    static bool apply(QApplication* application, const QString& templatePath);
};

} // namespace toolkit
