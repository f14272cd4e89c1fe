#include "view/record/RecordMenuRenderer.h"

#include "helper/SkinPictures.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QLabel>

RecordMenuRenderer::RecordMenuRenderer(QWidget* parent)
    : MenuRowRenderer(MenuRowRenderer::Arrow, {}, parent) {
    arrow()->setPixmap(toolkit::Picture::load(SkinPictures::path("arrow_blue"),
                                              toolkit::Density::pick(24, 48, 64)));
}
