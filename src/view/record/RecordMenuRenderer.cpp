#include "view/record/RecordMenuRenderer.h"

#include "toolkit/Density.h"
#include "toolkit/Picture.h"
#include "view/skin/SkinAssets.h"

#include <QLabel>

RecordMenuRenderer::RecordMenuRenderer(QWidget* parent)
    : MenuRowRenderer(MenuRowRenderer::Arrow, {}, parent) {
    arrow()->setPixmap(
        toolkit::Picture::load(SkinAssets::path("arrow_blue"), toolkit::Density::pick(24, 48, 64)));
}
