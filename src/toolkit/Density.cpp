/*
 * Turns the screen's dpi, or an override, into pixel sizes and picture suffixes.
 */
#include "toolkit/Density.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace toolkit {

int Density::s_override = 0;
double Density::s_fontScale = 1.0;

int Density::dpi() {
    if (s_override > 0)
        return s_override;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 160;
    // Desktop screens report about 96; a phone-sized window on them is laid out as 160.
    const int logical = int(std::lround(screen->logicalDotsPerInch()));
    return logical < 160 ? 160 : logical;
}

// A negative value clears the override just as 0 does.
void Density::setDpi(int dpi) {
    s_override = dpi > 0 ? dpi : 0;
}

int Density::densityClass() {
    return dpi();
}

// Rounds down: 5 pixels at 240 dpi give 7.5, so 7.
int Density::scaled(double pixels) {
    return int(std::floor(pixels * dpi() / 160.0));
}

void Density::setFontScale(double scale) {
    s_fontScale = scale > 0 ? scale : 1.0;
}

int Density::scaledFont(double pixels) {
    return int(std::floor(pixels * dpi() / 160.0 * s_fontScale));
}

QString Density::pictureSuffix() {
    // Matches exactly: 200 dpi, for example, takes the 320 pictures.
    return pick<QString>("160", "240", "320");
}

} // namespace toolkit
