/*
 * Turns a label row into a frame around one widget, which a subclass hands over once; data,
 * measuring and resizing then go through that widget. Until then, measuring gives the plain
 * label's results. The 10-pixel inset is used for the first geometry, for resizing and in the
 * measured height, and these must change together.
 */
#include "helper/component/GenericItemRenderer.h"

#include <QLayout>

GenericItemRenderer::GenericItemRenderer(QWidget* parent)
    : toolkit::LabelItemRenderer(parent) {}

void GenericItemRenderer::setData(const QVariant& data) {
    if (component)
        component->setProperty("data", data);
    toolkit::LabelItemRenderer::setData(data);
}

namespace {
// A plain size hint does not take account of a minimum height set on the widget, so the larger of
// the two wins.
int preferredHeight(const QWidget* widget, int width) {
    const int hinted =
        widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
    return qMax(hinted, widget->minimumHeight());
}
} // namespace

int GenericItemRenderer::measuredHeight(int width) const {
    if (!component)
        return toolkit::LabelItemRenderer::measuredHeight(width);
    // For a row 300 wide the content is measured at 280; a height of 60 gives a row of 80.
    return preferredHeight(component, width - 20) + 20;
}

int GenericItemRenderer::measuredWidth() const {
    if (!component)
        return toolkit::LabelItemRenderer::measuredWidth();
    return component->sizeHint().width() + 2;
}

void GenericItemRenderer::setComponent(QWidget* content, int minimumHeight) {
    if (component || !content)
        return;
    removeLabel();
    delete layout(); // the host places its component itself
    content->setParent(this);
    content->setMinimumHeight(minimumHeight);
    content->setSizePolicy(QSizePolicy::Expanding, content->sizePolicy().verticalPolicy());
    component = content;
    content->setGeometry(rect().adjusted(10, 10, -10, -10));
    content->show();
}

void GenericItemRenderer::resizeEvent(QResizeEvent* event) {
    toolkit::LabelItemRenderer::resizeEvent(event);
    if (component)
        component->setGeometry(10, 10, width() - 20, height() - 20);
}
