/*
 * Loads the pictures, then gives the application its style sheet and the three touch helpers, and
 * registers a factory for the switch's skin.
 */
#include "view/skin/SkinAssets.h"

#include "helper/SkinPictures.h"
#include "toolkit/Skin.h"
#include "toolkit/StyleSheet.h"
#include "toolkit/TouchDropDowns.h"
#include "toolkit/TouchScrolling.h"
#include "toolkit/TouchTargets.h"
#include "view/skin/SwitcherSkin.h"

#include <QApplication>
#include <QString>

void SkinAssets::install(QApplication* application) {
    SkinPictures::load();
    toolkit::StyleSheet::apply(application, QStringLiteral(":/skins/teluma.qss"));
    toolkit::TouchScrolling::install(application);
    toolkit::TouchDropDowns::install(application);
    toolkit::TouchTargets::install(application);
    // The factory returns a new skin on every call, so no two callers share one.
    toolkit::Skin::setDefault(QStringLiteral("ToggleSwitch"), [] { return new SwitcherSkin; });
}
