#pragma once

#include "toolkit/Density.h"
#include "toolkit/StyleSheet.h"

#include "toolkit/ApplicationFrame.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QSize>

#include <functional>

// The screens the tour lays every screen out on: a phone (360 x 640 at 160 dpi) and a tablet
// (800 x 1280), at the density the tour runs at. TELUMA_TOUR_DPI (240 or 320: device pixel
// ratios 1.5 and 2) and TELUMA_TOUR_FONT (the user's text size, 1.3 for 130 %) choose it
// for a whole run, as sizes are worked out when a screen is built.
namespace toursizes {

inline QList<QSize> screenSizes() {
    const auto pixels = [](int width, int height) {
        return QSize(toolkit::Density::scaled(width), toolkit::Density::scaled(height));
    };
    return {pixels(360, 640), pixels(800, 1280)};
}

// What `check` finds at each screen size, each fault led by the width; the frame comes back to
// its own size. It stops when `alive` (the screen looked at) goes meanwhile.
inline QStringList faultsAtSizes(toolkit::ApplicationFrame* frame,
                                 const std::function<QStringList()>& check,
                                 const QPointer<QObject>& alive = {}) {
    QStringList found;
    const bool watched = !alive.isNull();
    const QSize original = frame->screenSize();
    for (const QSize& size : screenSizes()) {
        frame->setScreenSize(size);
        QCoreApplication::processEvents();
        if (watched && !alive)
            break;
        for (const QString& fault : check())
            found << QStringLiteral("at %1 px: ").arg(size.width()) + fault;
    }
    frame->setScreenSize(original);
    QCoreApplication::processEvents();
    return found;
}

// Whether the run chose a density or a text size of its own.
inline bool otherDensityChosen() {
    return qEnvironmentVariableIntValue("TELUMA_TOUR_DPI") > 0 ||
           !qEnvironmentVariable("TELUMA_TOUR_FONT").isEmpty();
}

// Sets the run's density and text size, and lays the skin out for them; call before the first
// screen is built.
inline void applyChosenDensity() {
    if (const int dpi = qEnvironmentVariableIntValue("TELUMA_TOUR_DPI"); dpi > 0)
        toolkit::Density::setDpi(dpi);
    if (const double scale = qEnvironmentVariable("TELUMA_TOUR_FONT").toDouble(); scale > 0)
        toolkit::Density::setFontScale(scale);
    if (otherDensityChosen())
        toolkit::StyleSheet::apply(qApp, QStringLiteral(":/skins/teluma.qss"));
}

} // namespace toursizes
