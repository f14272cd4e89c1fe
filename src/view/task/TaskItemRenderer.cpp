/*
 * Hosts a TaskItemRendererComp, which draws the whole task row.
 */
#include "view/task/TaskItemRenderer.h"

#include "view/task/TaskItemRendererComp.h"

TaskItemRenderer::TaskItemRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new TaskItemRendererComp);
}
