/*
 * Builds the base row in its Arrow mode, then sets the blue pixmap on the label arrow() returns.
 */
#include "view/record/RecordMenuRenderer.h"

#include "helper/SkinPictures.h"
#include "model/ImageProxy.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QLabel>

RecordMenuRenderer::RecordMenuRenderer(QWidget* parent)
    : MenuRowRenderer(MenuRowRenderer::Arrow, {}, parent) {
    arrow()->setPixmap(ImageProxy::arrowBlue());
}
