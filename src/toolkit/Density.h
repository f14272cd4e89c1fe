#pragma once

#include <QString>

namespace toolkit {

// The screen's density class: 160, 240 or 320 dpi, or another value ("other" is served like
// 320). Sizes and pictures pick one of three values by it. Tests set it with setDpi().
class Density {
public:
    // The screen's dpi: the override when set, else the primary screen's logical dpi.
    static int dpi();
    static void setDpi(int dpi); // 0 returns to the screen's value
    // 160, 240 or 320 for those densities, or the raw dpi for any other.
    static int densityClass();

    // One value per density class: 160 -> low, 240 -> medium, anything else -> high.
    template <typename T> static T pick(const T& low, const T& medium, const T& high) {
        const int d = densityClass();
        return d == 160 ? low : d == 240 ? medium : high;
    }
    // The integer part of `pixels` x (dpi / 160).
    static int scaled(double pixels);
    // The least width and height of what a finger presses: 48 pixels at 160 dpi.
    static int touchTarget() { return scaled(48); }
    // The user's text size, 1 for the normal one: texts grow by it, other sizes keep theirs.
    static double fontScale() { return s_fontScale; }
    static void setFontScale(double scale); // 0 or less returns to 1
    // A text's size: the integer part of `pixels` x (dpi / 160) x fontScale().
    static int scaledFont(double pixels);
    // "160", "240" or "320" (other densities use 320's pictures): the suffix of picture files.
    static QString pictureSuffix();

private:
    static int s_override;
    static double s_fontScale;
};

} // namespace toolkit
